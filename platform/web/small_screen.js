// SPDX-License-Identifier: MIT
// The page on a screen narrower than the program's windows: a values panel wider than the room
// beside it lets its fields flow into as many columns as fit, in their order, each beside its
// label; a panel the main window's height leaves out stays out; and the reference windows are
// kept inside the page, so that nothing makes the page wider than the browser's window.
const clientHeight = () => document.getElementById("client").getBoundingClientRect().height;

function fitPanel(panel, height) {
  const body = panel.querySelector(".body");
  const room = document.documentElement.clientWidth - panel.offsetLeft;
  panel.classList.toggle("flow", parseFloat(body.style.width) > room);
  panel.classList.toggle("cut", parseFloat(panel.style.top) >= height);
}

// Moves a window that reaches past the page's right edge back inside it, as far as it fits,
// and one above the page down to its top: a reference window in the page, a modal one in the
// browser's window.
function keepInside(box) {
  const fixed = box.tagName === "DIALOG";
  const right = document.documentElement.clientWidth + (fixed ? 0 : window.scrollX);
  const left = parseFloat(box.style.left) || 0, top = parseFloat(box.style.top) || 0;
  const newLeft = Math.max(0, Math.min(left, right - box.offsetWidth));
  if (newLeft !== left) box.style.left = newLeft + "px";
  if (top < 0) box.style.top = "0px";
}

// Lays the page's windows out for the browser window as it is now.
export function fitToScreen() {
  const height = clientHeight();
  const panels = document.querySelectorAll(".panel");
  for (const panel of panels) fitPanel(panel, height);
  const flowing = [...panels].some((p) => p.classList.contains("flow"));
  document.getElementById("clientarea").classList.toggle("flowing", flowing);
  for (const box of document.querySelectorAll(".window:not([hidden]), dialog.modal[open]"))
    keepInside(box);
}
