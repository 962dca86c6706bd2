// SPDX-License-Identifier: MIT
// The keyboard: the arrow keys step the cursor (with Ctrl the strip) by a pixel, or with Shift
// by ten, as right clicks on that side would; Home and End put the cursor at the ends of the
// scales; Ctrl+C copies the readings. The accelerators (F1, Shift+L, ...) never reach here.
#include "app/wndw.h"

namespace {

struct TKeyBinding {
  uint Key;
  uint ModKeys; // exactly these of Shift and Ctrl are held
  void (*Action)(TWndw& window);
};

const TKeyBinding Keys[] = {
    {VK_LEFT, 0, [](TWndw& w) { w.StepCursor(-1); }},
    {VK_RIGHT, 0, [](TWndw& w) { w.StepCursor(1); }},
    {VK_LEFT, MK_SHIFT, [](TWndw& w) { w.StepCursor(-10); }},
    {VK_RIGHT, MK_SHIFT, [](TWndw& w) { w.StepCursor(10); }},
    {VK_LEFT, MK_CONTROL, [](TWndw& w) { w.StepStrip(-1); }},
    {VK_RIGHT, MK_CONTROL, [](TWndw& w) { w.StepStrip(1); }},
    {VK_LEFT, MK_CONTROL | MK_SHIFT, [](TWndw& w) { w.StepStrip(-10); }},
    {VK_RIGHT, MK_CONTROL | MK_SHIFT, [](TWndw& w) { w.StepStrip(10); }},
    {VK_HOME, 0, [](TWndw& w) { w.PlaceCursor(w.LeftMargin); }},
    {VK_END, 0, [](TWndw& w) { w.PlaceCursor(w.RightEnd); }},
    {'C', MK_CONTROL, [](TWndw& w) { w.CopyReadings(); }},
};

} // namespace

void TWndw::EvKeyDown(uint key, uint modKeys) {
  const uint held = modKeys & (MK_SHIFT | MK_CONTROL);
  for (const TKeyBinding& binding : Keys)
    if (binding.Key == key && binding.ModKeys == held) {
      binding.Action(*this);
      return;
    }
}
