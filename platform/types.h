// SPDX-License-Identifier: MIT
// Basic types, colours and geometry of the window platform. (Its named constants, which have the
// window system's own names, are in platform/constants.h.)
#pragma once

#include <cstdint>

// The core of the platform keeps its names in a namespace of their own, so that a backend can
// include <windows.h> beside the core's headers; the system's files bring them in with a using
// directive.
namespace vx {

using uint = unsigned int;
using uint8 = std::uint8_t;
using uint32 = std::uint32_t;
using int32 = std::int32_t;

// A colour value: 0x00BBGGRR for an explicit colour, 0x010000nn for entry nn of the
// platform's default 20-entry palette.
using COLORREF = uint32;

class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(COLORREF value) : Value(value) {}
  constexpr TColor(uint8 r, uint8 g, uint8 b)
      : Value(COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16)) {}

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

} // namespace vx
