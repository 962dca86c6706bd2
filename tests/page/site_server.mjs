// SPDX-License-Identifier: MIT
// Serves a site folder on 127.0.0.1 with Python's http.server, as scripts/web.sh serves the
// page, on a port the system picks as the server binds it (port 0): the port is read back from
// the line the server prints once it listens.
//   const site = await serveSite(dir); ... site.url ... site.close();
import { spawn } from "node:child_process";

export function serveSite(dir) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1"],
    { cwd: dir, stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    let printed = "";
    let serving = false;
    server.stdout.setEncoding("utf8");
    server.stdout.on("data", (text) => {
      if (serving) return;
      printed += text;
      const port = / port (\d+) /.exec(printed);
      if (!port) return;
      serving = true;
      resolve({ url: "http://127.0.0.1:" + port[1] + "/", close: () => server.kill() });
    });
    server.once("error", reject);
    server.once("exit", (code) => {
      if (!serving) reject(new Error("the site's server ended (" + code + ") before serving: " + printed));
    });
  });
}
