// SPDX-License-Identifier: MIT
// The Preferences dialog: decimals, rounding mode and angle form of the readings.
#pragma once

#include "platform/dialog.h"

using namespace vx;

// The radio buttons: input decimals 1-4, output decimals 1-4, nearest, up, down.
constexpr int RadioButtonCount = 11;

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

  // The radio buttons in field order, then the two check boxes of the angles.
  TRadioButton* Radio[RadioButtonCount];
  TCheckBox* DegMinBox;
  TCheckBox* SecondsBox;
};
