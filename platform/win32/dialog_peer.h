// SPDX-License-Identifier: MIT
// The screen object of a dialog on Win32, made with CreateDialogIndirectParamW from its template
// in memory: a child dialog (the values panel) inside its parent's client area, a popup (a
// reference window) owned by its parent's window, or a modal popup whose run disables its owner
// and takes the messages until it ends.
#pragma once

#include "platform/win32/native_window.h"

#include <memory>

namespace vx {

class TWin32DialogPeer : public TNativeWindowPeer {
 public:
  TWin32DialogPeer(TWindow& owner, const TDialogTemplate& dialogTemplate, bool modal);
  ~TWin32DialogPeer() override;

  void Show() override;
  std::unique_ptr<TWindowPeer> ControlPeer(TWindow& control, int id) override;
  int RunModal() override;
  void EndModal(int result) override;

  // Whether every control only shows (a reference window): no control takes a key.
  bool ShowsTextsOnly() const { return TextsOnly; }

 private:
  static INT_PTR CALLBACK Procedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void PlaceFrame(const TDialogTemplate& dialogTemplate);
  // The brush of a child dialog's ground, with the text ground of the device context set.
  HBRUSH Ground(::HDC dc);

  TWindow& Dialog;
  bool Child;
  bool Modal;
  bool TextsOnly;
  HBRUSH GroundBrush = nullptr;
  ::COLORREF GroundColour = 0;
  bool Running = false;
  int Result = -1;
};

// The screen object of a dialog that runs without a modal run of its own (a reference window)
// whose native window this is, or null; the message loop gives it its keys.
const TWin32DialogPeer* ModelessDialogOf(::HWND window);

} // namespace vx
