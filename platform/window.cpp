// SPDX-License-Identifier: MIT
#include "platform/window.h"

#include "platform/accelerators.h"
#include "platform/dc.h"
#include "platform/paint_cycle.h"
#include "platform/peer.h"
#include "platform/resource.h"

#include <algorithm>

namespace vx {

// Keeps a tree of windows whose C++ objects can exist without a screen object, the Peer: most
// calls test Peer first and otherwise use stored values or do nothing. Create takes the peer from
// MakePeer and runs SetupWindow before showing it; Destroy runs CleanupWindow, then destroys the
// children's peers, then its own. Operations that alter the screen object, such as moving or
// enabling it, call TPaintCycle::ShowPaintInProgress first. Dispatch sends a message to the
// handler that Find supplies, and accelerator keys arrive there as WM_COMMAND.
TModule::TModule(const char* name) : Name(name ? name : "") {}
TModule::~TModule() = default;

TModule* TModule::Program() {
  static TModule program("vernalux");
  return &program;
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Module(module ? module : TModule::Program()), Title(title ? title : "") {
  if (Parent) Parent->AddChild(this);
}

// Each deleted child removes itself from Children through RemoveChild, which is what ends the
// loop. Children still listed here are deleted, so they must have been made with new.
TWindow::~TWindow() {
  // Children first: their screen objects live inside this window's.
  while (!Children.empty()) delete Children.back();
  // Virtual calls in a destructor stop at this class, so a derived CleanupWindow runs only if
  // Destroy was called earlier.
  Destroy();
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) {
  Children.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

bool TWindow::Find(TEventInfo&) {
  return false;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::SetupWindow() {}

bool TWindow::IdleAction(long) {
  return false;
}

std::unique_ptr<TWindowPeer> TWindow::MakePeer() {
  return nullptr;
}

void TWindow::SetPeer(std::unique_ptr<TWindowPeer> peer) {
  Peer = std::move(peer);
}

bool TWindow::Create() {
  if (Peer) return true;
  TPaintCycle::ShowPaintInProgress();
  // A child-style window needs its parent's screen object first; one without a parent passes this
  // test.
  if (Parent && !Parent->GetHandle() && (Attr.Style & WS_CHILD)) return false;
  Peer = MakePeer();
  if (!Peer) return false;
  SetupWindow();
  if (Attr.Style & WS_VISIBLE) Peer->Show();
  return true;
}

void TWindow::Destroy(int) {
  if (!Peer) return;
  TPaintCycle::ShowPaintInProgress();
  CleanupWindow();
  // Walks a copy, so the loop stays valid if a child's cleanup changes Children.
  for (TWindow* child : std::vector<TWindow*>(Children)) child->Destroy();
  Peer.reset();
}

void TWindow::CleanupWindow() {}

HWND TWindow::GetHandle() const {
  // The handle is the object's own address, which lets FromHandle get back with a cast; it must
  // not be used after the object is deleted.
  return Peer ? reinterpret_cast<HWND>(const_cast<TWindow*>(this)) : nullptr;
}

TWindow* TWindow::FromHandle(HWND hwnd) {
  return reinterpret_cast<TWindow*>(hwnd);
}

TRect TWindow::GetWindowRect() const {
  return Peer ? Peer->WindowRect() : TRect();
}

TRect TWindow::GetClientRect() const {
  return Peer ? Peer->ClientRect() : TRect();
}

bool TWindow::SetWindowPos(HWND, int x, int y, int w, int h, uint flags) {
  if (!Peer) {
    // With SWP_NOMOVE, a size of 300 by 200 sets W and H and leaves X and Y alone.
    if (!(flags & SWP_NOMOVE)) {
      Attr.X = x;
      Attr.Y = y;
    }
    if (!(flags & SWP_NOSIZE)) {
      Attr.W = w;
      Attr.H = h;
    }
    return true;
  }
  TPaintCycle::ShowPaintInProgress();
  Peer->SetPos(x, y, w, h, flags);
  return true;
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!Peer) return;
  if (TPaintCycle* cycle = GetPaintCycle()) cycle->Invalidate(rect, erase);
}

void TWindow::UpdateWindow() {
  if (!Peer) return;
  if (TPaintCycle* cycle = GetPaintCycle()) cycle->PaintPending();
}

HWND TWindow::SetFocus() {
  if (!Peer) return nullptr;
  TPaintCycle::ShowPaintInProgress();
  if (!Peer->SetFocus()) return nullptr;
  // Returns this window's handle, unlike the Win32 function, which returns the previous focus.
  return GetHandle();
}

bool TWindow::EnableWindow(bool enable) {
  if (!Peer) return false;
  TPaintCycle::ShowPaintInProgress();
  return Peer->Enable(enable);
}

bool TWindow::IsWindowEnabled() const {
  return Peer && Peer->IsEnabled();
}

bool TWindow::IsWindowVisible() const {
  return Peer && Peer->IsVisible();
}

void TWindow::SetWindowText(const char* text) {
  Title = text ? text : "";
  if (!Peer) return;
  TPaintCycle::ShowPaintInProgress();
  Peer->SetText(Title);
}

std::string TWindow::GetWindowText() const {
  return Peer ? Peer->Text() : Title;
}

void TWindow::Announce(const std::string& text) {
  if (Peer && !text.empty()) Peer->Announce(text);
}

bool TWindow::LoadAcceleratorTable() {
  // On failure the table loaded earlier stays in force.
  if (!Attr.AccelTable || !FindAcceleratorTable(Attr.AccelTable)) return false;
  LoadedAccelTable = Attr.AccelTable;
  return true;
}

bool TWindow::TranslateAccelerator(std::uint16_t key, uint8 flags) {
  const TAccelerator* entry = FindAcceleratorFor(LoadedAccelTable, key, flags);
  if (!entry) return false;
  // The result of Dispatch is ignored: a key found in the table counts as handled even when no
  // handler takes its command.
  Dispatch({WM_COMMAND, entry->Command, 0, {}});
  return true;
}

bool TWindow::Dispatch(const TMessage& message) {
  TEventInfo info;
  info.Message = message;
  if (!Find(info) || !info.Handler) return false;
  info.Handler();
  return true;
}

} // namespace vx
