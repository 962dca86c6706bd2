// SPDX-License-Identifier: MIT
// The keyboard: the arrow keys step the cursor (with Ctrl the strip) by a pixel, or with Shift
// by ten, as right clicks on that side would; Home and End put the cursor at the ends of the
// scales, Ctrl+Home and Ctrl+End the strip's left or right index at the cursor (as a click and a
// double click at the cursor's x would); Ctrl+C copies the readings. The accelerators (F1,
// Shift+L, ...) never reach here.
#include "app/wndw.h"

#include <algorithm>

namespace {

// A step of the strip by keys carries its index no further than a click can put it, the ends
// of the scales; from beyond them (where right clicks leave it a pixel past the right end) it
// only comes back.
void StepStripByKey(TWndw& w, int pixels) {
  const int x = w.StripIndexX;
  const int to = pixels < 0 ? std::max(x + pixels, std::min(x, w.LeftMargin))
                            : std::min(x + pixels, std::max(x, w.RightEnd));
  if (to != x) w.StepStrip(to - x);
}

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
    {VK_LEFT, MK_CONTROL, [](TWndw& w) { StepStripByKey(w, -1); }},
    {VK_RIGHT, MK_CONTROL, [](TWndw& w) { StepStripByKey(w, 1); }},
    {VK_LEFT, MK_CONTROL | MK_SHIFT, [](TWndw& w) { StepStripByKey(w, -10); }},
    {VK_RIGHT, MK_CONTROL | MK_SHIFT, [](TWndw& w) { StepStripByKey(w, 10); }},
    {VK_HOME, 0, [](TWndw& w) { w.PlaceCursor(w.LeftMargin); }},
    {VK_END, 0, [](TWndw& w) { w.PlaceCursor(w.RightEnd); }},
    {VK_HOME, MK_CONTROL, [](TWndw& w) { w.PlaceStripByLeftIndex(w.LeftMargin + w.CursorOffset); }},
    {VK_END, MK_CONTROL, [](TWndw& w) { w.PlaceStripByRightIndex(w.LeftMargin + w.CursorOffset); }},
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
