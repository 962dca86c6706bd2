// SPDX-License-Identifier: MIT
// The strip scales at a screen 1024 pixels wide (scale length 984): placed at offset 0, moved
// far left, placed by the right index and pushed off the right edge; the strip is drawn in
// full and the surface clips it.
#include "support/scale_canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace canvas;

constexpr int StripRows[] = {45, 65, 101, 121}; // B, BI, CI, C

TEST(StripScales, AtOffsetZeroTheTicksStandWhereTheExamplesPutThem) {
  TScaleCanvas canvas;
  canvas.PlaceByLeftIndex(0);
  canvas.DrawStrip();
  // A labelled tick drawn before its label loses the pixels under the label's cell.
  ExpectTicks(canvas, {
                          {"C 2, labelled", &TWndw::RowC, TWay::Up, DarkMagenta, 316, 7},
                          {"C 1.1", &TWndw::RowC, TWay::Up, DarkMagenta, 60, 5},
                          {"C 1.5, labelled", &TWndw::RowC, TWay::Up, DarkMagenta, 193, 6},
                          {"C 10, the right index", &TWndw::RowC, TWay::Up, DarkMagenta, 1004, 9},
                          {"C3 has no 91st tick", &TWndw::RowC, TWay::Up, DarkMagenta, 1003, 1},
                          {"CI 2, labelled", &TWndw::RowCI, TWay::Up, Red, 708, 7},
                          {"CI 1.1, no label", &TWndw::RowCI, TWay::Up, Red, 964, 5},
                          {"CI3 has no 91st tick", &TWndw::RowCI, TWay::Up, Red, 21, 1},
                          {"B 10, labelled", &TWndw::RowB, TWay::Down, DarkMagenta, 512, 8},
                          {"B 100", &TWndw::RowB, TWay::Down, DarkMagenta, 1004, 9},
                          {"B10 has no 21st tick", &TWndw::RowB, TWay::Down, DarkMagenta, 511, 1},
                          {"BI 10, labelled", &TWndw::RowBI, TWay::Down, Red, 512, 8},
                          {"BI 20, labelled", &TWndw::RowBI, TWay::Down, Red, 364, 8},
                          {"BI10 has no 21st tick", &TWndw::RowBI, TWay::Down, Red, 513, 1},
                      });
  // The index line is drawn last, over the ticks at the left index.
  for (int y = 15; y < 221; ++y) ASSERT_EQ(canvas.Surface.Pixel(20, y), DarkMagenta) << y;
  EXPECT_EQ(canvas.Surface.Pixel(20, 221), White);
  EXPECT_EQ(canvas.Window->PrevStripIndexX, 20);
}

TEST(StripScales, LabelsAndTheirCounts) {
  TScaleCanvas canvas;
  canvas.Window->BackColor = YellowColor;
  canvas.PlaceByLeftIndex(0);
  canvas.DrawStrip();
  EXPECT_EQ(BoundingBox(canvas.Surface, TRect(310, 100, 322, 118), Yellow),
            TRect(314, 103, 318, 115))
      << "C7's 2";

  // Tenths labels between 1 and 2: nine on C (1.1 to 1.9), eight on CI (1.2 to 1.9).
  auto cellsInRow = [&](int y, int from, int to) {
    int cells = 0;
    for (int x = from; x < to; ++x)
      cells += canvas.Surface.Pixel(x, y) == Yellow && canvas.Surface.Pixel(x - 1, y) != Yellow;
    return cells;
  };
  EXPECT_EQ(cellsInRow(canvas.Window->RowC - 15, 21, 312), 9);
  EXPECT_EQ(cellsInRow(canvas.Window->RowCI - 15, 712, 1004), 8);
  // No labels at the indices 1 and 10 of C, at the ends 1 and 100 of B and BI.
  EXPECT_EQ(CountPixels(canvas.Surface, TRect(995, 40, 1010, 125), Yellow), 0);
  EXPECT_EQ(CountPixels(canvas.Surface, TRect(21, 40, 30, 125), Yellow), 0);
}

TEST(StripScales, MovedFarLeftTheStripIsClippedAndNothingWraps) {
  TScaleCanvas canvas;
  canvas.PlaceByLeftIndex(-300);
  canvas.DrawStrip();
  ExpectTicks(canvas, {
                          {"C 2", &TWndw::RowC, TWay::Up, DarkMagenta, 16, 7},
                          {"C 10, right index", &TWndw::RowC, TWay::Up, DarkMagenta, 704, 9},
                          {"CI 2", &TWndw::RowCI, TWay::Up, Red, 408, 7},
                      });
  for (int y : StripRows) {
    EXPECT_NE(canvas.Surface.Pixel(0, y), White) << "baseline from the left edge, row " << y;
    EXPECT_NE(canvas.Surface.Pixel(703, y), White) << y;
  }
  EXPECT_EQ(CountPixels(canvas.Surface, TRect(705, 0, 1024, 240), White), 319 * 240)
      << "right of the right index";
}

TEST(StripScales, PlacedByTheRightIndex) {
  TScaleCanvas canvas;
  canvas.PlaceByRightIndex(600);
  ASSERT_EQ(canvas.Window->StripOffset, -404);
  canvas.DrawStrip();
  ExpectTicks(canvas, {
                          {"C 5", &TWndw::RowC, TWay::Up, DarkMagenta, 303, 7},
                          {"CI 2", &TWndw::RowCI, TWay::Up, Red, 304, 7},
                          {"B 50", &TWndw::RowB, TWay::Down, DarkMagenta, 451, 8},
                      });
  for (int y = 15; y < 221; ++y) ASSERT_EQ(canvas.Surface.Pixel(600, y), DarkMagenta) << y;
  for (int y : StripRows) {
    EXPECT_NE(canvas.Surface.Pixel(599, y), White) << y;
    EXPECT_EQ(canvas.Surface.Pixel(601, y), White) << y;
  }
  EXPECT_EQ(CountPixels(canvas.Surface, TRect(601, 0, 1024, 240), White), 423 * 240);
}

TEST(StripScales, PushedPastTheRightEdgeOnlyItsLeftEndShows) {
  TScaleCanvas canvas;
  canvas.PlaceByLeftIndex(1000); // left index at x 1020, four pixels from the edge
  canvas.DrawStrip();
  EXPECT_EQ(CountPixels(canvas.Surface, TRect(0, 0, 1020, 240), White), 1020 * 240);
  for (int y : StripRows)
    for (int x = 1021; x < 1024; ++x) EXPECT_NE(canvas.Surface.Pixel(x, y), White) << x << "," << y;
}

} // namespace
