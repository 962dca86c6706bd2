// SPDX-License-Identifier: MIT
// The values panel under the rule: which panel is wanted, its texts, and the window height
// that makes room for it or leaves it outside the client area.
#include "readings/values_panel.h"

#include "app/wndw.h"
#include "platform/resource.h"
#include "platform/winapi.h"
#include "resources/resource_ids.h"
#include "rule/layout.h"

#include <array>
#include <cstddef>

using namespace vx;

namespace {

// The panel's name, by which assistive technologies tell it; it has no caption to show it.
constexpr char PanelName[] = "Readings";

// The slots that a panel's fields show, in field order: every slot in the large panel, those
// of the small panel's rows in the small one.
template <std::size_t N> constexpr std::array<int, N> PanelSlots(bool small) {
  std::array<int, N> slots{};
  std::size_t field = 0;
  for (int slot = 0; slot < ReadingCount; ++slot) {
    if (small && !ReadingSlots[slot].InSmallPanel) continue;
    if (field == N) throw "the panel has fewer fields than readings to show";
    slots[field++] = slot;
  }
  if (field != N) throw "the panel has more fields than readings to show";
  return slots;
}

constexpr auto LargePanelSlots = PanelSlots<ReadingCount>(false);
constexpr auto SmallPanelSlots = PanelSlots<SmallPanelReadingCount>(true);

template <std::size_t N>
void MakeFields(TDialog* panel, TEdit* (&fields)[N], const std::array<int, N>& slots) {
  for (std::size_t k = 0; k < N; ++k)
    fields[k] = new TEdit(panel, ReadingSlots[slots[k]].ControlId, ReadingTextSize);
}

template <std::size_t N>
void ShowSlots(TEdit* const (&fields)[N], const std::array<int, N>& slots) {
  for (std::size_t k = 0; k < N; ++k)
    SetWindowTextA(fields[k]->GetHandle(), ReadingTexts[slots[k]]);
}

} // namespace

int ReadingSlotOfField(int controlId) {
  for (int slot = 0; slot < ReadingCount; ++slot)
    if (ReadingSlots[slot].ControlId == controlId) return slot;
  return -1;
}

std::vector<int> ShownSlots(bool large) {
  std::vector<int> slots;
  if (const TDialogTemplate* panel = FindDialogTemplate(large ? IDD_LARGE_PANEL : IDD_SMALL_PANEL))
    for (const TDialogItem& item : panel->Items)
      if (const int slot = ReadingSlotOfField(item.Id); slot >= 0) slots.push_back(slot);
  return slots;
}

TDlgB::TDlgB(TWindow* parent) : TDialog(parent, IDD_LARGE_PANEL) {
  MakeFields(this, Fields, LargePanelSlots);
  SetWindowText(PanelName);
  Create();
}

TDlgB::~TDlgB() = default;

void TDlgB::ShowReadings() {
  ShowSlots(Fields, LargePanelSlots);
}

TDlgC::TDlgC(TWindow* parent) : TDialog(parent, IDD_SMALL_PANEL) {
  MakeFields(this, Fields, SmallPanelSlots);
  SetWindowText(PanelName);
  Create();
}

TDlgC::~TDlgC() = default;

void TDlgC::ShowReadings() {
  ShowSlots(Fields, SmallPanelSlots);
}

int TWndw::WindowHeight() const {
  return RuleLayout::WindowHeight(TrigShown, ValuesShown);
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
