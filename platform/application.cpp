// SPDX-License-Identifier: MIT
#include "platform/application.h"

#include "platform/peer.h"

namespace vx {

namespace {

// Run leads through InitInstance to the InitMainWindow hook, which has to call SetMainWindow, and
// then to the message loop, which CloseFrame ends. This pointer holds the application constructed
// last, for static callers.
TApplication* CurrentApplication = nullptr;

} // namespace

TApplication::TApplication(const char* name, TModule*, void*) : TModule(name) {
  CurrentApplication = this;
}

TApplication::~TApplication() {
  // The window goes first, while Current() can still find this application.
  delete MainWindow;
  MainWindow = nullptr;
  if (CurrentApplication == this) CurrentApplication = nullptr;
}

TApplication* TApplication::Current() {
  return CurrentApplication;
}

void TApplication::InitMainWindow() {}

bool TApplication::InitInstance() {
  InitMainWindow();
  if (!MainWindow) return false;
  // Set before Create, which makes the window from its attributes.
  MainWindow->Attr.Style |= WS_VISIBLE;
  return MainWindow->Create();
}

int TApplication::Run() {
  if (!InitInstance()) return 1;
  return RunMessageLoop();
}

bool TApplication::IdleAction(long idleCount) {
  return MainWindow && MainWindow->GetPeer() && MainWindow->IdleAction(idleCount);
}

// The previous window is returned, not deleted; the destructor deletes only the one installed
// last.
TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  TFrameWindow* old = MainWindow;
  MainWindow = window;
  return old;
}

int TApplication::MessageBox(HWND owner, const char* text, const char* caption, uint type) {
  return ShowMessageBox(TWindow::FromHandle(owner), text, caption, type);
}

void TApplication::CloseFrame(TFrameWindow& frame) {
  TApplication* app = Current();
  // Compared before Destroy, while the frame is still intact.
  const bool isMain = app && app->GetMainWindow() == &frame;
  frame.Destroy();
  if (isMain) EndMessageLoop(0);
}

} // namespace vx
