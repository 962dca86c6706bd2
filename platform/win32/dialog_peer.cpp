// SPDX-License-Identifier: MIT
#include "platform/win32/dialog_peer.h"

#include "platform/dialog_layout.h"
#include "platform/resource.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/frame_peer.h"
#include "platform/win32/message_loop.h"

#include <vector>

namespace vx {

namespace {

// A dialog's own property, so that its native window is known for one of ours.
constexpr wchar_t ModelessProperty[] = L"VernaluxModelessDialog";

} // namespace

std::unique_ptr<TWindowPeer> MakeDialogPeer(TWindow& dialog, const TDialogTemplate& dialogTemplate,
                                            bool modal) {
  auto peer = std::make_unique<TWin32DialogPeer>(dialog, dialogTemplate, modal);
  if (!peer->Native()) return nullptr;
  return peer;
}

const TWin32DialogPeer* ModelessDialogOf(::HWND window) {
  if (!window || !GetPropW(window, ModelessProperty)) return nullptr;
  return reinterpret_cast<const TWin32DialogPeer*>(GetWindowLongPtrW(window, DWLP_USER));
}

TWin32DialogPeer::TWin32DialogPeer(TWindow& owner, const TDialogTemplate& dialogTemplate,
                                   bool modal)
    : Dialog(owner), Child((dialogTemplate.Style & WS_CHILD) && !modal), Modal(modal),
      TextsOnly(vx::ShowsTextsOnly(dialogTemplate)) {
  std::vector<WORD> words = NativeDialogTemplate(dialogTemplate);
  if (modal) {
    // A modal dialog is a popup of its owner's window, whatever its template says.
    DWORD style = (DWORD(words[0]) | DWORD(words[1]) << 16) & ~DWORD(WS_CHILD);
    style |= WS_POPUP;
    words[0] = WORD(style & 0xFFFF);
    words[1] = WORD(style >> 16);
  }
  ::HWND parent = NativeOf(ParentOf(owner));
  // A popup's place counts from its owner's client area, a child's from its parent's.
  if (!Child && parent) parent = GetAncestor(parent, GA_ROOT);
  Window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                      reinterpret_cast<const DLGTEMPLATE*>(words.data()), parent,
                                      &Procedure, reinterpret_cast<LPARAM>(this));
  if (!Window) return;
  if (!Child) PlaceFrame(dialogTemplate);
  if (!Child && !modal) SetPropW(Window, ModelessProperty, Window);
}

void TWin32DialogPeer::PlaceFrame(const TDialogTemplate& dialogTemplate) {
  // Windows puts a popup's client area at the template's place; the outer frame, caption
  // included, is what stands there, as in the other builds.
  ::HWND owner = GetWindow(Window, GW_OWNER);
  POINT origin{0, 0};
  if (owner) ClientToScreen(owner, &origin);
  RECT place{dialogTemplate.X, dialogTemplate.Y, dialogTemplate.X, dialogTemplate.Y};
  MapDialogRect(Window, &place);
  SetWindowPos(Window, nullptr, origin.x + place.left, origin.y + place.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TWin32DialogPeer::~TWin32DialogPeer() {
  if (!Window) return;
  SetWindowLongPtrW(Window, DWLP_USER, 0);
  RemovePropW(Window, ModelessProperty);
  DestroyWindow(Window);
  if (GroundBrush) DeleteObject(GroundBrush);
}

void TWin32DialogPeer::Show() {
  // A modeless window opens over its owner without taking the activation from it: the
  // program gives the focus back to its main window at once.
  ShowWindow(Window, SW_SHOWNA);
}

std::unique_ptr<TWindowPeer> TWin32DialogPeer::ControlPeer(TWindow&, int id) {
  ::HWND control = GetDlgItem(Window, id);
  if (!control) return nullptr;
  return std::make_unique<TNativeWindowPeer>(control);
}

HBRUSH TWin32DialogPeer::Ground(::HDC dc) {
  ::COLORREF colour = GetSysColor(COLOR_3DFACE);
  ::HWND parent = GetParent(Window);
  if (TWin32FramePeer* frame = FramePeerOfNative(parent)) {
    POINT at{0, 0};
    MapWindowPoints(Window, parent, &at, 1);
    colour = frame->ColourAt(at);
  }
  if (!GroundBrush || colour != GroundColour) {
    if (GroundBrush) DeleteObject(GroundBrush);
    GroundBrush = CreateSolidBrush(colour);
    GroundColour = colour;
  }
  SetBkColor(dc, colour);
  return GroundBrush;
}

int TWin32DialogPeer::RunModal() {
  ::HWND owner = GetWindow(Window, GW_OWNER);
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(Window, SW_SHOW);
  Running = true;
  Result = IDCANCEL;
  RunModalLoop(Window, Running);
  // The owner is enabled again before the dialog goes, so that it is the window activated.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  ShowWindow(Window, SW_HIDE);
  return Result;
}

void TWin32DialogPeer::EndModal(int result) {
  Result = result;
  Running = false;
}

INT_PTR CALLBACK TWin32DialogPeer::Procedure(::HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* peer = reinterpret_cast<TWin32DialogPeer*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // A modal dialog gives the focus to its first control. A modeless one takes none: it
    // opens beside its owner, which keeps the focus.
    return peer->Modal ? TRUE : FALSE;
  }
  auto* peer = reinterpret_cast<TWin32DialogPeer*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!peer) return FALSE;
  switch (message) {
  case WM_COMMAND:
    // A button clicked, or Return and Escape (IDOK, IDCANCEL). The command may close the
    // dialog and delete its screen object: nothing of it is used after.
    if (HIWORD(wParam) == BN_CLICKED) DialogCommand(peer->Dialog, LOWORD(wParam));
    return TRUE;
  case WM_CLOSE:
    DialogCommand(peer->Dialog, IDCANCEL);
    return TRUE;
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSTATIC:
    // A child dialog stands on what its parent shows: its ground and its texts' ground are
    // the colour there.
    if (peer->Child)
      return reinterpret_cast<INT_PTR>(peer->Ground(reinterpret_cast<::HDC>(wParam)));
    return FALSE;
  }
  return FALSE;
}

} // namespace vx
