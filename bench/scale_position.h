// SPDX-License-Identifier: MIT
// Where the benchmarks click: at fractions of the scale's length, so that every screen width
// clicks on the scale.
#pragma once

#include "app/wndw.h"

inline int AtScale(const TWndw& window, double fraction) {
  return window.LeftMargin + int(fraction * window.ScaleLength);
}
