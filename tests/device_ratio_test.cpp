// SPDX-License-Identifier: MIT
// The rule on screens of other device pixel ratios: the geometry stays in logical pixels, lines
// become blocks of whole device pixels of one width, text is rasterized at device resolution.
#include "platform/dc.h"
#include "support/scale_canvas.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <set>

using namespace vx;

using namespace canvas;

namespace {

// The logical drawing of a few primitives: lines in every direction, a rectangle, a clip.
void DrawShapes(TSurface& surface) {
  TRegion clip(TRect(0, 0, 30, 20));
  clip.Add(TRect(32, 0, 40, 20));
  TDC dc(surface, clip);
  TPen pen(TColor(PALETTEINDEX(4)), 1, 0);
  TBrush brush(TColor::LtGray);
  dc.SelectObject(brush);
  Rectangle(dc, 2, 2, 9, 7);
  dc.SelectObject(pen);
  MoveToEx(dc, 1, 10, nullptr);
  LineTo(dc, 38, 10); // crosses the gap of the clip
  MoveToEx(dc, 12, 18, nullptr);
  LineTo(dc, 12, 3);
  LineTo(dc, 20, 3);
  MoveToEx(dc, 22, 4, nullptr);
  LineTo(dc, 27, 9); // diagonal
}

// The rule as a paint draws it, without the values panel, at a device pixel ratio.
TSurface DrawRule(TWndw& window, double ratio) {
  TSurface surface(1018, 300, White, ratio);
  TDC dc(surface, TRegion(surface.Bounds()));
  TPen backPen(window.BackColor, 1, 0);
  TBrush backBrush(window.BackColor);
  dc.SelectObject(backPen);
  dc.SelectObject(backBrush);
  Rectangle(dc, 0, 0, window.Attr.W, window.RowT + 120);
  dc.RestorePen();
  TRect rect = surface.Bounds();
  window.DrawStockScales(dc, true, rect);
  window.DrawStripScales(dc, window.StripOffset);
  window.DrawScaleNames(dc);
  window.DrawCursor(dc, window.CursorOffset);
  return surface;
}

} // namespace

TEST(DeviceRatioTest, TheMappingFromLogicalToDevicePixels) {
  const struct {
    double Ratio;
    int Logical, Device;
  } cases[] = {{1, 7, 7}, {2, 7, 14}, {1.5, 1, 1}, {1.5, 3, 4}, {1.25, 4, 5}, {1.75, 4, 7}};
  for (const auto& c : cases) {
    const TSurface surface(10, 10, White, c.Ratio);
    EXPECT_EQ(surface.ToDevice(c.Logical), c.Device) << c.Ratio << " " << c.Logical;
    EXPECT_EQ(surface.Width(), surface.ToDevice(10)) << c.Ratio;
    EXPECT_EQ(surface.Bounds(), TRect(0, 0, 10, 10)) << "bounds stay logical";
  }
}

TEST(DeviceRatioTest, AtAWholeRatioEveryLogicalPixelIsABlock) {
  TSurface one(40, 20, White);
  DrawShapes(one);
  for (int n : {2, 3}) {
    TSurface many(40, 20, White, n);
    DrawShapes(many);
    ASSERT_EQ(many.Width(), 40 * n);
    int mismatches = 0;
    for (int y = 0; y < many.Height(); ++y)
      for (int x = 0; x < many.Width(); ++x)
        mismatches += many.Pixel(x, y) != one.Pixel(x / n, y / n);
    EXPECT_EQ(mismatches, 0) << "ratio " << n;
  }
}

TEST(DeviceRatioTest, AtAFractionalRatioLinesHaveOneWidthAndStayInTheirPixels) {
  for (double ratio : {1.25, 1.5, 1.75}) {
    TSurface surface(60, 10, White, ratio);
    {
      TDC dc(surface, TRegion(surface.Bounds()));
      for (int x = 1; x < 60; x += 2) {
        MoveToEx(dc, x, 2, nullptr);
        LineTo(dc, x, 8);
      }
    }
    // Along a device row through the ticks, every run of ink is one device pixel, and each
    // starts where its logical column starts.
    const int y = surface.ToDevice(5);
    std::set<int> widths;
    for (int x = 1; x < 60; x += 2) {
      const int left = surface.ToDevice(x);
      EXPECT_EQ(surface.Pixel(left, y), Black) << ratio << " at " << x;
      int width = 0;
      while (left + width < surface.Width() && surface.Pixel(left + width, y) == Black) ++width;
      widths.insert(width);
      EXPECT_LE(left + width, surface.ToDevice(x + 1)) << "the tick leaves its column";
    }
    EXPECT_EQ(widths, std::set<int>{1}) << ratio;
  }
}

TEST(DeviceRatioTest, AtRatioTwoLinesAreBlocksAndTextIsSharper) {
  auto window = MakeRuleWindow();
  const TSurface one = DrawRule(*window, 1);
  const TSurface two = DrawRule(*window, 2);
  // The D baseline and the cursor hairline: every pixel a 2 x 2 block at twice its place.
  auto block = [&](int x, int y) {
    const uint32 want = one.Pixel(x, y);
    return two.Pixel(2 * x, 2 * y) == want && two.Pixel(2 * x + 1, 2 * y) == want &&
           two.Pixel(2 * x, 2 * y + 1) == want && two.Pixel(2 * x + 1, 2 * y + 1) == want;
  };
  for (int x = window->LeftMargin + 2; x < window->RightEnd; ++x)
    ASSERT_TRUE(block(x, window->RowD)) << "D baseline at x " << x;
  for (int y = window->CursorTop; y < window->CursorBottomTrig; ++y)
    ASSERT_TRUE(block(window->CursorX, y)) << "cursor at y " << y;
  EXPECT_EQ(one.Pixel(window->LeftMargin + 2, window->RowD), DarkBlue);
  // The name " D" is drawn anew at twice the resolution, not enlarged.
  const TRect cell(3, window->RowD, 15, window->RowD + 12);
  int differing = 0, ink = 0;
  for (int y = 2 * cell.top; y < 2 * cell.bottom; ++y)
    for (int x = 2 * cell.left; x < 2 * cell.right; ++x) {
      differing += two.Pixel(x, y) != one.Pixel(x / 2, y / 2);
      ink += two.Pixel(x, y) == DarkBlue;
    }
  EXPECT_GT(differing, 0);
  EXPECT_GT(ink, 0);
}

TEST(DeviceRatioTest, AtOneAndAHalfEveryTickOfTheDScaleHasOneWidth) {
  auto window = MakeRuleWindow();
  const TSurface surface = DrawRule(*window, 1.5);
  // A device row just under the D baseline crosses every D tick.
  const int y = surface.ToDevice(window->RowD + 1);
  std::set<int> widths;
  int ticks = 0;
  for (int x = surface.ToDevice(window->LeftMargin + 1); x < surface.ToDevice(window->RightEnd);) {
    if (surface.Pixel(x, y) != DarkBlue) {
      ++x;
      continue;
    }
    int width = 0;
    while (surface.Pixel(x + width, y) == DarkBlue) ++width;
    widths.insert(width);
    ++ticks;
    x += width;
  }
  EXPECT_GT(ticks, 100);
  EXPECT_EQ(widths, std::set<int>{1});
}
