// SPDX-License-Identifier: MIT
#include "render/drawing_rules.h"

#include "app/wndw.h"
#include "platform/crt/crt.h"

using namespace vx;

// Draws a scale by carrying out its steps in order: baseline, tick runs, label runs and changes of
// font, colour and pen. Order matters, because a selected font or colour applies to the steps
// after it. TScalePosition turns a value into a pixel column through Fraction, and TLabelValue
// supplies the values at which labels stand.
double Radians(double degrees) {
  return degrees * 3.141592653589793 * 0.005555555555555556;
}

namespace {

// g(v): the fraction of a decade's length at which v lies, before the scale's factor.
double Fraction(TScaleFunction function, double v) {
  switch (function) {
  case TScaleFunction::Log:
    return crt::log10(v);
  case TScaleFunction::Sine:
    // The factor 10 puts a sine of 0.1 at the scale's start and a sine of 1 at its end: 30 degrees
    // gives log10(5), about 0.699. The angle must be above 0 for the logarithm to exist.
    return crt::log10(crt::sin(Radians(v)) * 10);
  case TScaleFunction::SmallAngle:
    // For whole degrees 100 × v is a whole number, the same as its integer product.
    return crt::log10(100 * v * 3.141592653589793 * 0.005555555555555556);
  case TScaleFunction::Tangent:
    return crt::log10(crt::tan(Radians(v)) * 10);
  }
  return 0;
}

void Tick(TDC& dc, int x, int y0, int length, TTickDirection direction) {
  MoveToEx(dc, x, y0, nullptr);
  LineTo(dc, x, direction == TTickDirection::Down ? y0 + length : y0 - length);
}

} // namespace

int TScalePosition::At(double v) const {
  // The offset is truncated before Left is added, so moving the scale shifts its marks equally.
  // With Log, v = 2, Length 1000 and Factor 0.5, 150.5 becomes 150: Left + 150, or Left + 850 from
  // the other origin.
  const int offset = int(Fraction(Function, v) * Length * Factor);
  return Origin == TScaleOrigin::Left ? Left + offset : Left + Length - offset;
}

int TScalePosition::AtLinear(int i, int q) const {
  // Multiplies before the integer division: i = 1, Length = 1000, q = 3 gives 333, while i / q
  // first would give 0.
  return Left + i * Length / q;
}

double TLabelValue::Of(int i) const {
  switch (Kind) {
  case Whole:
    return double(WholeScale * i + WholeOffset);
  case Real:
    return i * RealScale + RealOffset;
  case RealNext:
    // One step ahead of Real: with scale 0.5 and offset 1, i = 0 gives 1.5 instead of 1.
    return (i + 1) * RealScale + RealOffset;
  }
  return 0;
}

void TDrawingObjects::NewFont(int slot, int height) {
  Fonts[slot].emplace(height, 4, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
}

void DrawScale(TDC& dc, const TWndw& window, TDrawingObjects& objects, const TScale& scale,
               int left) {
  const TScalePosition position{left, window.ScaleLength, scale.Function, scale.Factor,
                                scale.Origin};
  const int y0 = window.*scale.Row;
  auto label = [&](const TStep& step, int i, int x) {
    const int dx = i >= step.WideFrom ? step.WideDx : step.Dx;
    dc.TextOut(x + dx, y0 + step.Dy, window.Labels.Text(step.Texts.Group, step.Texts.First + i),
               -1);
  };

  for (const TStep& step : scale.Steps) {
    switch (step.Kind) {
    case TStepKind::Baseline:
      MoveToEx(dc, left, y0, nullptr);
      LineTo(dc, left + window.ScaleLength, y0);
      break;
    case TStepKind::TickRun: {
      double v = step.First;
      for (int k = 0; k < step.Count; ++k) {
        Tick(dc, position.At(v), y0, step.Length, scale.Ticks);
        // The running sum carries its rounding along; First + k * Step could differ slightly and,
        // once truncated in At, move a tick by a pixel.
        v += step.Step;
      }
      break;
    }
    case TStepKind::WholeTickRun: {
      int v = step.WholeFirst;
      for (int k = 0; k < step.Count; ++k) {
        Tick(dc, position.At(double(v)), y0, step.Length, scale.Ticks);
        v += step.WholeStep;
      }
      break;
    }
    case TStepKind::LinearTickRun:
      for (int i = 0; i < step.Count; ++i)
        Tick(dc, position.AtLinear(i, step.Divisor), y0, step.Length, scale.Ticks);
      break;
    case TStepKind::LinearTickAndLabelRun:
      for (int i = 0; i < step.Count; ++i) {
        const int x = position.AtLinear(i, step.Divisor);
        Tick(dc, x, y0, step.Length, scale.Ticks);
        label(step, i, x);
      }
      break;
    case TStepKind::LabelRun:
      // The same i picks the position here and the text in label, so Value and Texts.First must
      // describe the same sequence.
      for (int i = 0; i < step.Count; ++i) label(step, i, position.At(step.Value.Of(i)));
      break;
    case TStepKind::NewFont:
      // The font is kept in objects, so a later SelectFont step can use the slot again.
      objects.NewFont(step.Font, step.Height);
      dc.SelectObject(objects.Font(step.Font));
      break;
    case TStepKind::SelectFont:
      dc.SelectObject(objects.Font(step.Font));
      break;
    case TStepKind::BackgroundColor:
      dc.SetBkColor(window.BackColor);
      break;
    case TStepKind::RestorePen:
      dc.RestorePen();
      break;
    }
  }
}
