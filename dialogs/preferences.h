// The Preferences dialog: decimals, rounding mode and angle form of the readings.
#pragma once

#include "platform/dialog.h"

class TDlgA : public TDialog {
 public:
  TDlgA(TWindow* parent, int resId);
  ~TDlgA() override;
  void SetupWindow() override;
  bool Find(TEventInfo& info) override;

  void ShowOptions();

  void CmDefault();
  void CmCancelOptions();
  void CmInput1();
  void CmInput2();
  void CmInput3();
  void CmInput4();
  void CmOutput1();
  void CmOutput2();
  void CmOutput3();
  void CmOutput4();
  void CmRoundNearest();
  void CmRoundUp();
  void CmRoundDown();
  void CmDegMin();
  void CmSeconds();

  // The radio buttons 101-104, 112-115, 106, 107, 108, then the check boxes 110 and 118.
  TRadioButton* Radio[11];
  TCheckBox* DegMinBox;
  TCheckBox* SecondsBox;
};
