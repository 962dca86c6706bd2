// SPDX-License-Identifier: MIT
// Writes the page as one file that runs from file:// (a browser there fetches no module and no
// WebAssembly): the site's index.html with page.js and every module it imports inside one
// module script, each module in a scope of its own that hands its exports to the modules that
// import it, and vernalux.js the build made with the WebAssembly inside it. The links to the
// site's other files (preloads, the manifest, the icon) are left out.
//   node single_file.mjs SITE_DIR SINGLE_FILE_VERNALUX_JS OUTPUT_HTML
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [site, programFile, output] = process.argv.slice(2);

const importPattern = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+"\.\/([\w.]+)";\s*$/gm;
const exportPattern = /^export\s+(?:async\s+)?(?:function|const|let|class)\s+(\w+)/gm;

function source(name) {
  return readFileSync(name === "vernalux.js" ? programFile : join(site, name), "utf8");
}

// The module's body as a scope: its imports taken from the modules before it, its exports
// returned.
function scoped(name, text) {
  const exported = [];
  let body = text.replace(importPattern, (_, single, list, from) => {
    if (single) return "const " + single + " = modules[\"" + from + "\"].default;";
    const names = list.split(",").map((n) => n.trim()).filter(Boolean)
      .map((n) => n.replace(/^(\w+)\s+as\s+(\w+)$/, "$1: $2"));
    return "const { " + names.join(", ") + " } = modules[\"" + from + "\"];";
  });
  body = body.replace(exportPattern, (whole, id) => {
    exported.push(id);
    return whole.replace(/^export\s+/, "");
  });
  body = body.replace(/^export\s+default\s+(\w+);\s*$/m, (_, id) => {
    exported.push("default: " + id);
    return "";
  });
  if (/^\s*(import|export)\b/m.test(body)) throw new Error(name + ": an import or export left");
  return "modules[\"" + name + "\"] = (() => {\n" + body + "\nreturn { " + exported.join(", ") +
    " };\n})();\n";
}

// The modules from page.js on, each after those it imports.
function ordered(name, done = new Set(), visiting = new Set(), out = []) {
  if (done.has(name)) return out;
  if (visiting.has(name)) throw new Error("the modules import each other in a circle at " + name);
  visiting.add(name);
  for (const m of source(name).matchAll(importPattern)) ordered(m[3], done, visiting, out);
  visiting.delete(name);
  done.add(name);
  out.push(name);
  return out;
}

const bundle = "const modules = {};\n" +
  ordered("page.js").map((name) => scoped(name, source(name))).join("\n");
let html = readFileSync(join(site, "index.html"), "utf8");
html = html.replace(/^<link rel="(modulepreload|preload|manifest|apple-touch-icon)"[^>]*>\n/gm, "")
  .replace(/<link rel="icon"[^>]*>/, "<link rel=\"icon\" href=\"data:,\">");
const script = "<script type=\"module\" src=\"page.js\"></script>";
if (!html.includes(script)) throw new Error("index.html does not start page.js as it should");
// A "</script" inside the code would end the element early.
const inline = bundle.replace(/<\/script/gi, "<\\/script");
html = html.replace(script, () => "<script type=\"module\">\n" + inline + "</script>");
writeFileSync(output, html);
