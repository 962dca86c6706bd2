// SPDX-License-Identifier: MIT
// Every tick of every scale at several screen widths, against a model of the rule built here
// from what each scale carries: which values get a tick of which length, and where the labels
// stand. The model places nominal values in long double; the drawing accumulates its steps in
// double, so a value whose exact place lies on or within a thousandth of a pixel of a pixel
// edge may fall on either side of it.
#include "support/scale_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace canvas;
using Real = long double;

constexpr Real Pi = 3.14159265358979323846264338327950288L;
constexpr Real EdgeZone = 1e-3L;

// Values a, a + s, ... up to b, in exact steps: numerators n / denominator.
std::vector<Real> Every(int from, int to, int by, int denominator) {
  std::vector<Real> values;
  for (int n = from; n <= to; n += by) values.push_back(Real(n) / denominator);
  return values;
}
// Values a + k × s for the step literal s, while they do not exceed `last`.
std::vector<Real> Stepping(Real first, Real step, Real last) {
  std::vector<Real> values;
  for (int k = 0; first + k * step <= last; ++k) values.push_back(first + k * step);
  return values;
}
std::vector<Real> Minutes(int from, int to, int by) {
  return Every(from, to, by, 60);
}

struct TFamily {
  std::vector<Real> Values;
  int Length;
};

struct TLabelModel {
  std::vector<Real> Values;
  int Dx, Dy, Chars, Height;
};

// A scale as the model sees it: where a value lies (as an exact pixel place from the scale's
// origin), its ticks and its labels.
struct TModelScale {
  std::string Name;
  int TWndw::*Row;
  TWay Way;
  uint32 Pen;
  bool Strip;
  bool Mirrored;
  std::function<Real(Real value, int length)> Place;
  std::vector<TFamily> Ticks;
  std::vector<TLabelModel> Labels;
};

Real Log(Real v, int length, Real decades) {
  return std::log10(v) * length / decades;
}

std::vector<TFamily> OneDecadeTicks() { // D, C and CI
  return {
      {Every(50, 100, 1, 50), 3}, {Every(40, 100, 1, 20), 3}, {Every(10, 99, 1, 10), 5},
      {Every(2, 20, 1, 2), 7},    {Every(1, 10, 1, 1), 9},
  };
}

std::vector<TFamily> TwoDecadeTicks() { // A, B and BI
  return {
      {Every(20, 60, 1, 20), 3},  {Every(10, 60, 1, 10), 5}, {Every(30, 49, 1, 5), 5},
      {Every(2, 12, 1, 2), 7},    {Every(1, 10, 1, 1), 9},   {Every(20, 60, 1, 2), 3},
      {Every(10, 60, 1, 1), 5},   {Every(60, 100, 2, 1), 5}, {Every(10, 60, 5, 1), 7},
      {Every(10, 100, 10, 1), 9},
  };
}

std::vector<TModelScale> Model() {
  auto log1 = [](Real v, int n) { return Log(v, n, 1); };
  auto log2 = [](Real v, int n) { return Log(v, n, 2); };
  auto log3 = [](Real v, int n) { return Log(v, n, 3); };
  auto rad = [](Real d) { return d * Pi / 180; };
  auto sine = [rad](Real d, int n) { return std::log10(std::sin(rad(d)) * 10) * n; };
  auto small = [rad](Real d, int n) { return std::log10(100 * rad(d)) * n; };
  auto tangent = [rad](Real d, int n) { return std::log10(std::tan(rad(d)) * 10) * n; };

  const std::vector<Real> tenths19 = Every(11, 19, 1, 10);
  const std::vector<Real> tenths29 = Every(12, 19, 1, 10);
  std::vector<TModelScale> scales;
  scales.push_back({"L", &TWndw::RowL, TWay::Down, DarkGreen, false, false, nullptr, {}, {}});
  scales.push_back({"D",
                    &TWndw::RowD,
                    TWay::Down,
                    DarkBlue,
                    false,
                    false,
                    log1,
                    OneDecadeTicks(),
                    {{Every(1, 10, 1, 1), -2, 9, 1, 12}, {tenths19, -2, 7, 1, 10}}});
  scales.push_back(
      {"A",
       &TWndw::RowA,
       TWay::Up,
       DarkBlue,
       false,
       false,
       log2,
       TwoDecadeTicks(),
       {{Every(1, 9, 1, 1), -2, -19, 1, 12}, {Every(10, 100, 10, 1), -2, -19, 1, 12}}});
  scales.push_back({"K",
                    &TWndw::RowK,
                    TWay::Up,
                    DarkGreen,
                    false,
                    false,
                    log3,
                    {
                        {Every(20, 38, 1, 20), 3},
                        {Every(10, 39, 1, 10), 5},
                        {Every(2, 19, 1, 2), 7},
                        {Every(1, 9, 1, 1), 9},
                        {Every(20, 38, 1, 2), 3},
                        {Every(10, 39, 1, 1), 5},
                        {Every(10, 95, 5, 1), 7},
                        {Every(10, 90, 10, 1), 9},
                        {Every(100, 195, 5, 1), 3},
                        {Every(100, 390, 10, 1), 5},
                        {Every(100, 950, 50, 1), 7},
                        {Every(100, 1000, 100, 1), 9},
                    },
                    {{Every(1, 9, 1, 1), -2, -19, 1, 12},
                     {Every(10, 90, 10, 1), -2, -19, 1, 12},
                     {Every(100, 1000, 100, 1), -2, -19, 1, 12}}});
  scales.push_back({"S",
                    &TWndw::RowS,
                    TWay::Up,
                    Black,
                    false,
                    false,
                    sine,
                    {
                        {Every(6, 9, 1, 1), 9},
                        {Every(15, 65, 5, 1), 9},
                        {Every(10, 90, 10, 1), 9},
                        {Every(6, 40, 1, 1), 7},
                        {Every(41, 69, 1, 1), 5},
                        {Every(72, 78, 2, 1), 5},
                        {Every(12, 79, 1, 2), 5},
                        {Stepping(6, 0.1666666L, 20), 3},
                    },
                    {{Every(6, 9, 1, 1), -2, -19, 1, 12},
                     {Every(10, 40, 5, 1), -4, -19, 2, 12},
                     {Every(50, 80, 10, 1), -4, -19, 2, 12}}});
  scales.push_back({"ST",
                    &TWndw::RowST,
                    TWay::Up,
                    Black,
                    false,
                    false,
                    small,
                    {
                        {Every(1, 5, 1, 1), 9},
                        {Minutes(60, 180, 10), 7},
                        {Minutes(35, 120, 5), 5},
                        {Minutes(120, 180, 10), 5},
                        {Minutes(180, 340, 20), 5},
                        {Minutes(300, 340, 10), 5},
                        {Minutes(35, 120, 1), 3},
                        {Minutes(120, 180, 2), 3},
                        {Minutes(180, 300, 4), 3},
                        {Minutes(300, 340, 5), 3},
                    },
                    {{{1}, -2, -19, 2, 12},
                     {Every(2, 5, 1, 1), -2, -19, 1, 12},
                     {Minutes(40, 50, 10), -4, -19, 3, 12},
                     {{1.5L, 2.5L}, -4, -19, 3, 12}}});
  scales.push_back({"T",
                    &TWndw::RowT,
                    TWay::Up,
                    Black,
                    false,
                    false,
                    tangent,
                    {
                        {Every(6, 30, 1, 1), 9},
                        {Every(35, 45, 5, 1), 9},
                        {Every(12, 40, 1, 2), 7},
                        {Every(30, 44, 1, 1), 7},
                        {Stepping(6, 0.1666666L, 20), 5},
                        {Stepping(20, 0.333333L, 44 + Real(40) / 60), 5},
                        {Stepping(6, 0.0833333L, 12), 3},
                    },
                    {{Every(6, 9, 1, 1), -2, -19, 1, 12},
                     {Every(10, 14, 1, 1), -4, -19, 2, 12},
                     {Every(15, 45, 5, 1), -4, -19, 2, 12}}});
  scales.push_back({"C",
                    &TWndw::RowC,
                    TWay::Up,
                    DarkMagenta,
                    true,
                    false,
                    log1,
                    OneDecadeTicks(),
                    {{Every(2, 9, 1, 1), -2, -18, 1, 12}, {tenths19, -2, -15, 1, 10}}});
  scales.push_back({"CI",
                    &TWndw::RowCI,
                    TWay::Up,
                    Red,
                    true,
                    true,
                    log1,
                    OneDecadeTicks(),
                    {{Every(2, 9, 1, 1), -2, -18, 1, 12}, {tenths29, -2, -15, 1, 10}}});
  const std::vector<TLabelModel> twoDecadeLabels = {{Every(20, 90, 10, 1), -2, 8, 1, 12},
                                                    {Every(2, 10, 1, 1), -2, 8, 1, 12}};
  scales.push_back(
      {"BI", &TWndw::RowBI, TWay::Down, Red, true, true, log2, TwoDecadeTicks(), twoDecadeLabels});
  scales.push_back({"B", &TWndw::RowB, TWay::Down, DarkMagenta, true, false, log2, TwoDecadeTicks(),
                    twoDecadeLabels});
  return scales;
}

// The columns a tick or label may stand in: one, or two where its exact place lies at a
// pixel edge.
struct TColumns {
  int First, Last;
};

class TScaleCheck {
 public:
  TScaleCheck(const TModelScale& scale, const TScaleCanvas& canvas, int left)
      : Scale(scale), Surface(canvas.Surface), Left(left), Length(canvas.Window->ScaleLength),
        Y0(canvas.Row(scale.Row)) {}

  TColumns ColumnsOf(Real value) const {
    const Real place = Scale.Place(value, Length);
    const Real whole = std::floor(place), fraction = place - whole;
    int lo = int(whole), hi = int(whole);
    if (fraction < EdgeZone) lo -= 1;
    if (fraction > 1 - EdgeZone) hi += 1;
    if (!Scale.Mirrored) return {Left + lo, Left + hi};
    return {Left + Length - hi, Left + Length - lo};
  }

  // Expected longest tick per column, with the columns under label cells marked.
  void Build() {
    if (!Scale.Place) { // L: placed in integers
      for (int i = 0; i <= 10; ++i) {
        const int x = Left + i * Length / 10;
        Cells.push_back({x - 4, Y0 + 7, x + 4, Y0 + 17});
      }
      for (int i = 0; i <= 100; ++i) Expect({Left + i * Length / 100, Left + i * Length / 100}, 5);
      for (int i = 0; i <= 10; ++i) Expect({Left + i * Length / 10, Left + i * Length / 10}, 9);
      return;
    }
    for (const TLabelModel& label : Scale.Labels)
      for (Real v : label.Values) {
        const TColumns at = ColumnsOf(v);
        Cells.push_back({at.First + label.Dx, Y0 + label.Dy, at.Last + label.Dx + 4 * label.Chars,
                         Y0 + label.Dy + label.Height});
      }
    for (const TFamily& family : Scale.Ticks)
      for (Real v : family.Values) Expect(ColumnsOf(v), family.Length);
  }

  // Compares every column of the scale that lies on the surface.
  void Compare(const std::string& where) const {
    const int first = std::max(Left - 1, 0);
    const int last = std::min(Left + Length + 1, Surface.Width() - 1);
    int compared = 0;
    for (int x = first; x <= last; ++x) {
      const int measured = RunLength(Surface, x, Y0, Scale.Way, Scale.Pen);
      int expected = x >= Left && x < Left + Length ? 1 : 0;
      if (auto found = Longest.find(x); found != Longest.end()) expected = found->second;
      // A label drawn after a tick hides the tick's pixels under its cell.
      const int open = OpenPixels(x);
      if (open < expected) {
        EXPECT_TRUE(measured >= open && measured <= expected)
            << Scale.Name << " " << where << " x " << x << ": " << measured << " pixels, "
            << expected << " or down to " << open << " under a label";
      } else {
        EXPECT_EQ(measured, expected) << Scale.Name << " " << where << " x " << x;
      }
      ++compared;
    }
    EXPECT_GT(compared, 0) << Scale.Name << " " << where;
  }

 private:
  void Expect(TColumns columns, int length) {
    // Where the model cannot tell the column, take the one the drawing shows a tick in.
    int x = columns.First;
    if (columns.Last != columns.First &&
        RunLength(Surface, x, Y0, Scale.Way, Scale.Pen) < std::min(length, OpenPixels(x)))
      x = columns.Last;
    int& longest = Longest[x];
    longest = std::max(longest, length);
  }

  // The pixels from the baseline outward in column x before the first label cell.
  int OpenPixels(int x) const {
    int open = 99;
    for (const TRect& cell : Cells) {
      if (x < cell.left - 1 || x > cell.right) continue;
      const int gap = Scale.Way == TWay::Up ? Y0 - cell.bottom + 1 : cell.top - Y0;
      open = std::min(open, gap);
    }
    return open;
  }

  const TModelScale& Scale;
  const TSurface& Surface;
  int Left, Length, Y0;
  std::map<int, int> Longest;
  std::vector<TRect> Cells;
};

TEST(ScaleTicks, EveryTickOfEveryScaleAtSeveralWidthsAndOffsets) {
  struct TSetting {
    int Screen;
    int StripOffset;
  };
  const TSetting settings[] = {{640, 0},     {1024, 0},   {1366, 0},    {1920, 0},
                               {1024, -300}, {1024, 500}, {1920, -1200}};
  const std::vector<TModelScale> scales = Model();
  for (const TSetting& setting : settings) {
    TScaleCanvas canvas(setting.Screen, Grey);
    canvas.PlaceByLeftIndex(setting.StripOffset);
    canvas.Window->StripIndexX = -100; // the index line off the surface: every column shows
    canvas.DrawStock();
    canvas.DrawStrip();
    const std::string where =
        std::to_string(setting.Screen) + " wide, strip at " + std::to_string(setting.StripOffset);
    for (const TModelScale& scale : scales) {
      const int left = canvas.Window->LeftMargin + (scale.Strip ? setting.StripOffset : 0);
      TScaleCheck check(scale, canvas, left);
      check.Build();
      check.Compare(where);
    }
  }
}

} // namespace
