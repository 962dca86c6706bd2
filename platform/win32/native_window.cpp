// SPDX-License-Identifier: MIT
#include "platform/win32/native_window.h"

#include "platform/code_page.h"

#include <cmath>

namespace vx {

// Translates between the platform's windows, with Windows-1252 texts and logical pixels, and
// native windows, with UTF-16 and device pixels. Texts are mapped character by character in both
// directions. Rectangles read from Windows are divided by the window's ratio, and places given to
// it are multiplied by the same ratio. The ratio is asked for anew on each call, so a move to a
// monitor with another DPI needs no update here.
std::wstring WideOf(const std::string& ansi) {
  std::wstring wide;
  wide.reserve(ansi.size());
  for (unsigned char byte : ansi) wide += wchar_t(UnicodeOfAnsi(byte));
  return wide;
}

std::string AnsiOf(const std::wstring& wide) {
  std::string ansi;
  ansi.reserve(wide.size());
  for (wchar_t c : wide) ansi += AnsiOfUnicode(char16_t(c));
  return ansi;
}

double RatioOf(::HWND window) {
  const UINT dpi = window ? GetDpiForWindow(window) : 0;
  return dpi ? dpi / 96.0 : SystemRatio();
}

double SystemRatio() {
  const UINT dpi = GetDpiForSystem();
  return dpi ? dpi / 96.0 : 1.0;
}

int ToDevice(int logical, double ratio) {
  // A small allowance keeps products such as 4 * 1.75 = 7 whole despite rounding.
  return int(std::floor(double(logical) * ratio + 1e-9));
}

// Rounding goes down for negative coordinates too: at ratio 1.5, device 4 gives 2 and device -1
// gives -1, not 0.
int ToLogical(int device, double ratio) {
  return int(std::floor(double(device) / ratio + 1e-9));
}

namespace {

// The edges are converted, not the size, so the width depends on the place: at ratio 1.5, device
// edges 0 to 2 give a width of 1, but 1 to 3 give 2.
TRect LogicalRect(const RECT& r, double ratio) {
  return TRect(ToLogical(r.left, ratio), ToLogical(r.top, ratio), ToLogical(r.right, ratio),
               ToLogical(r.bottom, ratio));
}

} // namespace

TRect TNativeWindowPeer::WindowRect() const {
  RECT r{};
  GetWindowRect(Window, &r);
  return LogicalRect(r, RatioOf(Window));
}

TRect TNativeWindowPeer::ClientRect() const {
  RECT r{};
  GetClientRect(Window, &r);
  return LogicalRect(r, RatioOf(Window));
}

void TNativeWindowPeer::SetPos(int x, int y, int w, int h, uint flags) {
  const double ratio = RatioOf(Window);
  UINT native = SWP_NOZORDER | SWP_NOACTIVATE;
  if (flags & SWP_NOMOVE) native |= SWP_NOMOVE;
  if (flags & SWP_NOSIZE) native |= SWP_NOSIZE;
  SetWindowPos(Window, nullptr, ToDevice(x, ratio), ToDevice(y, ratio), ToDevice(w, ratio),
               ToDevice(h, ratio), native);
}

void TNativeWindowPeer::SetText(const std::string& text) {
  SetWindowTextW(Window, WideOf(text).c_str());
}

std::string TNativeWindowPeer::Text() const {
  // The extra character is room for the terminating null; the count GetWindowTextW returns leaves
  // it out, and the resize cuts it off.
  std::wstring text(std::size_t(GetWindowTextLengthW(Window)) + 1, L'\0');
  text.resize(std::size_t(GetWindowTextW(Window, text.data(), int(text.size()))));
  return AnsiOf(text);
}

void TNativeWindowPeer::Show() {
  ShowWindow(Window, SW_SHOW);
}

bool TNativeWindowPeer::SetFocus() {
  // Null from Windows can also mean that no window had the focus before, so the present focus
  // decides then.
  return ::SetFocus(Window) != nullptr || GetFocus() == Window;
}

// True means that the window was disabled before the call, not that the call succeeded.
bool TNativeWindowPeer::Enable(bool enable) {
  return EnableWindow(Window, enable) != 0;
}

bool TNativeWindowPeer::IsEnabled() const {
  return IsWindowEnabled(Window) != 0;
}

bool TNativeWindowPeer::IsVisible() const {
  return IsWindowVisible(Window) != 0;
}

void TNativeWindowPeer::SetCheck(bool checked) {
  SendMessageW(Window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TNativeWindowPeer::IsChecked() const {
  return SendMessageW(Window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

::HWND NativeOf(const TWindow* window) {
  auto* peer = dynamic_cast<TNativeWindowPeer*>(PeerOf(window));
  return peer ? peer->Native() : nullptr;
}

} // namespace vx
