// SPDX-License-Identifier: MIT
// The values panel under the rule: which panel is wanted, its texts, and the window height
// that makes room for it or leaves it outside the client area.
#include "readings/values_panel.h"

#include "app/wndw.h"
#include "platform/winapi.h"
#include "readings/reading_texts.h"
#include "resources/resource_ids.h"

namespace {

// The control ids of the reading fields, in field order, and the slot each shows.
struct TFieldBinding {
  int ControlId;
  int Slot;
};

const TFieldBinding LargeFields[18] = {
    {IDC_A_PRIME, 0},  {IDC_B, 1},       {IDC_C, 2},       {IDC_D_PRIME, 3}, {IDC_AB, 4},
    {IDC_CD, 5},       {IDC_K_PRIME, 6}, {IDC_L_PRIME, 7}, {IDC_S_PRIME, 8}, {IDC_ST_PRIME, 9},
    {IDC_T_PRIME, 10}, {IDC_K, 11},      {IDC_CI, 12},     {IDC_BI, 13},     {IDC_L, 14},
    {IDC_S, 15},       {IDC_ST, 16},     {IDC_T, 17},
};

const TFieldBinding SmallFields[12] = {
    {IDC_A_PRIME, 0}, {IDC_B, 1},       {IDC_C, 2},  {IDC_D_PRIME, 3}, {IDC_AB, 4},  {IDC_CD, 5},
    {IDC_K_PRIME, 6}, {IDC_L_PRIME, 7}, {IDC_K, 11}, {IDC_CI, 12},     {IDC_BI, 13}, {IDC_L, 14},
};

template <std::size_t N>
void MakeFields(TDialog* panel, TEdit* (&fields)[N], const TFieldBinding (&bindings)[N]) {
  for (std::size_t k = 0; k < N; ++k)
    fields[k] = new TEdit(panel, bindings[k].ControlId, ReadingTextSize);
}

template <std::size_t N>
void ShowSlots(TEdit* const (&fields)[N], const TFieldBinding (&bindings)[N]) {
  for (std::size_t k = 0; k < N; ++k)
    SetWindowTextA(fields[k]->GetHandle(), ReadingTexts[bindings[k].Slot]);
}

} // namespace

int ReadingSlotOfField(int controlId) {
  for (const TFieldBinding& field : LargeFields)
    if (field.ControlId == controlId) return field.Slot;
  return -1;
}

TDlgB::TDlgB(TWindow* parent) : TDialog(parent, IDD_LARGE_PANEL) {
  MakeFields(this, Fields, LargeFields);
  Create();
}

TDlgB::~TDlgB() = default;

void TDlgB::ShowReadings() {
  ShowSlots(Fields, LargeFields);
}

TDlgC::TDlgC(TWindow* parent) : TDialog(parent, IDD_SMALL_PANEL) {
  MakeFields(this, Fields, SmallFields);
  Create();
}

TDlgC::~TDlgC() = default;

void TDlgC::ShowReadings() {
  ShowSlots(Fields, SmallFields);
}

int TWndw::WindowHeight() const {
  if (TrigShown) return ValuesShown ? RowT + 120 : RowT + 50;
  return ValuesShown ? RowL + 110 : RowL + 65;
}

void TWndw::PlaceValuesPanel() {
  const TRect outer = GetWindowRect();
  if (TrigShown) {
    // The small panel's band lies where the scales S, ST and T are drawn.
    SmallPanel.reset();
    if (ValuesShown) {
      if (!LargePanel) LargePanel = std::make_unique<TDlgB>(this);
      LargePanel->ShowReadings();
    }
  } else if (ValuesShown) {
    if (!SmallPanel) SmallPanel = std::make_unique<TDlgC>(this);
    SmallPanel->ShowReadings();
  }
  SetWindowPos(nullptr, outer.left, outer.top, GetSystemMetrics(SM_CXSCREEN), WindowHeight(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  WindowLeft = outer.left;
  WindowTop = outer.top;
  ::SetFocus(GetHandle());
}
