// The Preferences dialog: every click changes the options at once; OK keeps them, Cancel
// puts back the options the dialog opened with, Default sets a fixed choice.
#include "dialogs/preferences.h"

#include "app/options.h"
#include "app/wndw.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

// The radio buttons in field order, with the option flag each stands for.
struct TRadioBinding {
  int ControlId;
  int Flag;
};

const TRadioBinding RadioButtons[11] = {
    {101, 0}, {102, 1}, {103, 2}, {104, 3}, {112, 4},  {113, 5},
    {114, 6}, {115, 7}, {106, 8}, {107, 9}, {108, 10},
};

constexpr int DegMinId = 110;
constexpr int SecondsId = 118;
constexpr int DegMinFlag = 11;
constexpr int SecondsFlag = 12;

constexpr uint8 DefaultChoice[OptionCount] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};

// Turns on one flag of a radio group and the others of its group off.
void ChooseInGroup(int first, int count, int chosen) {
  for (int flag = first; flag < first + count; ++flag) Options[flag] = flag == chosen ? 1 : 0;
}

const TResponseTableEntry<TDlgA> DlgATable[] = {
    EvCommand(9, &TDlgA::CmDefault),        EvCommand(2, &TDlgA::CmCancelOptions),
    EvCommand(101, &TDlgA::CmInput1),       EvCommand(102, &TDlgA::CmInput2),
    EvCommand(103, &TDlgA::CmInput3),       EvCommand(104, &TDlgA::CmInput4),
    EvCommand(112, &TDlgA::CmOutput1),      EvCommand(113, &TDlgA::CmOutput2),
    EvCommand(114, &TDlgA::CmOutput3),      EvCommand(115, &TDlgA::CmOutput4),
    EvCommand(106, &TDlgA::CmRoundNearest), EvCommand(107, &TDlgA::CmRoundUp),
    EvCommand(108, &TDlgA::CmRoundDown),    EvCommand(110, &TDlgA::CmDegMin),
    EvCommand(118, &TDlgA::CmSeconds),
};

} // namespace

TDlgA::TDlgA(TWindow* parent, int resId) : TDialog(parent, resId) {
  for (int k = 0; k < 11; ++k) Radio[k] = new TRadioButton(this, RadioButtons[k].ControlId);
  DegMinBox = new TCheckBox(this, DegMinId);
  SecondsBox = new TCheckBox(this, SecondsId);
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
  for (int k = 0; k < 11; ++k)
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
  ChooseInGroup(0, 4, 0);
  ShowOptions();
}
void TDlgA::CmInput2() {
  ChooseInGroup(0, 4, 1);
  ShowOptions();
}
void TDlgA::CmInput3() {
  ChooseInGroup(0, 4, 2);
  ShowOptions();
}
void TDlgA::CmInput4() {
  ChooseInGroup(0, 4, 3);
  ShowOptions();
}
void TDlgA::CmOutput1() {
  ChooseInGroup(4, 4, 4);
  ShowOptions();
}
void TDlgA::CmOutput2() {
  ChooseInGroup(4, 4, 5);
  ShowOptions();
}
void TDlgA::CmOutput3() {
  ChooseInGroup(4, 4, 6);
  ShowOptions();
}
void TDlgA::CmOutput4() {
  ChooseInGroup(4, 4, 7);
  ShowOptions();
}
void TDlgA::CmRoundNearest() {
  ChooseInGroup(8, 3, 8);
  ShowOptions();
}
void TDlgA::CmRoundUp() {
  ChooseInGroup(8, 3, 9);
  ShowOptions();
}
void TDlgA::CmRoundDown() {
  ChooseInGroup(8, 3, 10);
  ShowOptions();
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
}
