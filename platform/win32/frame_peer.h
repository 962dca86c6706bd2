// SPDX-License-Identifier: MIT
// The screen object of a frame window on Win32: a top-level window without a sizing border or
// a maximize box, its menu bar made from the menu resource, and a client area that shows the
// paint cycle's surface device pixel for device pixel.
#pragma once

#include "platform/win32/native_window.h"

#include <memory>
#include <vector>

namespace vx {

class TWin32FramePeer : public TNativeWindowPeer {
 public:
  TWin32FramePeer(TWindow& owner, TPaintCycle& cycle);
  ~TWin32FramePeer() override;

  TRect WindowRect() const override;
  TRect ClientRect() const override;
  void SetPos(int x, int y, int w, int h, uint flags) override;
  void Show() override;
  void PostPaint() override;
  void Present(const TRegion& region) override;
  double DeviceRatio() const override;
  void SetIcon(int iconResId) override;

  TWindow& Owner() const { return Frame; }
  // The colour the client area shows at the point (device pixels of the client).
  ::COLORREF ColourAt(POINT point) const;

 private:
  static LRESULT CALLBACK Procedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Mouse(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void ChangeRatio(const RECT& suggested);
  // Sizes the native window for the outer size asked for: the client area keeps the height it
  // has inside the classic frame, and the outer frame is as wide as asked.
  void Fit(int x, int y, bool move);
  // Copies the surface's device pixels of the rectangle (device coordinates) to the screen.
  void Blit(::HDC dc, const RECT& device);
  int ClientHeight() const;

  TWindow& Frame;
  TPaintCycle& Cycle;
  HMENU Menu = nullptr;
  HICON SmallIcon = nullptr;
  int OuterW = 0, OuterH = 0; // logical, as asked
  bool PaintPosted = false;
  bool Shown = false;
};

// The frame whose screen object the native top-level window is, or null.
TWin32FramePeer* FramePeerOfNative(::HWND window);

} // namespace vx
