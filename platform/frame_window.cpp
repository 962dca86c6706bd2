// SPDX-License-Identifier: MIT
#include "platform/peer.h"
#include "platform/resource.h"
#include "platform/window.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow*, bool, TModule* module)
    : TWindow(parent, title, module) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  if (!parent) Attr.Style &= ~WS_CHILD;
}

TFrameWindow::~TFrameWindow() {
  // The screen object goes while the paint cycle it shows still lives.
  Destroy();
}

void TFrameWindow::Paint(TDC&, bool, TRect&) {}

bool TFrameWindow::AssignMenu(int menuResId) {
  if (!FindMenuResource(menuResId)) return false;
  MenuResId = menuResId;
  return true;
}

bool TFrameWindow::SetIconSm(TModule*, int iconResId) {
  if (!FindIconResource(iconResId)) return false;
  IconSmResId = iconResId;
  if (TWindowPeer* peer = GetPeer()) peer->SetIcon(iconResId);
  return true;
}

std::unique_ptr<TWindowPeer> TFrameWindow::MakePeer() {
  return MakeFramePeer(*this, Cycle);
}
