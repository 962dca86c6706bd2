// SPDX-License-Identifier: MIT
// The Preferences dialog: every click changes the options at once; OK keeps them, Cancel
// puts back the options the dialog opened with, Default sets a fixed choice.
#include "dialogs/preferences.h"

#include "app/options.h"
#include "app/wndw.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

// A radio group of the option flags: the first flag and how many there are.
struct TFlagGroup {
  int First;
  int Count;
};

constexpr TFlagGroup InputGroup = {0, 4};
constexpr TFlagGroup OutputGroup = {4, 4};
constexpr TFlagGroup RoundingGroup = {8, 3};

// The radio buttons in field order: the control, the option flag it turns on and the group
// whose other flags it turns off.
struct TRadioBinding {
  int ControlId;
  int Flag;
  TFlagGroup Group;
};

constexpr TRadioBinding RadioButtons[RadioButtonCount] = {
    {IDC_INPUT1, 0, InputGroup},           {IDC_INPUT2, 1, InputGroup},
    {IDC_INPUT3, 2, InputGroup},           {IDC_INPUT4, 3, InputGroup},
    {IDC_OUTPUT1, 4, OutputGroup},         {IDC_OUTPUT2, 5, OutputGroup},
    {IDC_OUTPUT3, 6, OutputGroup},         {IDC_OUTPUT4, 7, OutputGroup},
    {IDC_ROUND_NEAREST, 8, RoundingGroup}, {IDC_ROUND_UP, 9, RoundingGroup},
    {IDC_ROUND_DOWN, 10, RoundingGroup},
};

constexpr int DegMinFlag = 11;
constexpr int SecondsFlag = 12;

// What Default chooses: 2 input and 4 output decimals, nearest, degrees and minutes.
constexpr uint8 DefaultChoice[OptionCount] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};

// Turns on the flag of radio button k and the others of its group off, and shows it.
void ChooseRadioButton(TDlgA& dialog, int k) {
  const TRadioBinding& button = RadioButtons[k];
  for (int flag = button.Group.First; flag < button.Group.First + button.Group.Count; ++flag)
    Options[flag] = flag == button.Flag ? 1 : 0;
  dialog.ShowOptions();
}

// The command of radio button k.
constexpr TResponseTableEntry<TDlgA> EvRadioButton(int k, void (TDlgA::*handler)()) {
  return EvCommand(uint(RadioButtons[k].ControlId), handler);
}

const TResponseTableEntry<TDlgA> DlgATable[] = {
    EvCommand(IDC_DEFAULT, &TDlgA::CmDefault), EvCommand(IDCANCEL, &TDlgA::CmCancelOptions),
    EvRadioButton(0, &TDlgA::CmInput1),        EvRadioButton(1, &TDlgA::CmInput2),
    EvRadioButton(2, &TDlgA::CmInput3),        EvRadioButton(3, &TDlgA::CmInput4),
    EvRadioButton(4, &TDlgA::CmOutput1),       EvRadioButton(5, &TDlgA::CmOutput2),
    EvRadioButton(6, &TDlgA::CmOutput3),       EvRadioButton(7, &TDlgA::CmOutput4),
    EvRadioButton(8, &TDlgA::CmRoundNearest),  EvRadioButton(9, &TDlgA::CmRoundUp),
    EvRadioButton(10, &TDlgA::CmRoundDown),    EvCommand(IDC_DEGMIN, &TDlgA::CmDegMin),
    EvCommand(IDC_SECONDS, &TDlgA::CmSeconds),
};

} // namespace

TDlgA::TDlgA(TWindow* parent, int resId) : TDialog(parent, resId) {
  for (int k = 0; k < RadioButtonCount; ++k)
    Radio[k] = new TRadioButton(this, RadioButtons[k].ControlId);
  DegMinBox = new TCheckBox(this, IDC_DEGMIN);
  SecondsBox = new TCheckBox(this, IDC_SECONDS);
  std::memcpy(OptionsBackup, Options, OptionCount);
}

TDlgA::~TDlgA() = default;

void TDlgA::SetupWindow() {
  TDialog::SetupWindow();
  ShowOptions();
}

bool TDlgA::Find(TEventInfo& info) {
  return SearchEntries(this, DlgATable, info) || TDialog::Find(info);
}

void TDlgA::ShowOptions() {
  for (int k = 0; k < RadioButtonCount; ++k)
    Radio[k]->SetCheck(Options[RadioButtons[k].Flag] ? BF_CHECKED : BF_UNCHECKED);
  if (Options[DegMinFlag]) {
    DegMinBox->SetCheck(BF_CHECKED);
    SecondsBox->EnableWindow(true);
  } else {
    DegMinBox->SetCheck(BF_UNCHECKED);
    SecondsBox->EnableWindow(false);
  }
  SecondsBox->SetCheck(Options[SecondsFlag] ? BF_CHECKED : BF_UNCHECKED);
}

void TDlgA::CmInput1() {
  ChooseRadioButton(*this, 0);
}
void TDlgA::CmInput2() {
  ChooseRadioButton(*this, 1);
}
void TDlgA::CmInput3() {
  ChooseRadioButton(*this, 2);
}
void TDlgA::CmInput4() {
  ChooseRadioButton(*this, 3);
}
void TDlgA::CmOutput1() {
  ChooseRadioButton(*this, 4);
}
void TDlgA::CmOutput2() {
  ChooseRadioButton(*this, 5);
}
void TDlgA::CmOutput3() {
  ChooseRadioButton(*this, 6);
}
void TDlgA::CmOutput4() {
  ChooseRadioButton(*this, 7);
}
void TDlgA::CmRoundNearest() {
  ChooseRadioButton(*this, 8);
}
void TDlgA::CmRoundUp() {
  ChooseRadioButton(*this, 9);
}
void TDlgA::CmRoundDown() {
  ChooseRadioButton(*this, 10);
}

void TDlgA::CmDegMin() {
  if (Options[DegMinFlag] == 1) {
    Options[DegMinFlag] = 0;
    SecondsBox->EnableWindow(false);
  } else {
    Options[DegMinFlag] = 1;
    SecondsBox->EnableWindow(true);
  }
  ShowOptions();
}

void TDlgA::CmSeconds() {
  Options[SecondsFlag] = Options[SecondsFlag] == 1 ? 0 : 1;
  ShowOptions();
}

void TDlgA::CmDefault() {
  std::memcpy(Options, DefaultChoice, OptionCount);
  ShowOptions();
}

void TDlgA::CmCancelOptions() {
  std::memcpy(Options, OptionsBackup, OptionCount);
  TDialog::CmCancel();
}

void TWndw::CmPreferences() {
  TDlgA dialog(this, IDD_PREFERENCES);
  dialog.Execute();
  ComputeReadings();
  ClientChanged();
}
