// SPDX-License-Identifier: MIT
// The main window's menu bar, built entry by entry from the menu resource: the bar's own
// commands, its drop-downs with their commands and separators, and the mnemonics of the bar.
import { makeButton, setMnemonicText } from "./elements.js";
import { post } from "./message_queue.js";
import { MenuEntry, MessageKind } from "./page_kinds.js";

const mnemonics = []; // [letter, item] of the bar
let openPopup = null;

export function closePopup() {
  if (openPopup) openPopup.hidden = true;
  openPopup = null;
}

function togglePopup(popup) {
  const wasOpen = openPopup === popup;
  closePopup();
  if (wasOpen) return;
  popup.hidden = false;
  openPopup = popup;
}

// A press anywhere but on the bar closes its open drop-down.
export function watchMenuBar() {
  document.addEventListener("pointerdown", (e) => {
    if (!e.target.closest || !e.target.closest("#menubar")) closePopup();
  });
}

// The bar's item whose mnemonic is the letter, or null.
export function menuItemOfMnemonic(letter) {
  const found = mnemonics.find(([m]) => m === letter);
  return found ? found[1] : null;
}

function sendCommand(handle, command) {
  closePopup();
  post([MessageKind.Command, handle, command]);
}

function barItem(text) {
  const item = makeButton("menu-item");
  item.tabIndex = -1;
  const letter = setMnemonicText(item, text);
  if (letter) mnemonics.push([letter, item]);
  return item;
}

function addBarCommand(bar, handle, text, command) {
  const item = barItem(text);
  item.addEventListener("click", () => sendCommand(handle, command));
  bar.appendChild(item);
}

function addDropDown(bar, text) {
  const wrap = document.createElement("span");
  wrap.className = "menu-drop";
  const item = barItem(text);
  const popup = document.createElement("div");
  popup.className = "menu-popup";
  popup.hidden = true;
  item.addEventListener("click", () => togglePopup(popup));
  wrap.append(item, popup);
  bar.appendChild(wrap);
}

function lastPopup(bar) {
  const popups = bar.querySelectorAll(".menu-popup");
  return popups[popups.length - 1];
}

function addDropDownCommand(popup, handle, text, command) {
  const item = makeButton("menu-command", () => sendCommand(handle, command));
  setMnemonicText(item, text);
  popup.appendChild(item);
}

export function menuAdd(handle, entry, text, command) {
  const bar = document.getElementById("menubar");
  switch (entry) {
    case MenuEntry.BarCommand:
      addBarCommand(bar, handle, text, command);
      break;
    case MenuEntry.BarDropDown:
      addDropDown(bar, text);
      break;
    case MenuEntry.DropDownCommand:
      addDropDownCommand(lastPopup(bar), handle, text, command);
      break;
    case MenuEntry.DropDownSeparator:
      lastPopup(bar).appendChild(document.createElement("hr"));
      break;
  }
}
