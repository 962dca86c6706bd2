// SPDX-License-Identifier: MIT
// The page's start-up: the program's main routine runs on the screen the browser window is at
// load; when the page is hidden the main window is told that the program may end (the browser
// may discard a hidden page) and saves its settings, when it is closed the main window closes
// as its close control does (its settings saved), and when the program has ended the page says
// so.
#include "platform/web/web_page.h"

#include <emscripten.h>

using namespace vx;

extern "C" EMSCRIPTEN_KEEPALIVE void vernalux_page_hidden() {
  // The page may go away before the message loop runs again: the main window is closed and
  // deleted at once, which saves the settings.
  CloseMainWindowNow();
}

extern "C" EMSCRIPTEN_KEEPALIVE void vernalux_page_may_end() {
  if (TWindow* main = ApplicationMainWindow()) Dispatch(*main, {WM_ENDSESSION, 0, 0, {}});
}

int main(int argc, char** argv) {
  PageScreenSize(); // the screen's size is the window's at load
  EM_ASM({ Module.page.watchLifecycle(Module); });
  const int result = ProgramMain(argc, argv);
  return result;
}
