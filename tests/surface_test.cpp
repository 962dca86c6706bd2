// SPDX-License-Identifier: MIT
// The drawing surface's pixel rules: lines leave out their end point, rectangles leave out
// their right and bottom edge, text fills its cell first, and nothing is drawn outside the clip.
#include "platform/dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vx;

namespace {

// Draws on small surfaces through a device context and reads the pixels back, checking each rule
// at exact coordinates or by a count over the surface. The fixture gives a test a fresh white 40 x
// 30 surface, which a TDC paints through a clip region. The tests of fills, sizes, palette and
// regions call those parts directly, without a context.
constexpr uint32 White = 0xFFFFFFFFu;
constexpr uint32 Black = 0xFF000000u;
constexpr uint32 Grey = 0xFFC0C0C0u;
constexpr uint32 DarkBlue = 0xFF000080u;

struct TLineCase {
  int x0, y0, x1, y1;
  int firstX, firstY, lastX, lastY; // the painted run, end point excluded
};

class SurfaceTest : public ::testing::Test {
 protected:
  TSurface Surface{40, 30, White};

  int CountColor(uint32 pixel) const {
    int n = 0;
    for (int y = 0; y < Surface.Height(); ++y)
      for (int x = 0; x < Surface.Width(); ++x) n += Surface.Pixel(x, y) == pixel;
    return n;
  }
};

TEST_F(SurfaceTest, LineLeavesOutItsEndPointInEveryDirection) {
  const TLineCase cases[] = {
      {5, 10, 12, 10, 5, 10, 11, 10}, // right
      {12, 10, 5, 10, 12, 10, 6, 10}, // left
      {7, 3, 7, 9, 7, 3, 7, 8},       // down
      {7, 9, 7, 3, 7, 9, 7, 4},       // up
  };
  for (const TLineCase& c : cases) {
    TSurface surface(40, 30, White);
    TDC dc(surface, TRegion(surface.Bounds()));
    MoveToEx(dc, c.x0, c.y0, nullptr);
    LineTo(dc, c.x1, c.y1);
    int painted = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) painted += surface.Pixel(x, y) == Black;
    // One of the two differences is 0, as the lines run along an axis: from (5, 10) to (12, 10) it
    // is 7 + 0 = 7, the columns 5 to 11.
    const int expected = std::abs(c.x1 - c.x0) + std::abs(c.y1 - c.y0);
    EXPECT_EQ(painted, expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_EQ(surface.Pixel(c.firstX, c.firstY), Black);
    EXPECT_EQ(surface.Pixel(c.lastX, c.lastY), Black);
    EXPECT_EQ(surface.Pixel(c.x1, c.y1), White) << "the end point is left out";
    // The position moves to the end point even though that pixel stays unpainted, which lets a
    // following LineTo join on without a gap.
    EXPECT_EQ(dc.GetCurrentPosition().x, c.x1);
    EXPECT_EQ(dc.GetCurrentPosition().y, c.y1);
  }
}

TEST_F(SurfaceTest, LinesContinueFromTheirEndPoint) {
  // A tick drawn on from a baseline: the joint pixel is drawn by the second line.
  TDC dc(Surface, TRegion(Surface.Bounds()));
  MoveToEx(dc, 10, 5, nullptr);
  // Paints rows 5 to 14 and leaves (10, 15) to the next line, which goes on to row 19.
  LineTo(dc, 10, 15);
  LineTo(dc, 10, 20);
  for (int y = 5; y < 20; ++y) EXPECT_EQ(Surface.Pixel(10, y), Black) << y;
  EXPECT_EQ(Surface.Pixel(10, 20), White);
  EXPECT_EQ(Surface.Pixel(10, 4), White);
}

TEST_F(SurfaceTest, RectangleOutlinesAndFillsUpToRightAndBottomExcluded) {
  TDC dc(Surface, TRegion(Surface.Bounds()));
  TPen pen(TColor(0, 0, 128));
  TBrush brush(TColor::LtGray);
  dc.SelectObject(pen);
  dc.SelectObject(brush);
  Rectangle(dc, 2, 3, 12, 9);
  for (int x = 2; x < 12; ++x) {
    EXPECT_EQ(Surface.Pixel(x, 3), DarkBlue);
    EXPECT_EQ(Surface.Pixel(x, 8), DarkBlue);
    EXPECT_EQ(Surface.Pixel(x, 9), White);
  }
  for (int y = 3; y < 9; ++y) {
    EXPECT_EQ(Surface.Pixel(2, y), DarkBlue);
    EXPECT_EQ(Surface.Pixel(11, y), DarkBlue);
    EXPECT_EQ(Surface.Pixel(12, y), White);
  }
  EXPECT_EQ(Surface.Pixel(5, 5), Grey);
  // Inside the outline remain columns 3 to 10 and rows 4 to 7, so 8 * 4 = 32 grey pixels; any more
  // would mean a fill past the outline.
  EXPECT_EQ(CountColor(Grey), 8 * 4);
}

TEST_F(SurfaceTest, TextFillsItsWholeCellBeforeTheGlyphs) {
  TDC dc(Surface, TRegion(Surface.Bounds()));
  TFont font(12, 6);
  dc.SelectObject(font);
  dc.SetBkColor(TColor::LtGray);
  dc.SetTextColor(TColor(PALETTEINDEX(4)));
  dc.TextOut(4, 5, " K", -1);
  const TPoint cell = dc.GetTextExtent(" K");
  // Two characters of width 6 give 12, so with the text at (4, 5) the cell spans columns 4 to 15
  // and rows 5 to 16.
  EXPECT_EQ(cell.x, 12);
  EXPECT_EQ(cell.y, 12);
  int ink = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32 p = Surface.Pixel(x, y);
      const bool inCell = x >= 4 && x < 16 && y >= 5 && y < 17;
      if (!inCell) {
        EXPECT_EQ(p, White) << x << "," << y;
        continue;
      }
      EXPECT_NE(p, White) << "the cell is opaque at " << x << "," << y;
      ink += p == DarkBlue;
    }
  EXPECT_GT(ink, 10) << "the letter shows in the text colour";
  // The leading blank's cell holds background only.
  for (int y = 5; y < 17; ++y)
    for (int x = 4; x < 10; ++x) EXPECT_EQ(Surface.Pixel(x, y), Grey);
}

TEST_F(SurfaceTest, TextCountLimitsTheCharactersDrawn) {
  TDC dc(Surface, TRegion(Surface.Bounds()));
  TFont font(10, 4);
  dc.SelectObject(font);
  dc.SetBkColor(TColor::LtGray);
  // Two of the three characters, each 4 wide, fill columns 0 to 7; column 8 would belong to the
  // third.
  dc.TextOut(0, 0, "123", 2);
  EXPECT_EQ(Surface.Pixel(7, 9), Grey);
  EXPECT_EQ(Surface.Pixel(8, 9), White);
}

TEST_F(SurfaceTest, NothingIsDrawnOutsideTheClipRegion) {
  TRegion clip;
  clip.Add(TRect(0, 0, 10, 30));
  // A second piece apart from the first, so that clipping to the region's bounds alone would paint
  // the gap between them and fail.
  clip.Add(TRect(20, 10, 25, 12));
  TDC dc(Surface, clip);
  TPen pen(TColor::Black);
  TBrush brush(TColor::LtGray);
  dc.SelectObject(pen);
  dc.SelectObject(brush);
  Rectangle(dc, 0, 0, 40, 30);
  TFont font(12, 6);
  dc.SelectObject(font);
  // Four characters of width 6 cover columns 15 to 38 and rows 8 to 19, so the text crosses the
  // second piece and runs past it on every side.
  dc.TextOut(15, 8, "KKKK", -1);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      if (!clip.Contains(x, y)) {
        EXPECT_EQ(Surface.Pixel(x, y), White) << x << "," << y;
      }
    }
  // These two show that drawing did take place inside the clip; a surface left white would pass
  // the loop above.
  EXPECT_EQ(Surface.Pixel(5, 5), Grey);
  EXPECT_EQ(Surface.Pixel(0, 5), Black);
}

// An erase asked for before a paint: left out where the first drawing covers the whole clip,
// done everywhere else, before the drawing, or at the end when nothing is drawn.
TEST_F(SurfaceTest, TheEraseIsLeftOutOnlyWhereTheFirstDrawingCoversTheClip) {
  struct TEraseCase {
    const char* What;
    TRect Background; // the rectangle drawn first, empty for none
    bool Line;        // a line across the surface after it
    int Erased;       // pixels left white
  };
  const TRegion clip(TRect(5, 5, 25, 15));
  // The clip holds 20 * 10 = 200 pixels. A background that ends before column 15 covers half of it
  // and leaves columns 15 to 24 to the erase, 100 pixels; a line alone takes 20 of the 200 away.
  const TEraseCase cases[] = {
      {"a background over the clip", TRect(0, 0, 40, 30), true, 0},
      {"a background over part of the clip", TRect(0, 0, 15, 30), false, 10 * 10},
      {"a line first", TRect(), true, 20 * 10 - 20},
      {"nothing drawn", TRect(), false, 20 * 10},
  };
  for (const TEraseCase& c : cases) {
    // Starts grey, which neither the erase nor the drawing uses, so that a pixel changed outside
    // the clip shows up.
    TSurface surface(40, 30, Grey);
    {
      // The inner block ends the context before the pixels are counted: with nothing drawn, the
      // erase waits until then.
      TDC dc(surface, clip);
      dc.Erase(White);
      TBrush brush(TColor(PALETTEINDEX(4)));
      dc.SelectObject(brush);
      if (!c.Background.IsEmpty())
        Rectangle(dc, c.Background.left, c.Background.top, c.Background.right, c.Background.bottom);
      if (c.Line) {
        MoveToEx(dc, 0, 10, nullptr);
        LineTo(dc, 40, 10);
      }
    }
    int white = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        white += surface.Pixel(x, y) == White;
        outside += !clip.Contains(x, y) && surface.Pixel(x, y) != Grey;
      }
    EXPECT_EQ(white, c.Erased) << c.What;
    EXPECT_EQ(outside, 0) << c.What;
  }
}

TEST(FillTest, FillsSetExactlyTheirPixels) {
  // Runs shorter and longer than the pieces a fill copies, whole rows and parts of rows.
  const uint32 colours[] = {0xFFC0C0C0u, 0xFFFFFFFFu};
  const TRect rects[] = {TRect(0, 0, 1, 1),     TRect(3, 2, 6, 9),   TRect(0, 3, 1500, 7),
                         TRect(17, 1, 1399, 4), TRect(-5, -5, 9, 2), TRect(1490, 8, 1600, 40)};
  // White has four equal bytes and the grey has not, so a fill that repeated a single byte could
  // pass on one but not on the other.
  for (uint32 colour : colours)
    for (const TRect& rect : rects) {
      TSurface surface(1500, 10, 0xFF000000u);
      // The last two rectangles reach past the surface and must be cut to it: of (-5, -5, 9, 2)
      // only 9 * 2 = 18 pixels remain.
      surface.Fill(rect, colour);
      int wrong = 0;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 1500; ++x) {
          const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
          wrong += surface.Pixel(x, y) != (inside ? colour : 0xFF000000u);
        }
      EXPECT_EQ(wrong, 0) << rect.left << "," << rect.top << " " << rect.right << ","
                          << rect.bottom;
    }
  std::vector<uint32> run(5000, 0);
  for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(17), std::size_t(4097)}) {
    // Starts one element in, so run[0] and run[count + 1] stand guard on either side; a count of 0
    // must write nothing. The longest run ends at element 4097, well inside the 5000.
    FillPixels(run.data() + 1, count, 0xFF123456u);
    EXPECT_EQ(run[0], 0u);
    EXPECT_EQ(std::count(run.begin(), run.end(), 0xFF123456u), std::ptrdiff_t(count)) << count;
    EXPECT_EQ(run[count + 1], 0u);
    std::fill(run.begin(), run.end(), 0u);
  }
}

// A surface's size changes in the memory it has: growing keeps every row, being made anew at
// another size or ratio sets every pixel, and a copy owns pixels of its own.
TEST(SurfaceSizeTest, GrowingKeepsTheRowsAndRemakingSetsEveryPixel) {
  // Large enough that the allocator remaps rather than copies, and a small one.
  for (const int width : {2000, 7}) {
    TSurface surface(width, 300, Black);
    // Marks one pixel per row at a column that shifts with the row, so a row that growing put in
    // the wrong place is noticed. At width 7, row 9 has its mark in column 2.
    for (int y = 0; y < 300; ++y) surface.Row(y)[y % width] = DarkBlue;
    surface.GrowTo(500, White);
    ASSERT_EQ(surface.Height(), 500);
    int wrong = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32 expected = y >= 300 ? White : x == y % width ? DarkBlue : Black;
        wrong += surface.Pixel(x, y) != expected;
      }
    EXPECT_EQ(wrong, 0) << width;
    surface.GrowTo(400, Grey);
    EXPECT_EQ(surface.Height(), 500) << "a lower height leaves it as it is";

    const TSurface copy = surface;
    // Width and height are logical and the ratio multiplies them: 7 + 3 = 10 at ratio 2 gives 20
    // pixels across, and 20 gives 40 down.
    surface.Remake(width + 3, 20, 2.0, Grey);
    EXPECT_EQ(surface.Width(), 2 * (width + 3));
    EXPECT_EQ(surface.Height(), 40);
    EXPECT_EQ(surface.LogicalWidth(), width + 3);
    bool allGrey = true;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < surface.Width(); ++x) allGrey = allGrey && surface.Pixel(x, y) == Grey;
    EXPECT_TRUE(allGrey) << width;
    EXPECT_EQ(copy.Height(), 500);
    EXPECT_EQ(copy.Pixel(1, 1), DarkBlue) << "the copy kept its own pixels";
    EXPECT_EQ(copy.Pixel(0, 450), White);
  }
}

TEST(SurfaceSizeTest, APlannedSurfaceHasItsSizeAndGetsItsPixelsWhenMade) {
  TSurface planned = TSurface::Planned(30, 10, 1.5);
  EXPECT_FALSE(planned.HasPixels());
  // The size in pixels is known before there are any: 30 * 1.5 = 45 by 10 * 1.5 = 15, while Bounds
  // stays in logical units.
  EXPECT_EQ(planned.Width(), 45);
  EXPECT_EQ(planned.Height(), 15);
  EXPECT_EQ(planned.Bounds(), TRect(0, 0, 30, 10));
  // The colour given here has no pixels to go to; MakePixels later sets the added rows 15 to 17 in
  // its own colour.
  planned.GrowTo(12, White);
  EXPECT_FALSE(planned.HasPixels()) << "a planned surface stays planned as it grows";
  EXPECT_EQ(planned.Height(), 18);
  planned.MakePixels(Grey);
  ASSERT_TRUE(planned.HasPixels());
  EXPECT_EQ(planned.Pixel(0, 0), Grey);
  EXPECT_EQ(planned.Pixel(44, 17), Grey);
  EXPECT_TRUE(TSurface::Planned(0, 10).HasPixels()) << "an empty surface needs none";
  TSurface remade = TSurface::Planned(30, 10);
  remade.Remake(40, 12, 2.0, Grey);
  EXPECT_FALSE(remade.HasPixels()) << "remade, a planned surface stays planned";
  EXPECT_EQ(remade.Width(), 80);
}

TEST_F(SurfaceTest, RestorePenReselectsThePenBeforeTheFirstSelection) {
  TDC dc(Surface, TRegion(Surface.Bounds()));
  TPen blue(TColor(PALETTEINDEX(4)));
  TPen green(TColor(PALETTEINDEX(2)));
  // The first selection remembers the pen it replaces; later ones must not overwrite that, or the
  // restore would bring back blue.
  dc.SelectObject(blue);
  dc.SelectObject(green); // the remembered pen stays the original black one
  dc.RestorePen();
  dc.RestorePen(); // nothing remembered any more: no change
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 3, 0);
  EXPECT_EQ(Surface.Pixel(1, 0), Black);
  dc.SelectObject(green);
  MoveToEx(dc, 0, 1, nullptr);
  LineTo(dc, 3, 1);
  EXPECT_EQ(Surface.Pixel(1, 1), 0xFF008000u);
}

TEST(PaletteTest, PaletteIndexesGiveTheDefaultPaletteColours) {
  const std::pair<int, uint32> entries[] = {
      {2, 0xFF008000u}, {4, 0xFF000080u}, {5, 0xFF800080u}, {13, 0xFFFF0000u}, {7, 0xFFC0C0C0u}};
  for (const auto& [index, pixel] : entries) EXPECT_EQ(PixelOf(TColor(PALETTEINDEX(index))), pixel);
  EXPECT_EQ(PixelOf(TColor::LtGray), Grey);
}

TEST(RegionTest, OverlappingRectanglesAreCountedOnce) {
  TRegion region;
  region.Add(TRect(0, 0, 10, 10));
  region.Add(TRect(5, 5, 15, 15));
  region.Add(TRect(2, 2, 4, 4));
  int area = 0;
  // The sum comes out only if the region keeps its rectangles disjoint. The second overlaps the
  // first in 5 * 5 = 25 pixels and the third lies wholly inside the first, which gives 175.
  for (const TRect& r : region.GetRects()) area += r.Width() * r.Height();
  EXPECT_EQ(area, 100 + 100 - 25);
  EXPECT_EQ(region.Bounds(), TRect(0, 0, 15, 15));
  // Inside the bounds but in none of the rectangles: the bounds alone do not decide what the
  // region contains.
  EXPECT_FALSE(region.Contains(12, 2));
  EXPECT_TRUE(region.Contains(12, 12));
}

} // namespace
