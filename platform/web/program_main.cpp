// SPDX-License-Identifier: MIT
// The page's start-up: the program's main routine runs on the screen the browser window is at
// load; when the page is hidden or closed the main window closes as its close control does
// (its settings saved), and when the program has ended the page says so.
#include "platform/web/web_page.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void vernalux_page_hidden() {
  // The page may go away before the message loop runs again: the main window is closed and
  // deleted at once, which saves the settings.
  CloseMainWindowNow();
}

int main(int argc, char** argv) {
  PageScreenSize(); // the screen's size is the window's at load
  EM_ASM({
    window.addEventListener(
        "pagehide", function() { Module._vernalux_page_hidden(); });
  });
  const int result = ProgramMain(argc, argv);
  return result;
}
