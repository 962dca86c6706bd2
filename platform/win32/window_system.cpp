// SPDX-License-Identifier: MIT
// The window system's plain services on Win32: message boxes, the screen's size and the
// clipboard.
#include "platform/win32/native_window.h"

#include <cstring>

namespace vx {

int ShowMessageBox(TWindow* owner, const char* text, const char* caption, uint) {
  // Lines are separated by carriage returns; Windows takes a carriage return and a line feed.
  std::wstring lines;
  for (wchar_t c : WideOf(text ? text : "")) {
    lines += c;
    if (c == L'\r') lines += L'\n';
  }
  ::HWND window = owner ? GetAncestor(NativeOf(owner), GA_ROOT) : nullptr;
  MessageBoxW(window, lines.c_str(), WideOf(caption ? caption : "").c_str(), MB_OK);
  return IDOK;
}

TPoint PrimaryScreenSize() {
  // In logical pixels, as the program's windows count.
  const double ratio = SystemRatio();
  return {ToLogical(GetSystemMetrics(SM_CXSCREEN), ratio),
          ToLogical(GetSystemMetrics(SM_CYSCREEN), ratio)};
}

bool PutClipboardText(const char* text) {
  // Unicode text, its lines ended by a carriage return and a line feed.
  std::wstring wide;
  for (wchar_t c : WideOf(text ? text : "")) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!put) GlobalFree(memory);
  CloseClipboard();
  return put;
}

} // namespace vx
