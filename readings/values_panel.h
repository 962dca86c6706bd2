// SPDX-License-Identifier: MIT
// The values panels: the large one (three rows, eighteen readings) while the trigonometric
// scales are shown, the small one (two rows, twelve readings) otherwise.
#pragma once

#include "platform/dialog.h"
#include "readings/reading_texts.h"

#include <vector>

using namespace vx;

// The slot of ReadingTexts that a panel's reading field shows; -1 for a control that is not
// a reading field.
int ReadingSlotOfField(int controlId);

// The slots of the readings that the large panel (with the angle row) or the small one shows,
// in the panel's order: row by row, left to right.
std::vector<int> ShownSlots(bool large);

class TDlgB : public TDialog {
 public:
  explicit TDlgB(TWindow* parent);
  ~TDlgB() override;
  void ShowReadings();

  TEdit* Fields[ReadingCount];
};

class TDlgC : public TDialog {
 public:
  explicit TDlgC(TWindow* parent);
  ~TDlgC() override;
  void ShowReadings();

  TEdit* Fields[SmallPanelReadingCount];
};
