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

// Moves a reference window that reaches past the page's right edge back inside it, as far as
// it fits, and one above the page down to its top.
function keepInside(box) {
  const right = document.documentElement.clientWidth + window.scrollX;
  const left = parseFloat(box.style.left) || 0, top = parseFloat(box.style.top) || 0;
  const newLeft = Math.max(0, Math.min(left, right - box.offsetWidth));
  if (newLeft !== left) box.style.left = newLeft + "px";
  if (top < 0) box.style.top = "0px";
}

// A modal window wider than the browser's is shown smaller, all of it, its texts and controls
// as the template places them (its title bar keeps its size); then kept inside as the others
// are. One that reaches below the browser's window rises as far as it must (taller than the
// window, it scrolls inside).
function fitModal(box) {
  if (!box.dataset.left) box.dataset.left = parseFloat(box.style.left) || 0;
  if (!box.dataset.top) box.dataset.top = parseFloat(box.style.top) || 0;
  box.style.zoom = "";
  box.style.top = box.dataset.top + "px";
  const room = document.documentElement.clientWidth;
  const natural = box.offsetWidth;
  const zoom = Math.min(1, (room - 2) / natural);
  box.style.zoom = zoom < 1 ? String(zoom) : "";
  const bar = box.querySelector(".caption");
  if (bar) bar.style.zoom = zoom < 1 ? String(1 / zoom) : "";
  // Its place is given in its own, zoomed, pixels.
  const left = Math.max(0, Math.min(+box.dataset.left, room - natural * zoom));
  box.style.left = left / zoom + "px";
  const { top, height } = box.getBoundingClientRect();
  if (top + height > window.innerHeight)
    box.style.top = Math.max(0, window.innerHeight - height) / zoom + "px";
}

// Lays the page's windows out for the browser window as it is now.
export function fitToScreen() {
  const height = clientHeight();
  const panels = document.querySelectorAll(".panel");
  for (const panel of panels) fitPanel(panel, height);
  const flowing = [...panels].some((p) => p.classList.contains("flow"));
  document.getElementById("clientarea").classList.toggle("flowing", flowing);
  for (const box of document.querySelectorAll(".window:not([hidden])")) keepInside(box);
  for (const box of document.querySelectorAll("dialog.modal[open]")) fitModal(box);
}
