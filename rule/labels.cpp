// SPDX-License-Identifier: MIT
#include "rule/labels.h"

#include <algorithm>
#include <cstring>

namespace {

// Fills the slots of a TLabels from constant tables and hands them out by group and index. Fill
// has to run before Text or NoNumber, as the struct gives its slots no initial values. Text
// returns pointers into the object, so they last no longer than it does.
const char* const Group1Texts[] = {".0", ".1", ".2", ".3", ".4", ".5",
                                   ".6", ".7", ".8", ".9", ".0"};
const char* const Group2Texts[] = {"1", "2", "3", "4", "5", "6", "7",
                                   "8", "9", "1", "6", "7", "8", "9"};
// Entries are found by position, so repeats must stay: "10" stands at 0, 1 and 16.
const char* const Group3Texts[] = {"10", "10", "15", "20", "25", "30", "35", "40", "50", "60",
                                   "70", "80", "6",  "7",  "8",  "9",  "10", "11", "12", "13",
                                   "14", "15", "20", "25", "30", "35", "40", "45"};
const char* const Group4Texts[] = {"40'", "50'"};
const char* const Group5Texts[] = {"1\xB0", "2", "3", "4", "5"};
const char* const Group6Texts[] = {"1\xB3\xB0", "2\xB3\xB0"};
const char* const Group7Texts[] = {" L", " D", " C", "CI", " B", " A",
                                   " K", " T", "ST", " S", "BI"};
const char* const Group8Texts[] = {"no number"};

// Both arrays share Slots, so a table whose length differs from its group's does not compile.
template <std::size_t Slots, std::size_t Width>
void Copy(char (&slots)[Slots][Width], const char* const (&texts)[Slots]) {
  for (std::size_t i = 0; i < Slots; ++i) {
    // Leaves room for the zero: at Width 3, "1\xB0" copies two bytes and clears one; a longer text
    // is cut.
    const std::size_t n = std::min(std::strlen(texts[i]), Width - 1);
    std::memcpy(slots[i], texts[i], n);
    std::memset(slots[i] + n, 0, Width - n);
  }
}

} // namespace

void TLabels::Fill() {
  Copy(Group1, Group1Texts);
  Copy(Group2, Group2Texts);
  Copy(Group3, Group3Texts);
  Copy(Group4, Group4Texts);
  Copy(Group5, Group5Texts);
  Copy(Group6, Group6Texts);
  Copy(Group7, Group7Texts);
  Copy(Group8, Group8Texts);
}

// The index is not checked against the group's size: Decimals takes 0 to 10, NoNumber only 0.
const char* TLabels::Text(TLabelGroup group, int index) const {
  switch (group) {
    using enum TLabelGroup;
  case Decimals:
    return Group1[index];
  case Digits:
    return Group2[index];
  case Numbers:
    return Group3[index];
  case Minutes:
    return Group4[index];
  case Degrees:
    return Group5[index];
  case HalfDegrees:
    return Group6[index];
  case ScaleNames:
    return Group7[index];
  case NoNumber:
    return Group8[index];
  }
  // Reached only by a value outside the enumerators, such as 0.
  return "";
}
