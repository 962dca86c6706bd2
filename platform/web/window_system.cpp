// SPDX-License-Identifier: MIT
// The page's plain services: message boxes as modal <dialog>s, the help book in a new tab,
// the screen's size and the clipboard.
#include "platform/constants.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <algorithm>

namespace vx {

namespace {

// clang-format off
EM_JS(void, vx_message_box, (int handle, const char* caption, const char* text),
      { Module.page.messageBox(handle, UTF8ToString(caption), UTF8ToString(text)); });
EM_JS(void, vx_window_destroy_box, (int handle), { Module.page.windowDestroy(handle); });
EM_JS(int, vx_open_help, (const char* name), { return Module.page.openHelp(UTF8ToString(name)); });
EM_JS(void, vx_clipboard, (const char* text), {
  if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
  // clang-format on
});

// A message box: runs until its OK button or Escape closes it.
class TMessageBox : public TPageObject {
 public:
  TMessageBox(const char* text, const char* caption) {
    std::string lines = text ? text : "";
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    vx_message_box(Handle(), PageText(caption ? caption : "").c_str(), PageText(lines).c_str());
  }
  ~TMessageBox() override { vx_window_destroy_box(Handle()); }
  void Run() {
    while (Open && !MessageLoopEnded()) ProcessPageMessage();
  }
  void Receive(const TPageMessage& m) override {
    if (m.Kind == TPageMessageKind::BoxClosed || m.Kind == TPageMessageKind::Close) Open = false;
  }

 private:
  bool Open = true;
};

} // namespace

int ShowMessageBox(TWindow*, const char* text, const char* caption, uint) {
  TMessageBox box(text, caption);
  box.Run();
  return IDOK;
}

bool OpenHelpViewer(TWindow*, const std::string& fileName) {
  return vx_open_help(fileName.c_str()) != 0;
}

void CloseHelpViewer() {}

TPoint PrimaryScreenSize() {
  return PageScreenSize();
}

bool PutClipboardText(const char* text) {
  vx_clipboard(PageText(text ? text : "").c_str());
  return true;
}

} // namespace vx
