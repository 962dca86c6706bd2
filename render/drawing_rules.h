// SPDX-License-Identifier: MIT
// The rules every scale of the rule is drawn by: where a value lies, the baseline, ticks,
// tick runs and label runs. Each scale is a constant table of steps, drawn in order by
// DrawScale; the pens and fonts the steps use belong to the routine that draws the scales.
#pragma once

#include "platform/dc.h"
#include "rule/labels.h"

#include <array>
#include <climits>
#include <cstddef>
#include <optional>
#include <span>

using namespace vx;

class TWndw;

// The function that turns a value into a fraction of the scale length.
enum class TScaleFunction {
  Log,        // log10(v)
  Sine,       // log10(sin(θ) × 10), v in degrees
  SmallAngle, // log10(100 × v × π × 1/180), v in degrees
  Tangent,    // log10(tan(θ) × 10), v in degrees
};

// The end of the scale its values count from.
enum class TScaleOrigin {
  Left,  // values grow to the right of the left end: the stock, C and B
  Right, // values grow to the left of the right end: CI and BI
};

enum class TTickDirection { Up, Down };

// An angle in degrees as radians: d × π × 1/180, multiplied in that order.
double Radians(double degrees);

// Where the values of one scale lie on the screen.
struct TScalePosition {
  int Left;   // x of the scale's left end
  int Length; // pixels from the left end to the right end
  TScaleFunction Function;
  double Factor; // c: one over the decades the scale spans (1, 0.5, 0.3333333333333333)
  TScaleOrigin Origin;

  // P(v): the origin plus (or, from the right end, minus) trunc(g(v) × Length × Factor).
  int At(double v) const;
  // L's positions, in integers: Left + (i × Length) div q.
  int AtLinear(int i, int q) const;
};

// How a label run computes the value of its label i.
struct TLabelValue {
  enum TKind {
    Whole,    // a × i + b in integers, then converted
    Real,     // i × a + b in double precision
    RealNext, // (i + 1) × a + b in double precision
  };
  TKind Kind = Whole;
  int WholeScale = 0;
  int WholeOffset = 0;
  double RealScale = 0;
  double RealOffset = 0;

  double Of(int i) const;
};

constexpr TLabelValue Whole(int a, int b) {
  return {TLabelValue::Whole, a, b, 0, 0};
}
constexpr TLabelValue Real(double a, double b) {
  return {TLabelValue::Real, 0, 0, a, b};
}
constexpr TLabelValue RealNext(double a, double b) {
  return {TLabelValue::RealNext, 0, 0, a, b};
}

// The label texts of a run: entries of one group of the labels table from a position on.
struct TTexts {
  TLabelGroup Group = {};
  int First = 0;
};

enum class TStepKind {
  Baseline,              // from the left end to the right end, the end pixel left out
  TickRun,               // values First, First + Step, ... by repeated double addition
  WholeTickRun,          // whole values WholeFirst, WholeFirst + WholeStep, ... counted exactly
  LinearTickRun,         // L: i = 0 ... Count - 1 placed at AtLinear(i, Divisor)
  LinearTickAndLabelRun, // the same, each tick followed by its label
  LabelRun,              // labels at P(Value.Of(i)), i = 0 ... Count - 1
  NewFont,               // create the font of slot Font and select it
  SelectFont,            // select the font of slot Font again
  BackgroundColor,       // the text cells are filled with the window's background colour
  RestorePen,            // reselect the pen the surface had before the first pen was selected
};

struct TStep {
  TStepKind Kind = TStepKind::Baseline;
  double First = 0;
  double Step = 0;
  int WholeFirst = 0;
  int WholeStep = 0;
  int Divisor = 0;
  int Count = 0;
  int Length = 0; // of every tick of the run
  TLabelValue Value = {};
  TTexts Texts = {};
  int Dx = 0; // a label's cell stands at (P(u) + Dx, row + Dy)
  int Dy = 0;
  int WideFrom = INT_MAX; // labels from this index on stand at P(u) + WideDx instead
  int WideDx = 0;
  int Font = 0;   // slot of the routine's fonts
  int Height = 0; // of a new font; every label font is 4 pixels wide
};

// The rows of a scale table, written as the steps read.
namespace ScaleSteps {

constexpr TStep Baseline() {
  return {.Kind = TStepKind::Baseline};
}
constexpr TStep TickRun(double first, double step, int count, int length) {
  return {
      .Kind = TStepKind::TickRun, .First = first, .Step = step, .Count = count, .Length = length};
}
constexpr TStep WholeTickRun(int first, int step, int count, int length) {
  return {.Kind = TStepKind::WholeTickRun,
          .WholeFirst = first,
          .WholeStep = step,
          .Count = count,
          .Length = length};
}
constexpr TStep LinearTickRun(int q, int count, int length) {
  return {.Kind = TStepKind::LinearTickRun, .Divisor = q, .Count = count, .Length = length};
}
constexpr TStep LinearTickAndLabelRun(int q, int count, int length, TTexts texts, int dx, int dy) {
  return {.Kind = TStepKind::LinearTickAndLabelRun,
          .Divisor = q,
          .Count = count,
          .Length = length,
          .Texts = texts,
          .Dx = dx,
          .Dy = dy};
}
constexpr TStep LabelRun(TLabelValue value, int count, TTexts texts, int dx, int dy) {
  return {.Kind = TStepKind::LabelRun,
          .Count = count,
          .Value = value,
          .Texts = texts,
          .Dx = dx,
          .Dy = dy};
}
// A label run whose labels from index wideFrom on are wider and stand wideDx from their value.
constexpr TStep LabelRun(TLabelValue value, int count, TTexts texts, int dx, int dy, int wideFrom,
                         int wideDx) {
  TStep step = LabelRun(value, count, texts, dx, dy);
  step.WideFrom = wideFrom;
  step.WideDx = wideDx;
  return step;
}
constexpr TStep NewFont(int slot, int height) {
  return {.Kind = TStepKind::NewFont, .Font = slot, .Height = height};
}
constexpr TStep SelectFont(int slot) {
  return {.Kind = TStepKind::SelectFont, .Font = slot};
}
constexpr TStep BackgroundColor() {
  return {.Kind = TStepKind::BackgroundColor};
}
constexpr TStep RestorePen() {
  return {.Kind = TStepKind::RestorePen};
}

// The steps of a table with the one at index replaced: a scale that differs from another in
// one step only.
template <std::size_t N>
constexpr std::array<TStep, N> WithStep(const TStep (&steps)[N], std::size_t index, TStep step) {
  std::array<TStep, N> result;
  for (std::size_t i = 0; i < N; ++i) result[i] = i == index ? step : steps[i];
  return result;
}

} // namespace ScaleSteps

// A scale: its row, how it places its values, which way its ticks point, and its steps.
struct TScale {
  int TWndw::*Row;
  TScaleFunction Function;
  double Factor;
  TScaleOrigin Origin;
  TTickDirection Ticks;
  std::span<const TStep> Steps;
};

// The pens and fonts of one drawing routine, by slot: each made at the step that makes it,
// all released when the routine ends. A released object that the surface still has selected
// stays in use there.
class TDrawingObjects {
 public:
  static constexpr int PenSlots = 3;
  static constexpr int FontSlots = 5;

  void NewPen(int slot, TColor color) { Pens[slot].emplace(color, 1, 0); }
  const TPen& Pen(int slot) const { return *Pens[slot]; }
  // A label font: the given height, 4 pixels wide, normal weight, the default character set.
  void NewFont(int slot, int height);
  const TFont& Font(int slot) const { return *Fonts[slot]; }

 private:
  std::optional<TPen> Pens[PenSlots];
  std::optional<TFont> Fonts[FontSlots];
};

// Draws the steps of a scale in order, its left end at x = left and its row from the window.
void DrawScale(TDC& dc, const TWndw& window, TDrawingObjects& objects, const TScale& scale,
               int left);
