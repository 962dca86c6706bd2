// SPDX-License-Identifier: MIT
// A main window drawing its scales into a surface of its own, and readers of what was drawn:
// how long a tick is, where a label's cell lies.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

#include "support/test_window.h"

#include "platform/dc.h"
#include "platform/surface.h"

#include <algorithm>
#include <climits>
#include <memory>

using namespace vx;

namespace canvas {

constexpr uint32 White = 0xFFFFFFFFu;
constexpr uint32 Grey = 0xFFC0C0C0u;
constexpr uint32 Black = 0xFF000000u;
constexpr uint32 DarkGreen = 0xFF008000u;
constexpr uint32 DarkBlue = 0xFF000080u;
constexpr uint32 DarkMagenta = 0xFF800080u;
constexpr uint32 Red = 0xFFFF0000u;
// A background colour no scale uses, so that label cells show against the surface.
constexpr uint32 Yellow = 0xFFFFFF00u;
constexpr TColor YellowColor{255, 255, 0};

enum class TWay { Up = -1, Down = 1 };

// The pixels of `pixel` from (x, y0) outward, the baseline row included, at most `cap`.
inline int RunLength(const TSurface& surface, int x, int y0, TWay way, uint32 pixel, int cap = 12) {
  if (x < 0 || x >= surface.Width()) return 0;
  int n = 0;
  for (int y = y0; n < cap && y >= 0 && y < surface.Height(); y += int(way), ++n)
    if (surface.Pixel(x, y) != pixel) break;
  return n;
}

// The smallest rectangle holding every pixel of `pixel` inside `area`; empty if none.
inline TRect BoundingBox(const TSurface& surface, TRect area, uint32 pixel) {
  TRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, surface.Height()); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, surface.Width()); ++x)
      if (surface.Pixel(x, y) == pixel) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box.left == INT_MAX ? TRect() : box;
}

inline int CountPixels(const TSurface& surface, TRect area, uint32 pixel) {
  int n = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, surface.Height()); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, surface.Width()); ++x)
      n += surface.Pixel(x, y) == pixel;
  return n;
}

// A rule window for a screen of the given width, and a surface as wide as that screen that
// takes every pixel.
class TScaleCanvas {
 public:
  explicit TScaleCanvas(int screenWidth = 1024, uint32 fill = White)
      : Window(MakeRuleWindow()), Surface(screenWidth, 240, fill),
        Dc(Surface, TRegion(Surface.Bounds())) {
    SetScreenWidth(*Window, screenWidth);
  }

  void DrawStock() {
    TRect rect = Surface.Bounds();
    Window->DrawStockScales(Dc, false, rect);
  }
  void DrawStrip() { Window->DrawStripScales(Dc, Window->StripOffset); }

  // Places the strip by its left index at offset `offset`, as a click does.
  void PlaceByLeftIndex(int offset) {
    Window->StripOffset = offset;
    Window->LeftIndexMode = true;
    Window->StripIndexX = Window->LeftMargin + offset;
  }
  // Places the strip by its right index at x, as a double click does.
  void PlaceByRightIndex(int x) {
    Window->StripOffset = x - Window->LeftMargin - Window->ScaleLength;
    Window->LeftIndexMode = false;
    Window->StripIndexX = x;
  }

  int Row(int TWndw::*row) const { return (*Window).*row; }

  std::unique_ptr<TWndw> Window;
  TSurface Surface;
  TDC Dc;
};

// One tick to find on a canvas: the run of pen pixels from the baseline outward at x.
struct TTickCase {
  const char* What;
  int TWndw::*Row;
  TWay Way;
  uint32 Pen;
  int X;
  int Visible; // pen pixels from the baseline outward; 1 is the bare baseline
};

inline void ExpectTicks(const TScaleCanvas& canvas, std::span<const TTickCase> cases) {
  for (const TTickCase& c : cases)
    EXPECT_EQ(RunLength(canvas.Surface, c.X, canvas.Row(c.Row), c.Way, c.Pen), c.Visible)
        << c.What << " at x " << c.X;
}
inline void ExpectTicks(const TScaleCanvas& canvas, std::initializer_list<TTickCase> cases) {
  ExpectTicks(canvas, std::span<const TTickCase>(cases.begin(), cases.size()));
}

} // namespace canvas
