// The texts of the tick labels and scale names, and the text of an undefined reading, in
// fixed-width zero-terminated slots (the width counts the zero). Windows-1252: B0 is the
// degree sign, B3 the superscript three.
#pragma once

struct TLabels {
  char Group1[11][3]; // ".0" ... ".9", ".0"              L's labels
  char Group2[14][3]; // "1" ... "9", "1", "6" ... "9"    the digits of the decades
  char Group3[28][3]; // "10", "10", "15" ... "45"         S and T labels of two digits
  char Group4[2][4];  // "40'", "50'"                      ST's minutes
  char Group5[5][3];  // "1\xB0", "2" ... "5"              ST's degrees
  char Group6[2][4];  // "1\xB3\xB0", "2\xB3\xB0"          ST's half degrees
  char Group7[11][3]; // " L", " D", " C", "CI", " B", " A", " K", " T", "ST", " S", "BI"
  char Group8[1][10]; // "no number"

  // Entry `index` of group `group` (1 to 8).
  const char* Text(int group, int index) const;
  // Copies the texts into the slots, group after group.
  void Fill();
};
