// SPDX-License-Identifier: MIT
// The eighteen readings that the values panel shows: one slot of text each, and the table that
// says, slot by slot, the label beside its field, the control its field is bound to in both
// panels, and whether the small panel (the one without the angle row) shows it.
#pragma once

#include "resources/resource_ids.h"

#include <iterator>
#include <string_view>

struct TReadingSlot {
  const char* Label;
  int ControlId;
  bool InSmallPanel;
};

// In slot order, which is the large panel's field order; the small panel's fields are the rows
// it shows, in the same order. A prime marks a reading under the strip's index.
inline constexpr TReadingSlot ReadingSlots[] = {
    {"A' =", IDC_A_PRIME, true},    // 0: A under the index, the square of D'
    {"B =", IDC_B, true},           // 1: B at the cursor, the square of C
    {"C =", IDC_C, true},           // 2: C at the cursor
    {"D' =", IDC_D_PRIME, true},    // 3: D under the index
    {"A' * B =", IDC_AB, true},     // 4: the product A' x B
    {"C * D' =", IDC_CD, true},     // 5: the product C x D'
    {"K' =", IDC_K_PRIME, true},    // 6: K under the index, the cube of D'
    {"L' =", IDC_L_PRIME, true},    // 7: L under the index
    {"S' =", IDC_S_PRIME, false},   // 8: S under the index, an angle
    {"ST' =", IDC_ST_PRIME, false}, // 9: ST under the index, an angle
    {"T' =", IDC_T_PRIME, false},   // 10: T under the index, an angle
    {"K =", IDC_K, true},           // 11: K at the cursor
    {"CI =", IDC_CI, true},         // 12: CI at the cursor
    {"BI =", IDC_BI, true},         // 13: BI at the cursor
    {"L =", IDC_L, true},           // 14: L at the cursor
    {"S =", IDC_S, false},          // 15: S at the cursor, an angle
    {"ST =", IDC_ST, false},        // 16: ST at the cursor, an angle
    {"T =", IDC_T, false},          // 17: T at the cursor, an angle
};

constexpr int ReadingCount = int(std::size(ReadingSlots));
constexpr int ReadingTextSize = 11; // ten characters and the terminating zero

// The number of fields of the small panel.
constexpr int SmallPanelReadingCount = [] {
  int count = 0;
  for (const TReadingSlot& slot : ReadingSlots) count += slot.InSmallPanel;
  return count;
}();

// The slot of the reading with this label; a label no reading has does not compile.
consteval int SlotOf(std::string_view label) {
  for (int slot = 0; slot < ReadingCount; ++slot)
    if (ReadingSlots[slot].Label == label) return slot;
  throw "no reading has this label";
}

// Slot k holds the text for the reading ReadingSlots[k]; Windows-1252.
extern char ReadingTexts[ReadingCount][ReadingTextSize];
