// SPDX-License-Identifier: MIT
// Ctrl+C: the readings as text on the clipboard, one line per field of the panel that the view
// shows, in the panel's order (row by row, left to right), each as its label and its text.
#include "app/wndw.h"
#include "platform/resource.h"
#include "platform/winapi.h"
#include "readings/reading_texts.h"
#include "readings/values_panel.h"
#include "resources/resource_ids.h"

#include <string>

void TWndw::CopyReadings() {
  const TDialogTemplate* panel = FindDialogTemplate(TrigShown ? IDD_LARGE_PANEL : IDD_SMALL_PANEL);
  if (!panel) return;
  std::string text;
  for (const TDialogItem& item : panel->Items) {
    const int slot = ReadingSlotOfField(item.Id);
    if (slot < 0) continue;
    text += ReadingSlots[slot].Label;
    text += ' ';
    text += ReadingTexts[slot];
    text += '\n';
  }
  SetClipboardText(GetHandle(), text.c_str());
}
