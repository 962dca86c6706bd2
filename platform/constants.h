// SPDX-License-Identifier: MIT
// The window platform's named constants, and its colour values by parts: messages, modifier and
// virtual keys, accelerator flags, window, dialog and control styles, SetWindowPos flags,
// system metrics, dialog results, help commands, message box types and font weights. They have
// the window system's own names and values, which <windows.h> defines as macros: a file that
// includes <windows.h> has them from there, and does not include this header (the headers of
// platform/peer.h spell none of them).
#pragma once

#include "platform/types.h"

#include <cstdint>

namespace vx {

constexpr COLORREF RGB(uint8 r, uint8 g, uint8 b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr COLORREF PALETTEINDEX(int n) {
  return 0x01000000u | COLORREF(n & 0xFFFF);
}

// Messages and modifier keys of the event tables.
constexpr uint WM_ENDSESSION = 0x0016;
constexpr uint WM_DISPLAYCHANGE = 0x007E;
constexpr uint WM_KEYDOWN = 0x0100;
constexpr uint WM_COMMAND = 0x0111;
constexpr uint WM_MOUSEMOVE = 0x0200;
constexpr uint WM_LBUTTONDOWN = 0x0201;
constexpr uint WM_LBUTTONUP = 0x0202;
constexpr uint WM_LBUTTONDBLCLK = 0x0203;
constexpr uint WM_RBUTTONDOWN = 0x0204;
constexpr uint WM_RBUTTONDBLCLK = 0x0206;

constexpr uint MK_LBUTTON = 0x0001;
constexpr uint MK_RBUTTON = 0x0002;
constexpr uint MK_SHIFT = 0x0004;
constexpr uint MK_CONTROL = 0x0008;

// Accelerator flags.
constexpr uint8 FVIRTKEY = 0x01;
constexpr uint8 FSHIFT = 0x04;
constexpr uint8 FCONTROL = 0x08;
constexpr uint8 FALT = 0x10;

// Virtual keys of key messages and accelerators besides the letters ('A' to 'Z') and digits.
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr uint VK_END = 0x23;
constexpr uint VK_HOME = 0x24;
constexpr uint VK_LEFT = 0x25;
constexpr uint VK_UP = 0x26;
constexpr uint VK_RIGHT = 0x27;
constexpr uint VK_DOWN = 0x28;
constexpr std::uint16_t VK_F1 = 0x70;

// Window styles.
constexpr uint32 WS_OVERLAPPED = 0x00000000;
constexpr uint32 WS_POPUP = 0x80000000;
constexpr uint32 WS_CHILD = 0x40000000;
constexpr uint32 WS_VISIBLE = 0x10000000;
constexpr uint32 WS_DISABLED = 0x08000000;
constexpr uint32 WS_CAPTION = 0x00C00000;
constexpr uint32 WS_BORDER = 0x00800000;
constexpr uint32 WS_DLGFRAME = 0x00400000;
constexpr uint32 WS_SYSMENU = 0x00080000;
constexpr uint32 WS_THICKFRAME = 0x00040000;
constexpr uint32 WS_GROUP = 0x00020000;
constexpr uint32 WS_TABSTOP = 0x00010000;
constexpr uint32 WS_MINIMIZEBOX = 0x00020000;
constexpr uint32 WS_MAXIMIZEBOX = 0x00010000;
constexpr uint32 WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Dialog styles, and the styles of static controls.
constexpr uint32 DS_3DLOOK = 0x0004;
constexpr uint32 DS_MODALFRAME = 0x0080;
constexpr uint32 SS_LEFT = 0x0000;
constexpr uint32 SS_RIGHT = 0x0002;
constexpr uint32 WS_EX_STATICEDGE = 0x00020000;

// Flags of SetWindowPos.
constexpr uint SWP_NOSIZE = 0x0001;
constexpr uint SWP_NOMOVE = 0x0002;
constexpr uint SWP_NOZORDER = 0x0004;
constexpr uint SWP_NOREDRAW = 0x0008;
constexpr uint SWP_NOACTIVATE = 0x0010;
constexpr uint SWP_NOOWNERZORDER = 0x0200;

// GetSystemMetrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// Dialog results and the standard button ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// WinHelpA commands.
constexpr uint HELP_CONTENTS = 0x0003;
constexpr uint HELP_QUIT = 0x0002;

// Message box types.
constexpr uint MB_OK = 0x0000;

// Font weights and the default character set.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr uint8 DEFAULT_CHARSET = 1;

} // namespace vx
