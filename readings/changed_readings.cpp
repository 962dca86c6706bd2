// SPDX-License-Identifier: MIT
// Once a change of the rule has settled (a drag when its button is let go), the readings that it
// changed are announced on the values panel, as the panel shows them: "C * D' = 3.02, K = 27.54".
#include "app/wndw.h"
#include "readings/reading_texts.h"
#include "readings/values_panel.h"

#include <string>
#include <vector>

void TWndw::ChangeSettled() {
  if (Drag != TDrag::None) return;
  std::vector<std::string> now(std::begin(ReadingTexts), std::end(ReadingTexts));
  // The first readings are where changes are counted from; a hidden panel says nothing.
  TDialog* panel = TrigShown ? static_cast<TDialog*>(LargePanel.get()) : SmallPanel.get();
  if (!AnnouncedReadings.empty() && ValuesShown && panel) {
    std::string text;
    for (int slot : ShownSlots(TrigShown)) {
      if (now[std::size_t(slot)] == AnnouncedReadings[std::size_t(slot)]) continue;
      if (!text.empty()) text += ", ";
      text += ReadingSlots[slot].Label;
      text += ' ';
      text += now[std::size_t(slot)];
    }
    panel->Announce(text);
  }
  AnnouncedReadings = std::move(now);
}
