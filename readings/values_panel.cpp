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
    {118, 0},  {119, 1},  {121, 2},  {122, 3},  {120, 4},  {123, 5},
    {127, 6},  {128, 7},  {124, 8},  {125, 9},  {126, 10}, {132, 11},
    {134, 12}, {136, 13}, {133, 14}, {129, 15}, {130, 16}, {131, 17},
};

const TFieldBinding SmallFields[12] = {
    {118, 0}, {119, 1}, {121, 2},  {122, 3},  {120, 4},  {123, 5},
    {127, 6}, {128, 7}, {132, 11}, {134, 12}, {136, 13}, {133, 14},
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
    if (SmallPanel) {
      SmallPanel->Destroy();
      delete SmallPanel;
      SmallPanel = nullptr;
    }
    if (ValuesShown) {
      if (!LargePanel) LargePanel = new TDlgB(this);
      LargePanel->ShowReadings();
    }
  } else if (ValuesShown) {
    if (!SmallPanel) SmallPanel = new TDlgC(this);
    SmallPanel->ShowReadings();
  }
  SetWindowPos(nullptr, outer.left, outer.top, GetSystemMetrics(SM_CXSCREEN), WindowHeight(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  WindowLeft = outer.left;
  WindowTop = outer.top;
  ::SetFocus(GetHandle());
}
