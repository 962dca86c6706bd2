// SPDX-License-Identifier: MIT
// Rounding a reading to the chosen number of decimals by taking it apart into its decimal
// digits, and the text of an angle reading. Both read the user's choices from Options at every
// call. Intermediate results are TExtended (the x87 extended type); a value is rounded to
// double only where it is stored in a double variable.
#include "app/options.h"
#include "app/wndw.h"
#include "platform/crt/crt.h"
#include "platform/extended.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace vx;

namespace {

enum class TRounding { Nearest, Up, Down };

// In each group of flags the first one that is on decides.
int InputDecimals() {
  return Options[0] ? 1 : Options[1] ? 2 : Options[2] ? 3 : 4;
}
int OutputDecimals() {
  return Options[4] ? 1 : Options[5] ? 2 : Options[6] ? 3 : 4;
}

TRounding Rounding() {
  if (Options[8]) return TRounding::Nearest;
  if (Options[9]) return TRounding::Up;
  return TRounding::Down;
}

// The place value of digit k that is taken off before digit k + 1 is read: the doubles
// nearest 0.1, 0.01, 0.001 and 0.0001 (index 0 unused).
constexpr double DigitPlace[5] = {0.0, 0.1, 0.01, 0.001, 0.0001};
// What the remainder is multiplied by to bring digit k in front of the point.
constexpr TExtended DigitScale[6] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};
// The factor of the successive place values when the number is put together again.
constexpr double Tenth = 0.1;

// Whether x truncated toward zero is a signed 32-bit integer, the range of the digit
// arithmetic. False for infinities and NaN.
bool FitsDigits(TExtended x) {
  return x > -2147483649.0 && x < 2147483648.0;
}

// The text of a degree, minute or second count.
void AppendCount(char* text, int32 count) {
  char digits[32];
  std::strcat(text, crt::gcvt(count, 2, digits));
}

} // namespace

double TWndw::RoundValue(double value, bool useInput) {
  const int decimals = useInput ? InputDecimals() : OutputDecimals();
  const TRounding rounding = Rounding();
  const TExtended x = value;
  // A number whose integer part the digits cannot hold (or that is not finite) has no rounded
  // value; the reading shows "no number".
  if (!FitsDigits(x)) return std::numeric_limits<double>::quiet_NaN();

  const int32 whole = int32(x);
  int32 digit[6] = {};
  for (int k = 1; k <= decimals + 1; ++k) {
    // Each digit is read afresh from x: take off the whole part and every digit before it at
    // its place value, then move digit k in front of the point.
    TExtended rest = x - whole;
    for (int j = 1; j < k; ++j) rest = rest - digit[j] * static_cast<TExtended>(DigitPlace[j]);
    digit[k] = int32(rest * DigitScale[k]);
  }

  // Only the one digit after the last kept one is looked at. The increment is not carried:
  // a last digit of 10 is added below as ten units of its place.
  const int32 next = digit[decimals + 1];
  if ((rounding == TRounding::Nearest && next >= 5) || (rounding == TRounding::Up && next > 0))
    ++digit[decimals];

  double result = whole;
  double place = 1.0;
  for (int k = 1; k <= decimals; ++k) {
    place = static_cast<TExtended>(place) * Tenth;
    result = static_cast<TExtended>(result) + digit[k] * static_cast<TExtended>(place);
  }
  return result;
}

void TWndw::FormatAngle(double value) {
  const char* const noNumber = Labels.NoNumber();
  // Composed here first, so that a text that would not fit AngleText never reaches it.
  char text[64] = "";

  if (!Options[11]) {
    // Decimal degrees, rounded once more to the output decimals.
    const double degrees = RoundValue(value, false);
    char digits[32];
    if (std::isfinite(degrees)) std::strcpy(text, crt::gcvt(degrees, 8, digits));
  } else if (FitsDigits(value) && FitsDigits(static_cast<TExtended>(value) + 1)) {
    // (One below the limit, so that a carry into the degrees fits as well.)
    const TExtended v = value;
    int32 degrees = int32(v);
    const TExtended minutesExact = (v - degrees) * 60;
    int32 minutes = int32(minutesExact);
    const int32 seconds = int32((minutesExact - minutes) * 60);

    if (Options[12]) {
      // Truncated seconds, no carry.
      AppendCount(text, degrees);
      std::strcat(text, "\xB0");
      AppendCount(text, minutes);
      std::strcat(text, "'");
      AppendCount(text, seconds);
      std::strcat(text, "''");
    } else {
      if (seconds >= 30) ++minutes;
      if (minutes >= 60) {
        ++degrees;
        minutes -= 60;
      }
      AppendCount(text, degrees);
      std::strcat(text, "\xB0");
      AppendCount(text, minutes);
      std::strcat(text, "'");
    }
  }

  if (text[0] != '\0' && std::strlen(text) < sizeof AngleText)
    std::strcpy(AngleText, text);
  else
    std::strcpy(AngleText, noNumber);
}
