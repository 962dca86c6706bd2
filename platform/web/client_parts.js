// SPDX-License-Identifier: MIT
// The main window's client area as assistive technologies know it: the canvas is a group ("slide
// rule") with the name and the description the program gives, owning a slider for each part
// the user sets (the strip, the cursor): its position, its range and the position in words,
// laid out over the part, unseen and passed through by pointers. The part the user works on
// is the rule's Tab stop and takes the focus when it becomes that part; its keys are the
// rule's, and a position that assistive technologies set is sent to the program, which moves
// the part. The program's changes settle once none has followed for a moment.
import { focusRule, partSliders, ruleHasFocus } from "./focus.js";
import { post } from "./message_queue.js";
import { MessageKind } from "./page_kinds.js";
import { windowElement } from "./page_windows.js";

export function clientDescribe(handle, name, description) {
  const canvas = windowElement(handle);
  canvas.setAttribute("aria-label", name);
  const keys = document.getElementById(canvas.getAttribute("aria-describedby"));
  if (keys) keys.textContent = description;
}

// A part's slider: a range input beside the canvas, which owns it. Assistive technologies set
// the value of such an input, never of an ARIA slider (which hears of it as arrow keys, here
// the rule's own) nor of the canvas's fallback content (which has no layout).
function makeSlider(handle, canvas, index) {
  const slider = document.createElement("input");
  slider.type = "range";
  slider.className = "part";
  slider.id = "part-" + handle + "-" + index;
  slider.tabIndex = -1;
  slider.dataset.part = index;
  slider.addEventListener("input", () =>
    post([MessageKind.PartValue, handle, index, slider.valueAsNumber]));
  canvas.parentElement.appendChild(slider);
  canvas.setAttribute("aria-owns", partSliders(canvas).map((s) => s.id).join(" "));
  return slider;
}

// Part `index` as the program describes it now, over its rectangle [left, top, right, bottom]
// in client pixels (within the canvas); when it has become the part the user works on, it is
// the rule's Tab stop, and it takes the focus the rule has.
export function partShow(handle, index, name, value, minimum, maximum, step, text, rect,
  becameActive) {
  const canvas = windowElement(handle);
  const slider = canvas.parentElement.querySelector(':scope > [data-part="' + index + '"]') ||
    makeSlider(handle, canvas, index);
  slider.setAttribute("aria-label", name);
  slider.min = minimum;
  slider.max = maximum;
  slider.step = step;
  slider.value = value;
  slider.setAttribute("aria-valuetext", text);
  const width = parseFloat(canvas.style.width) || canvas.width;
  const left = Math.max(rect[0], 0), right = Math.max(Math.min(rect[2], width), left);
  slider.style.left = left + "px";
  slider.style.top = rect[1] + "px";
  slider.style.width = right - left + "px";
  slider.style.height = rect[3] - rect[1] + "px";
  if (!becameActive) return;
  canvas.tabIndex = -1;
  for (const other of partSliders(canvas)) other.tabIndex = other === slider ? 0 : -1;
  if (ruleHasFocus()) focusRule();
}

// The frame's change settles `delay` ms after the last one, unless another comes first.
const settleTimers = new Map(); // handle -> timer
export function settleLater(handle, delay) {
  clearTimeout(settleTimers.get(handle));
  settleTimers.set(handle, setTimeout(() => {
    settleTimers.delete(handle);
    post([MessageKind.Settled, handle]);
  }, delay));
}

// Whether a change is still to settle.
export function settling() {
  return settleTimers.size > 0;
}
