// SPDX-License-Identifier: MIT
// The rule as assistive technologies are told of it: two parts the user sets, the strip (where
// its active index stands) and the cursor, each with its position from the left end of the
// scales and that position in words, as the values panel reads it.
#include "app/wndw.h"

#include "readings/reading_texts.h"

#include <algorithm>
#include <string>

namespace {

enum TRulePart { StripPart, CursorPart };

} // namespace

TAccessibleClient TWndw::DescribeClient() {
  TAccessibleClient rule;
  rule.Name = "Slide rule";
  rule.Description =
      "Left and Right move the cursor by a pixel, with Shift by ten; with Ctrl they move the "
      "strip. Home and End put the cursor at the ends of the scales, Ctrl+Home and Ctrl+End "
      "the strip's left or right index at the cursor. Ctrl+C copies the readings.";

  const int cursorBottom = TrigShown ? CursorBottomTrig : CursorBottom;
  TAccessiblePart strip;
  strip.Name = "Strip";
  strip.Value = StripIndexX - LeftMargin;
  strip.Maximum = ScaleLength;
  strip.Text = std::string(LeftIndexMode ? "left" : "right") + " index at " +
               ReadingTexts[SlotOf("D' =")] + " on D";
  strip.Bounds =
      TRect(LeftMargin + StripOffset, RowB, LeftMargin + StripOffset + ScaleLength + 1, RowC + 1);

  TAccessiblePart cursor;
  cursor.Name = "Cursor";
  cursor.Value = CursorOffset;
  cursor.Maximum = ScaleLength;
  // On the strip the rule reads the product on D, as the stock readings do; off it, D itself.
  const std::string c = ReadingTexts[SlotOf("C =")];
  if (c == Labels.NoNumber())
    cursor.Text = DAtCursorText() + " on D, off the strip";
  else
    cursor.Text = std::string(ReadingTexts[SlotOf("C * D' =")]) + " on D, " + c + " on C";
  const int x = LeftMargin + CursorOffset;
  cursor.Bounds = TRect(x - 1, CursorTop, x + 2, cursorBottom);

  rule.Parts = {strip, cursor};
  return rule;
}

void TWndw::SetPartValue(int part, int value) {
  const int x = LeftMargin + std::clamp(value, 0, ScaleLength);
  if (part == CursorPart) {
    if (x != LeftMargin + CursorOffset) PlaceCursor(x);
  } else if (part == StripPart && x != StripIndexX) {
    if (LeftIndexMode)
      PlaceStripByLeftIndex(x);
    else
      PlaceStripByRightIndex(x);
  }
}
