// SPDX-License-Identifier: MIT
// The stock scales at a screen 1024 pixels wide (scale length 984): where their ticks and
// labels stand, where the runs end, which labels hide which ticks, and the angle scales
// switched off.
#include "support/scale_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace canvas;

// Draws the stock scales into a surface in memory and reads its pixels back to check ticks,
// baselines and label cells. Both fixtures draw in their constructors, so a TEST_F body starts
// from a finished picture; the plain TEST cases build their own canvas because they need another
// width or a setting made before drawing. Expected columns come from a left margin of 20 and a
// length of 984, with the position cut to a whole pixel: L's i = 1 lies at 20 + 9.84, so in column
// 29.
class StockScalesTest : public ::testing::Test {
 protected:
  StockScalesTest() { Canvas.DrawStock(); }
  TScaleCanvas Canvas;
};

// D spans one decade over the whole length, A two and K three, so the value 2 stands at 20 + 984 ×
// 0.30103 = 316 on D, 20 + 492 × 0.30103 = 168 on A and 20 + 328 × 0.30103 = 118 on K.
TEST_F(StockScalesTest, TicksStandWhereTheExamplesPutThem) {
  // A labelled tick drawn before its label loses the pixels under the label's cell.
  const TTickCase cases[] = {
      {"L 0, labelled", &TWndw::RowL, TWay::Down, DarkGreen, 20, 7},
      {"L i = 1", &TWndw::RowL, TWay::Down, DarkGreen, 29, 5},
      {"L i = 2", &TWndw::RowL, TWay::Down, DarkGreen, 39, 5},
      {"L i = 50, labelled", &TWndw::RowL, TWay::Down, DarkGreen, 512, 7},
      {"L i = 100", &TWndw::RowL, TWay::Down, DarkGreen, 1004, 7},
      {"D 2", &TWndw::RowD, TWay::Down, DarkBlue, 316, 9},
      {"D 3", &TWndw::RowD, TWay::Down, DarkBlue, 489, 9},
      {"D 5", &TWndw::RowD, TWay::Down, DarkBlue, 707, 9},
      {"D 10", &TWndw::RowD, TWay::Down, DarkBlue, 1004, 9},
      {"A 2, then labelled", &TWndw::RowA, TWay::Up, DarkBlue, 168, 8},
      {"A 10, drawn again", &TWndw::RowA, TWay::Up, DarkBlue, 512, 9},
      {"A 100, labelled", &TWndw::RowA, TWay::Up, DarkBlue, 1004, 8},
      {"K 2, labelled", &TWndw::RowK, TWay::Up, DarkGreen, 118, 8},
      {"K 10, over label", &TWndw::RowK, TWay::Up, DarkGreen, 348, 9},
      {"K 100, labelled", &TWndw::RowK, TWay::Up, DarkGreen, 676, 8},
      {"K 1000, labelled", &TWndw::RowK, TWay::Up, DarkGreen, 1004, 8},
      {"S 6°", &TWndw::RowS, TWay::Up, Black, 38, 8},
      {"S 10°", &TWndw::RowS, TWay::Up, Black, 255, 8},
      {"S 30°", &TWndw::RowS, TWay::Up, Black, 707, 8},
      {"S 90°, unlabelled", &TWndw::RowS, TWay::Up, Black, 1004, 9},
      {"T 6°", &TWndw::RowT, TWay::Up, Black, 41, 8},
      {"T 10°", &TWndw::RowT, TWay::Up, Black, 262, 8},
      {"T 30°", &TWndw::RowT, TWay::Up, Black, 769, 8},
      {"ST 35'", &TWndw::RowST, TWay::Up, Black, 27, 5},
      {"ST 1°", &TWndw::RowST, TWay::Up, Black, 258, 8},
      {"ST 5°", &TWndw::RowST, TWay::Up, Black, 945, 8},
  };
  ExpectTicks(Canvas, cases);
}

// A count of 1 is the bare baseline. The column left of a round value is where a surplus tick
// summed to just under that value would land: D3's would be cut to 1003, beside the true end tick
// at 1004.
TEST_F(StockScalesTest, RunsEndAfterTheirCount) {
  // The last tick of a run where the run ends, and no tick where its next value would stand.
  const TTickCase cases[] = {
      {"D1 ends at 1.98", &TWndw::RowD, TWay::Down, DarkBlue, 311, 3},
      {"D3 has no 91st tick at 10", &TWndw::RowD, TWay::Down, DarkBlue, 1003, 1},
      {"D2 ends just below 5, on 5", &TWndw::RowD, TWay::Down, DarkBlue, 706, 1},
      {"A10 ends at 9.8", &TWndw::RowA, TWay::Up, DarkBlue, 507, 5},
      {"A10 has no 21st tick", &TWndw::RowA, TWay::Up, DarkBlue, 511, 1},
      {"K14 ends just above 3.9", &TWndw::RowK, TWay::Up, DarkGreen, 213, 5},
      {"K15 at 1.85", &TWndw::RowK, TWay::Up, DarkGreen, 107, 3},
      {"K15 has no 20th tick", &TWndw::RowK, TWay::Up, DarkGreen, 115, 1},
      {"S8 has no 86th tick", &TWndw::RowS, TWay::Up, Black, 548, 1},
      {"T5 has no 86th tick", &TWndw::RowT, TWay::Up, Black, 575, 1},
      {"ST3, ST4 end just under 2°, on 2°", &TWndw::RowST, TWay::Up, Black, 553, 1},
      {"ST2, ST5, ST6 end on 3°", &TWndw::RowST, TWay::Up, Black, 726, 1},
      {"ST2 has no 14th tick", &TWndw::RowST, TWay::Up, Black, 750, 1},
      {"ST8 ends just under 5°, on 5°", &TWndw::RowST, TWay::Up, Black, 944, 1},
  };
  ExpectTicks(Canvas, cases);

  // D1 draws 50 ticks: 1 and the 49 values between 1 and 2, which all fall apart here.
  int between = 0;
  // Columns 20 and 316 hold the ticks at 1 and 2, so the range leaves both out. A run longer than
  // 1 is a tick standing on the baseline.
  for (int x = 21; x < 316; ++x)
    between += RunLength(Canvas.Surface, x, Canvas.Window->RowD, TWay::Down, DarkBlue) > 1;
  EXPECT_EQ(between, 49);
}

// Fifty-eight steps of the literal fall about 0.000004 degrees short of 58 sixths. Cutting to a
// whole pixel turns that into a full column, so a step of 1.0 / 6 would fail here.
TEST(StockScalesSteps, TheStepIsTheLiteralNotOneSixth) {
  // At a screen 1440 wide S8's 59th value, 6 + 58 steps of 0.1666666 (just under 15°40'),
  // falls one pixel left of where 15°40' itself would.
  TScaleCanvas canvas(1440);
  canvas.DrawStock();
  const int y0 = canvas.Window->RowS;
  EXPECT_EQ(RunLength(canvas.Surface, 623, y0, TWay::Up, Black), 3);
  EXPECT_EQ(RunLength(canvas.Surface, 624, y0, TWay::Up, Black), 1);
}

// The scales use different pens, so a painted pixel is tested as not white rather than by colour.
TEST_F(StockScalesTest, BaselinesLeaveOutTheirEndPixel) {
  for (int TWndw::*row : {&TWndw::RowL, &TWndw::RowD, &TWndw::RowA, &TWndw::RowK, &TWndw::RowS,
                          &TWndw::RowST, &TWndw::RowT}) {
    const int y = Canvas.Row(row);
    EXPECT_EQ(Canvas.Surface.Pixel(19, y), White) << y;
    EXPECT_NE(Canvas.Surface.Pixel(20, y), White) << y;
    EXPECT_NE(Canvas.Surface.Pixel(1003, y), White) << y;
    EXPECT_EQ(Canvas.Surface.Pixel(1005, y), White) << y;
  }
  // 1004 is painted by the ticks at the right end only, from the baseline row outward.
  EXPECT_EQ(Canvas.Surface.Pixel(1004, Canvas.Window->RowD - 1), White);
  // Ticks on L and D point down, so the row above their baselines stays white at the right end.
  EXPECT_EQ(Canvas.Surface.Pixel(1004, Canvas.Window->RowL - 1), White);
}

// X and Y are the cell's top left corner; each character is 4 pixels wide.
struct TCellCase {
  const char* What;
  int X, Y, Chars, Height;
};

// Label cells show as yellow rectangles when yellow is the background colour.
class StockLabelTest : public ::testing::Test {
 protected:
  StockLabelTest() {
    // The colour must be set before drawing, since the cells are filled as the labels are drawn.
    // The surface itself stays white.
    Canvas.Window->BackColor = YellowColor;
    Canvas.DrawStock();
  }
  // Searches 3 pixels beyond the expected cell on each side, so a cell that is shifted or too
  // large gives a different box. For D7's 2 the area runs from 311 to 321 and from 129 to 147, the
  // far edges excluded.
  TRect CellNear(const TCellCase& c) const {
    return BoundingBox(Canvas.Surface,
                       TRect(c.X - 3, c.Y - 3, c.X + 4 * c.Chars + 3, c.Y + c.Height + 3), Yellow);
  }
  TScaleCanvas Canvas;
};

// A label is centred on its tick without counting a closing degree or minute sign: L's .5 starts
// at 512 - 4 = 508, while 1° starts only 2 left of its tick at 258.
TEST_F(StockLabelTest, LabelCellsStandWhereTheExamplesPutThem) {
  const TCellCase cases[] = {
      {"L .5", 508, 152, 2, 10},       {"D7 2", 314, 132, 1, 12},
      {"D9 1 at 1.1", 58, 130, 1, 10}, {"A3 1 at 10", 510, 24, 1, 12},
      {"K2 1 at 100", 674, 4, 1, 12},  {"ST11 1°", 256, 182, 2, 12},
      {"ST12 40'", 80, 182, 3, 12},    {"ST12 50'", 176, 182, 3, 12},
      {"ST13 1³°", 427, 182, 3, 12},   {"S9 6", 36, 162, 1, 12},
      {"S10 10", 251, 162, 2, 12},     {"T8 10 is wide", 258, 202, 2, 12},
  };
  for (const TCellCase& c : cases)
    EXPECT_EQ(CellNear(c), TRect(c.X, c.Y, c.X + 4 * c.Chars, c.Y + c.Height)) << c.What;
}

// The column of 2³° is worked out for 2.5 degrees: 100 times the angle in radians is 4.363, whose
// logarithm times 984 is cut to 629, giving 20 + 629 - 4 = 645. The same sum for 1.5 degrees gives
// the 427 of 1³°.
TEST_F(StockLabelTest, DegreeAndSuperscriptThreeAreDrawn) {
  // "1°", "1³°" and "2³°": every character cell holds ink.
  const TCellCase cases[] = {
      {"1°", 256, 182, 2, 12},
      {"1³°", 427, 182, 3, 12},
      {"2³°",
       Canvas.Window->LeftMargin +
           int(std::log10(250 * 3.141592653589793 * 0.005555555555555556) * 984) - 4,
       182, 3, 12},
  };
  for (const TCellCase& c : cases) {
    // The character rectangles below mean something only if the cell is in place, so a wrong cell
    // ends the test.
    ASSERT_EQ(CellNear(c), TRect(c.X, c.Y, c.X + 4 * c.Chars, c.Y + c.Height)) << c.What;
    for (int k = 0; k < c.Chars; ++k) {
      const TRect character(c.X + 4 * k, c.Y, c.X + 4 * k + 4, c.Y + 12);
      // A blank character would leave all 48 of its pixels yellow.
      EXPECT_LT(CountPixels(Canvas.Surface, character, Yellow), 4 * 12)
          << c.What << " character " << k << " has no ink";
    }
  }
}

TEST_F(StockLabelTest, LabelsHideTheTicksDrawnBeforeThemOnly) {
  struct TCase {
    const char* What;
    int X, Y;
    uint32 Pen;
    bool Shows;
  };
  // Each Y is the cell row nearest the baseline, where tick and label overlap: 152 is the top row
  // of L's labels, 35 and 15 the bottom rows of A's and K's. Row 151 lies just outside L's cell.
  const TCase cases[] = {
      {"L3 tick under its own label", 512, 152, DarkGreen, false},
      {"L3 tick above the cell", 512, 151, DarkGreen, true},
      {"A3 hides A1's tick at 100", 1004, 35, DarkBlue, false},
      {"A8 redraws 10 over A3's label", 512, 35, DarkBlue, true},
      {"K2 hides K1's tick at 100", 676, 15, DarkGreen, false},
      {"K7 paints over K5's label at 10", 348, 15, DarkGreen, true},
      {"K12 hides K11's tick at 2", 118, 15, DarkGreen, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Canvas.Surface.Pixel(c.X, c.Y) == c.Pen, c.Shows) << c.What;
}

TEST(StockScalesTrig, SwitchedOffTheAngleScalesLeaveNoPixelAndChangeNothingElse) {
  TScaleCanvas on, off;
  // The switch is set before either canvas is drawn, as it acts during drawing.
  off.Window->TrigShown = false;
  on.DrawStock();
  off.DrawStock();

  // This is row 162, directly below L's labels, which fill rows 152 to 161.
  const int firstAngleRow = on.Window->RowS - 19; // S's labels
  for (int y = 0; y < firstAngleRow; ++y)
    for (int x = 0; x < 1024; ++x)
      ASSERT_EQ(off.Surface.Pixel(x, y), on.Surface.Pixel(x, y)) << x << "," << y;
  // This count must come before the pen check below, which draws into row 239 of the same surface.
  EXPECT_EQ(CountPixels(off.Surface, TRect(0, firstAngleRow, 1024, 240), White),
            1024 * (240 - firstAngleRow));
  // A baseline alone has 984 pixels, so more than that proves that ticks or labels were drawn too.
  for (int TWndw::*row : {&TWndw::RowS, &TWndw::RowST, &TWndw::RowT})
    EXPECT_GT(CountPixels(on.Surface, TRect(0, on.Row(row) - 19, 1024, on.Row(row) + 1), Black),
              984);

  // Either way the surface is left with its own black pen and the 12 × 4 label font.
  for (TScaleCanvas* c : {&on, &off}) {
    EXPECT_EQ(c->Dc.GetTextExtent("45").x, 8);
    EXPECT_EQ(c->Dc.GetTextExtent("45").y, 12);
    MoveToEx(c->Dc, 0, 239, nullptr);
    LineTo(c->Dc, 5, 239);
    EXPECT_EQ(c->Surface.Pixel(2, 239), Black);
  }
}

} // namespace
