// SPDX-License-Identifier: MIT
// The strip scales: B along the strip's top edge, BI below it, CI above the bottom edge and
// C along it, drawn at the strip's offset, then the strip index line.
#include "app/wndw.h"
#include "render/drawing_rules.h"

namespace {

using namespace ScaleSteps;

// The routine's pens and fonts.
constexpr int MagentaPen1 = 0, RedPen = 1, MagentaPen2 = 2;
constexpr int FontS1 = 0, FontS2 = 1, FontS3 = 2, FontS4 = 3, FontS5 = 4;

using enum TLabelGroup;

// C: one decade, 1 to 10, from the left index. Row RowC, ticks up.
constexpr TStep StepsC[] = {
    Baseline(),                                        // C0
    TickRun(1, 0.02, 50, 3),                           // C1: last 1.98
    TickRun(2, 0.05, 61, 3),                           // C2: last just below 5
    TickRun(1, 0.1, 90, 5),                            // C3: last just below 9.9
    TickRun(1, 0.5, 19, 7),                            // C4: last 10
    TickRun(1, 1, 10, 9),                              // C5: last 10
    NewFont(FontS1, 12),                               // C6
    LabelRun(Whole(1, 2), 8, {Digits, 1}, -2, -18),    // C7: u = i + 2, "2" ... "9"
    NewFont(FontS2, 10),                               // C8
    LabelRun(Real(0.1, 1.1), 9, {Digits, 0}, -2, -15), // C9: u = i × 0.1 + 1.1, "1" ... "9"
    RestorePen(),                                      // C10
};

// CI: C mirrored, from the right index. Row RowCI, ticks up.
constexpr TStep StepsCI[] = {
    Baseline(),                                            // CI0
    TickRun(1, 0.02, 50, 3),                               // CI1: last 1.98
    TickRun(2, 0.05, 61, 3),                               // CI2: last just below 5
    TickRun(1, 0.1, 90, 5),                                // CI3: last just below 9.9
    TickRun(1, 0.5, 19, 7),                                // CI4: last 10
    TickRun(1, 1, 10, 9),                                  // CI5: last 10
    NewFont(FontS3, 12),                                   // CI6
    LabelRun(Whole(1, 2), 8, {Digits, 1}, -2, -18),        // CI7: u = i + 2, "2" ... "9"
    NewFont(FontS4, 10),                                   // CI8
    LabelRun(RealNext(0.1, 1.1), 8, {Digits, 1}, -2, -15), // CI9: u = (i + 1) × 0.1 + 1.1
    RestorePen(),                                          // CI10
};

// BI: two decades, 1 to 100, mirrored from the right index. Row RowBI, ticks down.
constexpr TStep StepsBI[] = {
    Baseline(),                                     // BI0
    TickRun(10, 10, 10, 9),                         // BI1: last 100
    SelectFont(FontS3),                             // BI2
    LabelRun(Whole(10, 20), 8, {Digits, 1}, -2, 8), // BI3: u = 10 × i + 20, "2" ... "9"
    TickRun(60, 2, 21, 5),                          // BI4: last 100
    TickRun(10, 1, 51, 5),                          // BI5: last 60
    TickRun(10, 5, 11, 7),                          // BI6: last 60
    TickRun(10, 0.5, 41, 3),                        // BI7: last 30
    TickRun(1, 1, 10, 9),                           // BI8: last 10
    LabelRun(Whole(1, 2), 9, {Digits, 1}, -2, 8),   // BI9: u = i + 2, "2" ... "9", "1"
    TickRun(6, 0.2, 20, 5),                         // BI10: last just below 9.8
    TickRun(1, 0.1, 51, 5),                         // BI11: last just below 6
    TickRun(1, 0.5, 11, 7),                         // BI12: last 6
    TickRun(1, 0.05, 41, 3),                        // BI13: last just below 3
    RestorePen(),                                   // BI14
};

// B: BI's steps B0 ... B14 from the left index. Row RowB, ticks down. One step differs: B2
// makes font S5, in which B3 and B9 draw.
constexpr auto StepsB = WithStep(StepsBI, 2, NewFont(FontS5, 12));

const TScale ScaleC{&TWndw::RowC,       TScaleFunction::Log, 1,
                    TScaleOrigin::Left, TTickDirection::Up,  StepsC};
const TScale ScaleCI{&TWndw::RowCI,       TScaleFunction::Log, 1,
                     TScaleOrigin::Right, TTickDirection::Up,  StepsCI};
const TScale ScaleBI{&TWndw::RowBI,       TScaleFunction::Log,  0.5,
                     TScaleOrigin::Right, TTickDirection::Down, StepsBI};
const TScale ScaleB{&TWndw::RowB,       TScaleFunction::Log,  0.5,
                    TScaleOrigin::Left, TTickDirection::Down, StepsB};

} // namespace

void TWndw::DrawStripScales(TDC& dc, int stripOffset) {
  const int stripLeft = LeftMargin + stripOffset;
  TDrawingObjects objects;

  objects.NewPen(MagentaPen1, TColor(PALETTEINDEX(5)));
  dc.SetBkColor(BackColor);
  dc.SelectObject(objects.Pen(MagentaPen1));
  DrawScale(dc, *this, objects, ScaleC, stripLeft);

  objects.NewPen(RedPen, TColor(PALETTEINDEX(13)));
  dc.SetBkColor(BackColor);
  dc.SelectObject(objects.Pen(RedPen));
  DrawScale(dc, *this, objects, ScaleCI, stripLeft);

  dc.SetBkColor(BackColor);
  dc.SelectObject(objects.Pen(RedPen));
  DrawScale(dc, *this, objects, ScaleBI, stripLeft);

  objects.NewPen(MagentaPen2, TColor(PALETTEINDEX(5)));
  dc.SetBkColor(BackColor);
  dc.SelectObject(objects.Pen(MagentaPen2));
  DrawScale(dc, *this, objects, ScaleB, stripLeft);

  DrawStripIndex(dc);
}
