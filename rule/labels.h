// SPDX-License-Identifier: MIT
// The texts of the tick labels and scale names, and the text of an undefined reading, in
// fixed-width zero-terminated slots (the width counts the zero). Windows-1252: B0 is the
// degree sign, B3 the superscript three.
#pragma once

// The groups of the labels table, numbered from 1 as Text takes them.
enum class TLabelGroup {
  Decimals = 1, // L's labels
  Digits,       // the digits of the decades
  Numbers,      // S and T labels of two digits
  Minutes,      // ST's minutes
  Degrees,      // ST's degrees
  HalfDegrees,  // ST's half degrees
  ScaleNames,   // the names of the scales
  NoNumber,     // the text of an undefined reading
};

struct TLabels {
  char Group1[11][3]; // ".0" ... ".9", ".0"              L's labels
  char Group2[14][3]; // "1" ... "9", "1", "6" ... "9"    the digits of the decades
  char Group3[28][3]; // "10", "10", "15" ... "45"         S and T labels of two digits
  char Group4[2][4];  // "40'", "50'"                      ST's minutes
  char Group5[5][3];  // "1\xB0", "2" ... "5"              ST's degrees
  char Group6[2][4];  // "1\xB3\xB0", "2\xB3\xB0"          ST's half degrees
  char Group7[11][3]; // " L", " D", " C", "CI", " B", " A", " K", " T", "ST", " S", "BI"
  char Group8[1][10]; // "no number"

  // Entry `index` of a group.
  const char* Text(TLabelGroup group, int index) const;
  // The text of a reading that has no number.
  const char* NoNumber() const { return Group8[0]; }
  // Copies the texts into the slots, group after group.
  void Fill();
};
