// SPDX-License-Identifier: MIT
// What every Win32 screen object shares: a native window, its texts in UTF-16, and the device
// pixel ratio of the monitor it is on. The platform's windows count in logical pixels, Windows
// in device pixels: at 144 DPI a logical pixel is 1.5 device pixels.
#pragma once

#include "platform/peer.h"

#include <windows.h>

#include <string>

namespace vx {

// A text of the system (Windows-1252) in UTF-16, and back.
std::wstring WideOf(const std::string& ansi);
std::string AnsiOf(const std::wstring& wide);

// The device pixel ratio of the window's monitor: its DPI over 96.
double RatioOf(::HWND window);
// The device pixel ratio of the primary monitor, before a window exists.
double SystemRatio();
// The device coordinate where logical coordinate v begins, as the surface counts it; and the
// logical pixel that holds a device coordinate.
int ToDevice(int logical, double ratio);
int ToLogical(int device, double ratio);

// A screen object with a native window: a dialog's control as it is, and the base of the
// frame's and the dialogs' screen objects. Rectangles and places are logical pixels.
class TNativeWindowPeer : public TWindowPeer {
 public:
  explicit TNativeWindowPeer(::HWND window = nullptr) : Window(window) {}

  ::HWND Native() const { return Window; }

  TRect WindowRect() const override;
  TRect ClientRect() const override;
  void SetPos(int x, int y, int w, int h, uint flags) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Show() override;
  bool SetFocus() override;
  bool Enable(bool enable) override;
  bool IsEnabled() const override;
  bool IsVisible() const override;
  void SetCheck(bool checked) override;
  bool IsChecked() const override;

 protected:
  ::HWND Window;
};

// The native window of a window's screen object, or null while it has none.
::HWND NativeOf(const TWindow* window);

} // namespace vx
