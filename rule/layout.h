// SPDX-License-Identifier: MIT
// The rule's layout, in client pixels of the main window: the baselines of the scales, the
// reach of the cursor hairline and the strip index line, the background, the window's height
// for each view, and, across a screen of a given width, where the scales and their names
// stand. The main window's geometry fields are set from it; the paint, the panel placement,
// the help book's pictures and the tests read it.
#pragma once

#include "platform/types.h"

using namespace vx;

namespace RuleLayout {

// The baselines, each a fixed gap below the one above it. The strip lies from RowB to RowC;
// A and B, and C and D, face each other across its edges, two pixels apart.
inline constexpr int32 RowK = 23;
inline constexpr int32 RowA = RowK + 20;
inline constexpr int32 RowB = RowA + 2;
inline constexpr int32 RowBI = RowB + 20;
inline constexpr int32 RowCI = RowBI + 36;
inline constexpr int32 RowC = RowCI + 20;
inline constexpr int32 RowD = RowC + 2;
inline constexpr int32 RowL = RowD + 22;
inline constexpr int32 RowS = RowL + 36;
inline constexpr int32 RowST = RowS + 20;
inline constexpr int32 RowT = RowST + 20;

// The cursor hairline and the strip index line run from CursorTop down to CursorBottom, or to
// CursorBottomTrig while the scales S, ST and T are shown; the bottoms are excluded.
inline constexpr int32 CursorTop = RowK - 8;
inline constexpr int32 CursorBottom = RowL + 6;
inline constexpr int32 CursorBottomTrig = RowT;

// Every paint fills the background from the top down to here (excluded), whatever the view.
inline constexpr int32 BackgroundBottom = RowT + 120;

// The window's outer height for a view: room for the scales shown and, while the values are
// shown, for the panel under them. A panel that is not wanted lies below the window's bottom.
constexpr int32 WindowHeight(bool trigShown, bool valuesShown) {
  if (trigShown) return valuesShown ? RowT + 120 : RowT + 50;
  return valuesShown ? RowL + 110 : RowL + 65;
}

// Across: every scale begins LeftMargin pixels right of the window's left edge and is as long
// as the screen leaves between two such margins.
inline constexpr int32 LeftMargin = 20;
constexpr int32 ScaleLength(int32 screenWidth) {
  return screenWidth - 2 * LeftMargin;
}
constexpr int32 RightEnd(int32 screenWidth) {
  return LeftMargin + ScaleLength(screenWidth);
}

// The scale names, two character cells of 6 pixels each, stand in the left margin at x =
// NamesLeft; the strip's stand in the right margin instead while it is placed by its right
// index.
inline constexpr int32 NamesLeft = 3;
inline constexpr int32 NameWidth = 12;
constexpr int32 StripNamesRight(int32 rightEnd) {
  return rightEnd + 2;
}

} // namespace RuleLayout
