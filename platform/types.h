// SPDX-License-Identifier: MIT
// Basic types, colours, geometry and the constants of the window platform.
#pragma once

#include <cstdint>

using uint = unsigned int;
using uint8 = std::uint8_t;
using uint32 = std::uint32_t;
using int32 = std::int32_t;

// A colour value: 0x00BBGGRR for an explicit colour, 0x010000nn for entry nn of the
// platform's default 20-entry palette.
using COLORREF = uint32;

constexpr COLORREF RGB(uint8 r, uint8 g, uint8 b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr COLORREF PALETTEINDEX(int n) {
  return 0x01000000u | COLORREF(n & 0xFFFF);
}

class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(COLORREF value) : Value(value) {}
  constexpr TColor(uint8 r, uint8 g, uint8 b) : Value(RGB(r, g, b)) {}

  constexpr operator COLORREF() const { return Value; }
  constexpr bool IsPaletteIndex() const { return (Value >> 24) == 1; }
  constexpr int Index() const { return int(Value & 0xFFFF); }

  // The colour this value stands for on the screen, as red, green and blue.
  uint8 Red() const;
  uint8 Green() const;
  uint8 Blue() const;

  static const TColor Black;
  static const TColor LtGray;
  static const TColor White;

 private:
  COLORREF Value = 0;
};

struct TPoint {
  int x = 0;
  int y = 0;
};

// A rectangle: left and top included, right and bottom excluded.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  constexpr bool operator==(const TRect&) const = default;
};

// A message to a window: a mouse or key message, or a command with its id.
struct TMessage {
  uint Msg = 0;       // WM_COMMAND, WM_LBUTTONDOWN, ...
  uint Id = 0;        // the command or control id of WM_COMMAND
  uint Modifiers = 0; // MK_ flags of a mouse or key message
  TPoint Point;       // client point of a mouse message
  uint Key = 0;       // virtual key of a key message
};

// Opaque handles. A window handle exists while the window's screen object exists.
struct HWND__;
using HWND = HWND__*;
struct HDC__;
using HDC = HDC__*;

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

// Virtual keys of key messages besides the letters ('A' to 'Z') and digits.
constexpr uint VK_END = 0x23;
constexpr uint VK_HOME = 0x24;
constexpr uint VK_LEFT = 0x25;
constexpr uint VK_UP = 0x26;
constexpr uint VK_RIGHT = 0x27;
constexpr uint VK_DOWN = 0x28;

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
