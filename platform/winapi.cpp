#include "platform/winapi.h"

#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt_peer.h"
#include "platform/window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

int GetSystemMetrics(int index) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const QRect g = screen->geometry();
  switch (index) {
  case SM_CXSCREEN:
    return g.width();
  case SM_CYSCREEN:
    return g.height();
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
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!TWindow::FromHandle(hwnd) || !clipboard) return false;
  clipboard->setText(FromAnsi(text ? text : ""));
  return true;
}

bool WinHelpA(HWND hwnd, const char* helpFile, uint command, unsigned long) {
  if (command == HELP_QUIT) {
    CloseHelpViewer();
    return true;
  }
  return OpenHelpViewer(TWindow::FromHandle(hwnd), helpFile ? helpFile : "");
}
