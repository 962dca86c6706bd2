// The values panels: the large one (three rows, eighteen readings) while the trigonometric
// scales are shown, the small one (two rows, twelve readings) otherwise.
#pragma once

#include "platform/dialog.h"

class TDlgB : public TDialog {
 public:
  explicit TDlgB(TWindow* parent);
  ~TDlgB() override;
  void ShowReadings();

  TEdit* Fields[18];
};

class TDlgC : public TDialog {
 public:
  explicit TDlgC(TWindow* parent);
  ~TDlgC() override;
  void ShowReadings();

  TEdit* Fields[12];
};
