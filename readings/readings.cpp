// SPDX-License-Identifier: MIT
// The eighteen readings of the values panel: what the stock reads under the strip's active
// index, what the strip reads at the cursor, the two products the setting computes, and the
// stock at the cursor. Arithmetic is TExtended, the x87 extended precision; every value handed to
// RoundValue or to a function of the C runtime, or kept for a later step, is first stored as a
// double.
#include "readings/reading_texts.h"

#include "app/wndw.h"
#include "platform/crt/crt.h"
#include "platform/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace vx;

char ReadingTexts[ReadingCount][ReadingTextSize];

namespace {

// The slots that read the strip at the cursor.
constexpr int StripSlots[] = {SlotOf("C ="),      SlotOf("B ="),  SlotOf("A' * B ="),
                              SlotOf("C * D' ="), SlotOf("CI ="), SlotOf("BI =")};

constexpr double Tenth = 0.1;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double InversePi = 0.3183098861837907;

// What a decade scale reads k pixels right of its left index: 10 to the power k / length.
double Pow10(std::int64_t pixels, int32 length) {
  static const double lnTen = crt::log(10.0);
  const double exponent = static_cast<TExtended>(lnTen) * pixels / length;
  return crt::exp(exponent);
}

// The angle scales' argument: the value itself, but at most 10, so that the arc sine's
// argument stays at most 1.
double Clamp(double v) {
  return v > 10 ? 10 : v;
}

double SineDegrees(double t) {
  const double argument = static_cast<TExtended>(Tenth) * t;
  return static_cast<TExtended>(crt::asin(argument)) * DegreesPerRadian;
}

double TangentDegrees(double t) {
  const double argument = static_cast<TExtended>(Tenth) * t;
  return static_cast<TExtended>(crt::atan(argument)) * DegreesPerRadian;
}

// The angle in degrees whose radian measure is t / 100.
double SmallAngleDegrees(double t) {
  return static_cast<TExtended>(t) * 1.8 * InversePi;
}

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

double Square(double v) {
  return static_cast<TExtended>(v) * v;
}
double Cube(double v) {
  return static_cast<TExtended>(v) * v * v;
}
double Product(double a, double b) {
  return static_cast<TExtended>(a) * b;
}
// A division by a value that has rounded to 0 has no value.
double Quotient(double a, double b) {
  return b == 0 ? NoValue : double(static_cast<TExtended>(a) / b);
}
// Nor has the logarithm of 0.
double Log10(double v) {
  return v > 0 ? crt::log10(v) : NoValue;
}

// A reading's text: the number with 8 significant digits, or "no number" when the reading has
// no value (NaN: see above; RoundValue gives NaN for a number its digits cannot hold, and NaN
// passes on to every reading computed from it) or its text would not fit the slot.
void WriteNumber(char* slot, double v, const char* noNumber) {
  char text[32];
  if (std::isfinite(v)) {
    const char* digits = crt::gcvt(v, 8, text);
    if (std::strlen(digits) < ReadingTextSize) {
      std::strcpy(slot, digits);
      return;
    }
  }
  std::strcpy(slot, noNumber);
}

} // namespace

void TWndw::ComputeReadings() {
  const char* const noNumber = Labels.NoNumber();
  const int32 length = ScaleLength;
  // 64 bits, so that the pixel counts below cannot overflow whatever the offsets.
  const std::int64_t strip = StripOffset;
  const std::int64_t cursor = CursorOffset;

  auto ri = [this](double v) { return RoundValue(v, true); };
  auto ro = [this](double v) { return RoundValue(v, false); };
  auto number = [&](int slot, double v) { WriteNumber(ReadingTexts[slot], v, noNumber); };
  auto angle = [&](int slot, double degrees) {
    FormatAngle(ro(degrees));
    std::strcpy(ReadingTexts[slot], AngleText);
  };
  auto stockGroup = [&](double v) {
    number(SlotOf("L ="), ro(Log10(v)));
    number(SlotOf("K ="), ro(Cube(v)));
    const double t = Clamp(v);
    angle(SlotOf("S ="), SineDegrees(t));
    angle(SlotOf("T ="), TangentDegrees(t));
    angle(SlotOf("ST ="), SmallAngleDegrees(t));
  };
  auto indexAngles = [&](double dIndex) {
    const double t = Clamp(dIndex);
    angle(SlotOf("S' ="), SineDegrees(t));
    angle(SlotOf("T' ="), TangentDegrees(t));
    angle(SlotOf("ST' ="), SmallAngleDegrees(t));
  };
  // The strip at the cursor reading c, the products with the index readings, and the stock
  // under the product; the inverse scales read `unit` / c and `unit` / B.
  auto stripGroup = [&](double c, double unit, double dIndex, double aIndex) {
    number(SlotOf("C ="), c);
    const double b = ri(Square(c));
    number(SlotOf("B ="), b);
    number(SlotOf("A' * B ="), ro(Product(aIndex, b)));
    const double p = ro(Product(c, dIndex));
    number(SlotOf("C * D' ="), p);
    number(SlotOf("CI ="), ro(Quotient(unit, c)));
    number(SlotOf("BI ="), ro(Quotient(unit, b)));
    stockGroup(p);
  };
  auto stripOff = [&] {
    for (int slot : StripSlots) std::strcpy(ReadingTexts[slot], noNumber);
  };

  // D at the cursor; one pixel is added to every offset read.
  const double dCursor = ri(Pow10(cursor + 1, length));
  stockGroup(dCursor);

  if (LeftIndexMode) {
    const double dIndex = ri(Pow10(strip + 1, length));
    number(SlotOf("D' ="), dIndex);
    number(SlotOf("L' ="), ro(Log10(dIndex)));
    const double aIndex = ri(Square(dIndex));
    number(SlotOf("A' ="), aIndex);
    number(SlotOf("K' ="), ro(Cube(dIndex)));
    indexAngles(dIndex);

    if (cursor >= strip)
      stripGroup(ri(Pow10(cursor - strip + 1, length)), 1, dIndex, aIndex);
    else
      stripOff();
  } else {
    const double dIndex = ri(Pow10(strip + length + 1, length));
    number(SlotOf("D' ="), dIndex);
    number(SlotOf("L' ="), ro(Log10(dIndex)));
    const double aIndex = ri(Square(dIndex));
    number(SlotOf("A' ="), aIndex);
    // The cube from the rounded square.
    number(SlotOf("K' ="), ro(Product(dIndex, aIndex)));
    indexAngles(dIndex);

    // The strip read one decade lower, from 0.1 to 1, and its inverses ten times as large.
    if (cursor <= strip + length)
      stripGroup(ri(Product(Tenth, Pow10(cursor - strip + 1, length))), 10, dIndex, aIndex);
    else
      stripOff();
  }

  PlaceValuesPanel();
}

std::string TWndw::DAtCursorText() {
  char text[ReadingTextSize];
  WriteNumber(text, RoundValue(Pow10(std::int64_t(CursorOffset) + 1, ScaleLength), true),
              Labels.NoNumber());
  return text;
}
