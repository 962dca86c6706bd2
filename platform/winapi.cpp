// SPDX-License-Identifier: MIT
#include "platform/winapi.h"

#include "platform/peer.h"
#include "platform/window.h"

namespace vx {

// Carries the handle-based functions over to the window objects and the platform's services. A
// handle is first resolved to its window, whose method then does the work; where none is found,
// the functions that need one return false or null.
int GetSystemMetrics(int index) {
  const TPoint screen = PrimaryScreenSize();
  switch (index) {
  case SM_CXSCREEN:
    return screen.x;
  case SM_CYSCREEN:
    return screen.y;
  }
  return 0;
}

bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase) {
  TWindow* window = TWindow::FromHandle(hwnd);
  if (!window) return false;
  window->InvalidateRect(rect ? *rect : window->GetClientRect(), erase);
  return true;
}

bool UpdateWindow(HWND hwnd) {
  TWindow* window = TWindow::FromHandle(hwnd);
  if (!window) return false;
  window->UpdateWindow();
  return true;
}

HWND SetFocus(HWND hwnd) {
  TWindow* window = TWindow::FromHandle(hwnd);
  return window ? window->SetFocus() : nullptr;
}

bool SetWindowTextA(HWND hwnd, const char* text) {
  TWindow* window = TWindow::FromHandle(hwnd);
  if (!window) return false;
  window->SetWindowText(text);
  return true;
}

bool SetClipboardText(HWND hwnd, const char* text) {
  // The handle only has to belong to a window; the text goes to the clipboard without it.
  if (!TWindow::FromHandle(hwnd)) return false;
  return PutClipboardText(text ? text : "");
}

bool WinHelpA(HWND hwnd, const char* helpFile, uint command, unsigned long) {
  // Quitting needs neither window nor file; every other command opens the book the same way.
  if (command == HELP_QUIT) {
    CloseHelpViewer();
    return true;
  }
  return OpenHelpViewer(TWindow::FromHandle(hwnd), helpFile ? helpFile : "");
}

} // namespace vx
