// SPDX-License-Identifier: MIT
#include "platform/dialog_units.h"

#include <cstdlib>

namespace vx {

namespace {

// MulDiv: a × b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long q = (std::llabs(p) * 2 + c) / (2 * c);
  return int(p < 0 ? -q : q);
}

} // namespace

int DialogUnitsToPixelsX(int units) {
  return MulDiv(units, 6, 4);
}
int DialogUnitsToPixelsY(int units) {
  return MulDiv(units, 13, 8);
}

} // namespace vx
