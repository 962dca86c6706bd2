// SPDX-License-Identifier: MIT
#include "platform/peer.h"
#include "platform/resource.h"
#include "platform/window.h"

namespace vx {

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

TAccessibleClient TFrameWindow::DescribeClient() {
  return {};
}

void TFrameWindow::SetPartValue(int, int) {}

void TFrameWindow::ChangeSettled() {}

void TFrameWindow::ClientChanged() {
  TWindowPeer* peer = GetPeer();
  if (!peer) return;
  std::vector<TAccessiblePart> parts = DescribeClient().Parts;
  // The first description is where changes are counted from.
  if (ToldParts.size() == parts.size()) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (parts[k] == ToldParts[k]) continue;
      // A part whose value moved is the one the user works on; a new text alone (other
      // decimals, say) moves nothing.
      const bool becameActive = parts[k].Value != ToldParts[k].Value && ActivePart != int(k);
      if (becameActive) ActivePart = int(k);
      peer->PartChanged(int(k), becameActive);
    }
  }
  ToldParts = std::move(parts);
  peer->SettleChange();
}

TAccessibleClient DescribeClient(TWindow& frame) {
  auto* f = dynamic_cast<TFrameWindow*>(&frame);
  return f ? f->DescribeClient() : TAccessibleClient();
}

void SetPartValue(TWindow& frame, int part, int value) {
  if (auto* f = dynamic_cast<TFrameWindow*>(&frame)) f->SetPartValue(part, value);
}

int ActivePartOf(const TWindow& frame) {
  auto* f = dynamic_cast<const TFrameWindow*>(&frame);
  return f ? f->GetActivePart() : -1;
}

void ChangeSettled(TWindow& frame) {
  if (auto* f = dynamic_cast<TFrameWindow*>(&frame)) f->ChangeSettled();
}

} // namespace vx
