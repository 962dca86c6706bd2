// SPDX-License-Identifier: MIT
// The core's side of platform/peer.h: the calls a backend makes into the core.
#include "platform/peer.h"

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/window.h"

namespace vx {

const std::string& WindowCaption(const TWindow& window) {
  return window.GetCaption();
}

// Attr holds a position and a size while the rectangle is built from two corners, so X = 10 with W
// = 200 gives a right edge of 210.
TRect CreationRect(const TWindow& window) {
  const TWindow::TWindowAttr& a = window.Attr;
  return TRect(a.X, a.Y, a.X + a.W, a.Y + a.H);
}

int AcceleratorTableOf(const TWindow& window) {
  return window.Attr.AccelTable;
}

int MenuOf(const TWindow& frame) {
  // The pointer form of the cast yields null for a window that is not a frame, which then reads as
  // 0 instead of throwing.
  auto* f = dynamic_cast<const TFrameWindow*>(&frame);
  return f ? f->GetMenuResId() : 0;
}

int SmallIconOf(const TWindow& frame) {
  auto* f = dynamic_cast<const TFrameWindow*>(&frame);
  return f ? f->GetIconSmResId() : 0;
}

// Null is accepted, so the result of ParentOf can be passed straight in.
TWindowPeer* PeerOf(const TWindow* window) {
  return window ? window->GetPeer() : nullptr;
}

TWindow* ParentOf(const TWindow& window) {
  return window.GetParentO();
}

bool Dispatch(TWindow& window, const TMessage& message) {
  return window.Dispatch(message);
}

bool KeyPressed(TWindow& window, std::uint16_t key, uint8 flags) {
  // The accelerator table goes first: a key it takes never reaches the window as WM_KEYDOWN.
  if (window.TranslateAccelerator(key, flags)) return true;
  // Keys with Alt belong to the menu bar, as system keys do.
  if (flags & FALT) return false;
  TMessage message{WM_KEYDOWN, 0, 0, {}};
  // Only Shift and Control are carried into the message, each translated from its accelerator flag
  // to its mouse-key flag; FVIRTKEY is dropped.
  if (flags & FSHIFT) message.Modifiers |= MK_SHIFT;
  if (flags & FCONTROL) message.Modifiers |= MK_CONTROL;
  message.Key = key;
  return window.Dispatch(message);
}

bool AcceleratorPressed(TWindow& frame, std::uint16_t key, uint8 flags) {
  return frame.TranslateAccelerator(key, flags);
}

void DialogCommand(TWindow& dialog, int id) {
  // A window that is not a dialog ignores the command.
  if (auto* d = dynamic_cast<TDialog*>(&dialog)) d->Command(id);
}

void CloseFrame(TWindow& frame) {
  if (auto* f = dynamic_cast<TFrameWindow*>(&frame)) TApplication::CloseFrame(*f);
}

TWindow* ApplicationMainWindow() {
  TApplication* app = TApplication::Current();
  return app ? app->GetMainWindow() : nullptr;
}

bool RunIdleAction(long idleCount) {
  TApplication* app = TApplication::Current();
  // Without an application the answer is false, so the message loop does not ask again before it
  // waits.
  return app && app->IdleAction(idleCount);
}

void CloseMainWindowNow() {
  TApplication* app = TApplication::Current();
  TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
  if (!main) return;
  TApplication::CloseFrame(*main);
  // The application lets go of the frame before the delete, so that ApplicationMainWindow cannot
  // hand out a dangling pointer, even while the destructor runs.
  app->SetMainWindow(nullptr);
  delete main;
}

} // namespace vx
