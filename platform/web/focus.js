// SPDX-License-Identifier: MIT
// Where the keyboard focus rests: on the rule, on the slider of the part of it that the user
// works on once there is one (client_parts.js). It is there at load, after a click anywhere
// but in a text field, a modal window or an open menu, and after a window that held the focus
// has gone. Its focus ring shows while the keyboard is used, as a desktop shows focus cues once
// a key is pressed, and not after a pointer.
let byKeyboard = false; // whether the last input was a key rather than a pointer

function rule() {
  return document.getElementById("client");
}

// The sliders of the rule's parts (client_parts.js), beside the canvas, which owns them.
export function partSliders(canvas) {
  return [...canvas.parentElement.querySelectorAll(":scope > .part")];
}

// Whether the element is the slider of one of the rule's parts: the rule's keys are its keys.
export function isPartSlider(element) {
  return !!element && !!element.matches && element.matches("#clientarea > .part");
}

// The element of the rule that takes the keys: the slider of the part the user works on, or
// the canvas.
function ruleTarget() {
  const canvas = rule();
  return canvas && (partSliders(canvas).find((s) => s.tabIndex === 0) || canvas);
}

export function ruleHasFocus() {
  const canvas = rule();
  const active = document.activeElement;
  return !!canvas && (active === canvas || isPartSlider(active));
}

// The element that has the focus shows its ring as the last input asks.
function showRing(element) {
  if (element.matches(":focus-visible") === byKeyboard) return;
  element.blur();
  element.focus({ focusVisible: byKeyboard });
}

// The focus on the rule's part the user works on (or the rule), its ring as the last input asks.
export function focusRule() {
  const target = ruleTarget();
  if (!target) return;
  if (document.activeElement === target) showRing(target);
  else target.focus({ focusVisible: byKeyboard });
}

// Whether the focus is where it may stay after a click: in a text field, in a modal window
// or in the menu bar with a drop-down open.
function focusMayStay() {
  if (document.querySelector("dialog[open]")) return true;
  const active = document.activeElement;
  if (!active || active === document.body) return false;
  if (active.matches("textarea, input:not([type]), input[type=text], [contenteditable]"))
    return true;
  return !!active.closest("#menubar") && !!document.querySelector(".menu-popup:not([hidden])");
}

// The focus is put back on the rule once what a click does has run (the program takes its
// messages before the next task).
export function watchFocus() {
  document.addEventListener("keydown", () => {
    byKeyboard = true;
    if (ruleHasFocus()) showRing(document.activeElement);
  }, true);
  document.addEventListener("pointerdown", () => (byKeyboard = false), true);
  document.addEventListener("click", () => setTimeout(() => {
    if (!focusMayStay()) focusRule();
  }, 0), true);
  focusRule();
}

// The element is about to go: when it holds the focus, the rule takes it.
export function leaving(element) {
  if (element.contains(document.activeElement)) setTimeout(focusRule, 0);
}
