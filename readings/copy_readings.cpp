// SPDX-License-Identifier: MIT
// Ctrl+C: the readings as text on the clipboard, one line per field of the panel that the view
// shows, in the panel's order (row by row, left to right), each as its label and its text.
#include "app/wndw.h"
#include "platform/winapi.h"
#include "readings/reading_texts.h"
#include "readings/values_panel.h"

#include <string>

using namespace vx;

void TWndw::CopyReadings() {
  std::string text;
  for (int slot : ShownSlots(TrigShown)) {
    text += ReadingSlots[slot].Label;
    text += ' ';
    text += ReadingTexts[slot];
    text += '\n';
  }
  SetClipboardText(GetHandle(), text.c_str());
}
