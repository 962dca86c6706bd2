// SPDX-License-Identifier: MIT
// The toolkit's part of the platform for the readings tests where no toolkit is at hand: the
// factory functions and hooks of platform/peer.h and the font engine, with no screen objects.
// The platform's core is the desktop's; its windows keep their attributes as they do before
// they are created. The fixture's screen is 1024 x 768, as on the desktop test run. What would
// need a screen object (a window or dialog made, the message loop, a message box, help, the
// clipboard, fonts) ends the test program with a message, so that a test that reaches it fails
// rather than passes on nothing.
#include "platform/font_face.h"
#include "platform/peer.h"

#include <cstdio>
#include <cstdlib>

namespace vx {

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

[[noreturn]] void Unavailable(const char* what) {
  std::fprintf(stderr, "%s needs a screen object, which this test build has not\n", what);
  std::abort();
}

} // namespace

std::unique_ptr<TWindowPeer> MakeFramePeer(TWindow&, TPaintCycle&) {
  Unavailable("A frame window");
}

std::unique_ptr<TWindowPeer> MakeDialogPeer(TWindow&, const TDialogTemplate&, bool) {
  Unavailable("A dialog");
}

int RunMessageLoop() {
  Unavailable("The message loop");
}

void EndMessageLoop(int) {
  Unavailable("The message loop");
}

int ShowMessageBox(TWindow*, const char*, const char*, uint) {
  Unavailable("A message box");
}

bool OpenHelpViewer(TWindow*, const std::string&) {
  Unavailable("The help viewer");
}

void CloseHelpViewer() {
  Unavailable("The help viewer");
}

TPoint PrimaryScreenSize() {
  return {ScreenWidth, ScreenHeight};
}

bool PutClipboardText(const char*) {
  Unavailable("The clipboard");
}

// The rule's fonts come from the baked glyph table; any other font would need a toolkit.
std::shared_ptr<TFontFace> BuildToolkitFontFace(int, int, int, bool, const char*, double) {
  Unavailable("A font the baked glyph table lacks");
}

} // namespace vx
