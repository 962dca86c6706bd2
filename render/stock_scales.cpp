// SPDX-License-Identifier: MIT
// The stock scales: L and D below the strip, A and K above it, and the angle scales S, ST
// and T under L while they are shown.
#include "app/wndw.h"
#include "render/drawing_rules.h"

namespace {

using namespace ScaleSteps;

// The routine's pens and fonts.
constexpr int GreenPen = 0, BluePen = 1;
constexpr int LabelFont1 = 0, LabelFont2 = 1, LabelFont3 = 2, LabelFont4 = 3;

using enum TLabelGroup;

// L: the mantissa, 0 to 1, placed in integers. Row RowL, ticks down.
constexpr TStep StepsL[] = {
    Baseline(),                                             // L0
    LinearTickRun(100, 101, 5),                             // L1: i = 0 ... 100
    NewFont(LabelFont1, 10),                                // L2
    BackgroundColor(),                                      // L2
    LinearTickAndLabelRun(10, 11, 9, {Decimals, 0}, -4, 7), // L3: ".0" ... ".9", ".0"
};

// D: one decade, 1 to 10. Row RowD, ticks down.
constexpr TStep StepsD[] = {
    Baseline(),                                      // D0
    TickRun(1, 0.02, 50, 3),                         // D1: last 1.98
    TickRun(2, 0.05, 61, 3),                         // D2: last just below 5
    TickRun(1, 0.1, 90, 5),                          // D3: last just below 9.9
    TickRun(1, 0.5, 19, 7),                          // D4: last 10
    TickRun(1, 1, 10, 9),                            // D5: last 10
    NewFont(LabelFont2, 12),                         // D6
    BackgroundColor(),                               // D6
    LabelRun(Whole(1, 1), 10, {Digits, 0}, -2, 9),   // D7: u = i + 1, "1" ... "9", "1"
    NewFont(LabelFont3, 10),                         // D8
    LabelRun(Real(0.1, 1.1), 9, {Digits, 0}, -2, 7), // D9: u = i × 0.1 + 1.1, "1" ... "9"
};

// A: two decades, 1 to 100. Row RowA, ticks up.
constexpr TStep StepsA[] = {
    Baseline(),                                        // A0
    TickRun(10, 10, 10, 9),                            // A1: last 100
    NewFont(LabelFont4, 12),                           // A2
    BackgroundColor(),                                 // A2
    LabelRun(Whole(10, 10), 10, {Digits, 0}, -2, -19), // A3: u = 10 × i + 10, "1" ... "9", "1"
    TickRun(60, 2, 21, 5),                             // A4: last 100
    TickRun(10, 1, 51, 5),                             // A5: last 60
    TickRun(10, 5, 11, 7),                             // A6: last 60
    TickRun(10, 0.5, 41, 3),                           // A7: last 30
    TickRun(1, 1, 10, 9),                              // A8: last 10
    LabelRun(Whole(1, 1), 9, {Digits, 0}, -2, -19),    // A9: u = i + 1, "1" ... "9"
    TickRun(6, 0.2, 20, 5),                            // A10: last just below 9.8
    TickRun(1, 0.1, 51, 5),                            // A11: last just below 6
    TickRun(1, 0.5, 11, 7),                            // A12: last 6
    TickRun(1, 0.05, 41, 3),                           // A13: last just below 3
};

// K: three decades, 1 to 1000. Row RowK, ticks up.
constexpr TStep StepsK[] = {
    Baseline(),                                          // K0
    TickRun(100, 100, 10, 9),                            // K1: last 1000
    LabelRun(Whole(100, 100), 10, {Digits, 0}, -2, -19), // K2: u = 100 × i + 100
    TickRun(100, 50, 18, 7),                             // K3: last 950
    TickRun(100, 10, 30, 5),                             // K4: last 390
    LabelRun(Whole(10, 10), 9, {Digits, 0}, -2, -19),    // K5: u = 10 × i + 10
    TickRun(100, 5, 20, 3),                              // K6: last 195
    TickRun(10, 10, 9, 9),                               // K7: last 90
    TickRun(10, 5, 18, 7),                               // K8: last 95
    TickRun(10, 1, 30, 5),                               // K9: last 39
    TickRun(10, 0.5, 19, 3),                             // K10: last 19
    TickRun(1, 1, 9, 9),                                 // K11: last 9
    LabelRun(Whole(1, 1), 9, {Digits, 0}, -2, -19),      // K12: u = i + 1
    TickRun(1, 0.5, 18, 7),                              // K13: last 9.5
    TickRun(1, 0.1, 30, 5),                              // K14: last just above 3.9
    TickRun(1, 0.05, 19, 3),                             // K15: last just above 1.9
};

// S: sines, 6° to 90°. Row RowS, ticks up.
constexpr TStep StepsS[] = {
    Baseline(),                                        // S0
    WholeTickRun(10, 10, 9, 9),                        // S1: 10 ... 90
    WholeTickRun(6, 1, 4, 9),                          // S2: 6 ... 9
    WholeTickRun(6, 1, 35, 7),                         // S3: 6 ... 40
    WholeTickRun(41, 1, 29, 5),                        // S4: 41 ... 69
    WholeTickRun(72, 2, 4, 5),                         // S5: 72 ... 78
    WholeTickRun(15, 5, 11, 9),                        // S6: 15 ... 65
    TickRun(6, 0.5, 68, 5),                            // S7: last 39.5
    TickRun(6, 0.1666666, 85, 3),                      // S8: last just under 20
    LabelRun(Whole(1, 6), 4, {Digits, 10}, -2, -19),   // S9: d = i + 6, "6" ... "9"
    LabelRun(Whole(5, 10), 7, {Numbers, 1}, -4, -19),  // S10: d = 5 × i + 10, "10" ... "40"
    LabelRun(Whole(10, 50), 4, {Numbers, 8}, -4, -19), // S11: d = 10 × i + 50, "50" ... "80"
};

// ST: small angles, 35' to about 5°40'. Row RowST, ticks up.
constexpr TStep StepsST[] = {
    Baseline(),                                                         // ST0
    TickRun(1, 1, 5, 9),                                                // ST1: last 5
    TickRun(1, 0.16666666, 13, 7),                                      // ST2: last just under 3
    TickRun(0.58333333, 0.0833333, 18, 5),                              // ST3: last just under 2
    TickRun(0.58333333, 0.01666666, 86, 3),                             // ST4: last just under 2
    TickRun(2, 0.166666666, 7, 5),                                      // ST5: last just under 3
    TickRun(2, 0.033333333, 31, 3),                                     // ST6: last just under 3
    TickRun(3, 0.3333333, 9, 5),                                        // ST7: last under 5 2/3
    TickRun(3, 0.066666666, 31, 3),                                     // ST8: last just under 5
    TickRun(5, 0.16666666, 5, 5),                                       // ST9: last under 5 2/3
    TickRun(5, 0.0833333, 9, 3),                                        // ST10: last under 5 2/3
    LabelRun(Whole(1, 1), 5, {Degrees, 0}, -2, -19),                    // ST11: d = i + 1
    LabelRun(Real(0.1666666666, 0.66666666), 2, {Minutes, 0}, -4, -19), // ST12: 40', 50'
    LabelRun(Real(1, 1.5), 2, {HalfDegrees, 0}, -4, -19),               // ST13: d = i + 1.5
};

// T: tangents, 6° to 45°. Row RowT, ticks up.
constexpr TStep StepsT[] = {
    Baseline(),                                              // T0
    WholeTickRun(6, 1, 25, 9),                               // T1: 6 ... 30
    WholeTickRun(35, 5, 3, 9),                               // T2: 35 ... 45
    TickRun(6, 0.5, 29, 7),                                  // T3: last 20
    WholeTickRun(30, 1, 15, 7),                              // T4: 30 ... 44
    TickRun(6, 0.1666666, 85, 5),                            // T5: last just under 20
    TickRun(20, 0.333333, 75, 5),                            // T6: last under 44 2/3
    TickRun(6, 0.0833333, 73, 3),                            // T7: last just under 12
    LabelRun(Whole(1, 6), 9, {Numbers, 12}, -2, -19, 4, -4), // T8: d = i + 6, "6" ... "14"
    LabelRun(Whole(5, 15), 7, {Numbers, 21}, -4, -19),       // T9: d = 5 × i + 15, "15" ... "45"
};

constexpr double OneThird = 0.3333333333333333;

const TScale ScaleL{&TWndw::RowL,       TScaleFunction::Log,  1,
                    TScaleOrigin::Left, TTickDirection::Down, StepsL};
const TScale ScaleD{&TWndw::RowD,       TScaleFunction::Log,  1,
                    TScaleOrigin::Left, TTickDirection::Down, StepsD};
const TScale ScaleA{&TWndw::RowA,       TScaleFunction::Log, 0.5,
                    TScaleOrigin::Left, TTickDirection::Up,  StepsA};
const TScale ScaleK{&TWndw::RowK,       TScaleFunction::Log, OneThird,
                    TScaleOrigin::Left, TTickDirection::Up,  StepsK};
const TScale ScaleS{&TWndw::RowS,       TScaleFunction::Sine, 1,
                    TScaleOrigin::Left, TTickDirection::Up,   StepsS};
const TScale ScaleST{&TWndw::RowST,      TScaleFunction::SmallAngle, 1,
                     TScaleOrigin::Left, TTickDirection::Up,         StepsST};
const TScale ScaleT{&TWndw::RowT,       TScaleFunction::Tangent, 1,
                    TScaleOrigin::Left, TTickDirection::Up,      StepsT};

} // namespace

void TWndw::DrawStockScales(TDC& dc, bool, TRect&) {
  TDrawingObjects objects;
  objects.NewPen(GreenPen, TColor(PALETTEINDEX(2)));
  dc.SelectObject(objects.Pen(GreenPen));
  DrawScale(dc, *this, objects, ScaleL, LeftMargin);

  objects.NewPen(BluePen, TColor(PALETTEINDEX(4)));
  dc.SelectObject(objects.Pen(BluePen));
  DrawScale(dc, *this, objects, ScaleD, LeftMargin);
  DrawScale(dc, *this, objects, ScaleA, LeftMargin);

  dc.SelectObject(objects.Pen(GreenPen));
  DrawScale(dc, *this, objects, ScaleK, LeftMargin);

  // The surface's own pen again: the angle scales are black.
  dc.RestorePen();
  if (TrigShown) {
    DrawScale(dc, *this, objects, ScaleS, LeftMargin);
    DrawScale(dc, *this, objects, ScaleST, LeftMargin);
    DrawScale(dc, *this, objects, ScaleT, LeftMargin);
  }
  dc.RestorePen();
}
