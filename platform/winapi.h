// SPDX-License-Identifier: MIT
// The window system's plain functions, on window handles.
#pragma once

#include "platform/constants.h"
#include "platform/types.h"

namespace vx {

// The primary screen's width (SM_CXSCREEN) or height (SM_CYSCREEN) in pixels.
int GetSystemMetrics(int index);

// Adds the rectangle (null: the whole client area) to the window's update region.
bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase);
// Paints the window at once if its update region is not empty.
bool UpdateWindow(HWND hwnd);
// Gives the window the keyboard focus; returns the window that had it.
HWND SetFocus(HWND hwnd);
// Sets a window's text, given in Windows-1252.
bool SetWindowTextA(HWND hwnd, const char* text);
// Puts the text, given in Windows-1252, on the clipboard as plain text for the window.
bool SetClipboardText(HWND hwnd, const char* text);
// Opens the help file in the help viewer; HELP_CONTENTS opens it at its contents page.
bool WinHelpA(HWND hwnd, const char* helpFile, uint command, unsigned long data);

} // namespace vx
