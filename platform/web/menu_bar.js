// SPDX-License-Identifier: MIT
// The main window's menu bar, built entry by entry from the menu resource: the bar's own
// commands, its drop-downs with their commands and separators, the mnemonics of the bar and of
// each drop-down, and the accelerator keys of the commands, shown beside them in a drop-down.
// It is a menu bar as assistive technologies know one, and works from the keyboard as a
// desktop's does: one Tab stop, the arrows move along the bar and in an open drop-down, Enter,
// Space or an item's mnemonic chooses it (Escape is the page's, keyboard.js).
import { makeButton, setMnemonicText } from "./elements.js";
import { focusRule } from "./focus.js";
import { ariaKeyName } from "./key_names.js";
import { post } from "./message_queue.js";
import { MenuEntry, MessageKind } from "./page_kinds.js";

const mnemonics = []; // [letter, item] of the bar
let openPopup = null;
let openedOnBar = false; // whether the open drop-down was opened by a key on the bar

function bar() {
  return document.getElementById("menubar");
}

function barItems() {
  return [...bar().querySelectorAll(":scope > [role=menuitem], :scope > * > [role=menuitem]")];
}

function popupItems(popup) {
  return [...popup.querySelectorAll("[role=menuitem]")];
}

function barItemOf(popup) {
  return popup.parentElement.querySelector("[aria-haspopup]");
}

// The bar's one Tab stop is the item that had the focus last.
function makeTabStop(item) {
  for (const other of barItems()) other.tabIndex = other === item ? 0 : -1;
}

export function menuIsOpen() {
  return openPopup !== null;
}

export function closePopup() {
  if (!openPopup) return;
  openPopup.hidden = true;
  barItemOf(openPopup).setAttribute("aria-expanded", "false");
  openPopup = null;
}

// Opens the drop-down; with `focusItem` (first or last) the focus goes into it.
function openDropDown(popup, focusItem) {
  if (openPopup !== popup) {
    closePopup();
    openedOnBar = !!focusItem && bar().contains(document.activeElement);
    popup.hidden = false;
    barItemOf(popup).setAttribute("aria-expanded", "true");
    openPopup = popup;
  }
  const items = popupItems(popup);
  if (focusItem === "first") items[0].focus();
  else if (focusItem === "last") items[items.length - 1].focus();
}

function togglePopup(popup) {
  if (openPopup === popup) closePopup();
  else openDropDown(popup);
}

// A press anywhere but on the bar closes its open drop-down.
export function watchMenuBar() {
  document.addEventListener("pointerdown", (e) => {
    if (!e.target.closest || !e.target.closest("#menubar")) closePopup();
  });
  bar().addEventListener("keydown", onBarKey);
  bar().addEventListener("focusin", (e) => {
    if (barItems().includes(e.target)) makeTabStop(e.target);
  });
}

// The bar's item whose mnemonic is the letter, or null.
export function menuItemOfMnemonic(letter) {
  const found = mnemonics.find(([m]) => m === letter);
  return found ? found[1] : null;
}

// Alt with the letter: the bar's item chosen, a drop-down opened with the focus on its first
// item. Answers whether the letter is a mnemonic of the bar.
export function chooseBarMnemonic(letter) {
  const item = menuItemOfMnemonic(letter);
  if (!item) return false;
  if (item.popup) openDropDown(item.popup, "first");
  else item.click();
  return true;
}

// Escape: the open drop-down closed, the focus back on its item of the bar when a key there
// opened it, on the rule otherwise.
export function closePopupByKey() {
  const item = barItemOf(openPopup);
  const back = openedOnBar;
  closePopup();
  if (back) item.focus();
  else focusRule();
}

function sendCommand(handle, command) {
  closePopup();
  post([MessageKind.Command, handle, command]);
}

// Moves the focus along the bar by `step` items (wrapping); an open drop-down follows.
function moveOnBar(from, step) {
  const items = barItems();
  const next = items[(items.indexOf(from) + step + items.length) % items.length];
  const wasOpen = menuIsOpen();
  closePopup();
  if (wasOpen && next.popup) openDropDown(next.popup, "first");
  else next.focus();
}

function moveInPopup(popup, from, step) {
  const items = popupItems(popup);
  items[(items.indexOf(from) + step + items.length) % items.length].focus();
}

function onBarKey(e) {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const item = e.target.closest("[role=menuitem]");
  if (!item) return;
  const popup = item.closest("[role=menu]");
  const from = popup ? barItemOf(popup) : item;
  let handled = true;
  switch (e.key) {
    case "ArrowLeft":
      moveOnBar(from, -1);
      break;
    case "ArrowRight":
      moveOnBar(from, 1);
      break;
    case "ArrowDown":
      if (popup) moveInPopup(popup, item, 1);
      else if (item.popup) openDropDown(item.popup, "first");
      break;
    case "ArrowUp":
      if (popup) moveInPopup(popup, item, -1);
      else if (item.popup) openDropDown(item.popup, "last");
      break;
    case "Home":
    case "End": {
      const items = popup ? popupItems(popup) : barItems();
      items[e.key === "Home" ? 0 : items.length - 1].focus();
      break;
    }
    case "Enter":
    case " ":
      if (item.popup) openDropDown(item.popup, "first");
      else item.click();
      break;
    case "Tab":
      // Tab leaves the menu from its item on the bar.
      closePopup();
      from.focus();
      handled = false;
      break;
    default:
      handled = chooseMnemonic(popup, e.key.toLowerCase());
  }
  if (handled) e.preventDefault();
}

// In a drop-down its item of the mnemonic, on the bar the bar's: chosen.
function chooseMnemonic(popup, letter) {
  if (!popup) return chooseBarMnemonic(letter);
  const item = popupItems(popup).find((i) => i.mnemonic === letter);
  if (!item) return false;
  item.click();
  return true;
}

function barItem(text) {
  const item = makeButton("menu-item");
  item.setAttribute("role", "menuitem");
  item.tabIndex = barItems().length ? -1 : 0;
  const letter = setMnemonicText(item, text);
  if (letter) {
    mnemonics.push([letter, item]);
    item.setAttribute("aria-keyshortcuts", "Alt+" + letter.toUpperCase());
  }
  return item;
}

// The accelerator key of a command by its name, as the item shows it (in a drop-down, or else
// as its tooltip) and as assistive technologies are told it.
function addAccelerator(item, key, shown) {
  if (!key) return;
  const keys = item.getAttribute("aria-keyshortcuts");
  item.setAttribute("aria-keyshortcuts", (keys ? keys + " " : "") + ariaKeyName(key));
  if (!shown) {
    item.title = key;
    return;
  }
  const column = document.createElement("span");
  column.className = "shortcut";
  column.setAttribute("aria-hidden", "true");
  column.textContent = key;
  item.appendChild(column);
}

function addBarCommand(handle, text, command, key) {
  const item = barItem(text);
  addAccelerator(item, key, false);
  item.addEventListener("click", () => sendCommand(handle, command));
  bar().appendChild(item);
}

function addDropDown(text) {
  const wrap = document.createElement("span");
  wrap.className = "menu-drop";
  wrap.setAttribute("role", "none");
  const item = barItem(text);
  const popup = document.createElement("div");
  popup.className = "menu-popup";
  popup.setAttribute("role", "menu");
  popup.id = "menu-" + barItems().length;
  popup.setAttribute("aria-label", item.textContent);
  popup.hidden = true;
  item.popup = popup;
  item.setAttribute("aria-haspopup", "menu");
  item.setAttribute("aria-expanded", "false");
  item.setAttribute("aria-controls", popup.id);
  item.addEventListener("click", () => togglePopup(popup));
  wrap.append(item, popup);
  bar().appendChild(wrap);
}

function lastPopup() {
  const popups = bar().querySelectorAll(".menu-popup");
  return popups[popups.length - 1];
}

function addDropDownCommand(handle, text, command, key) {
  const item = makeButton("menu-command", () => sendCommand(handle, command));
  item.setAttribute("role", "menuitem");
  item.tabIndex = -1;
  const label = document.createElement("span");
  label.className = "label";
  item.mnemonic = setMnemonicText(label, text);
  item.appendChild(label);
  addAccelerator(item, key, true);
  lastPopup().appendChild(item);
}

// An entry of the menu bar; a command with the name of its accelerator key ("" for none).
export function menuAdd(handle, entry, text, command, key) {
  switch (entry) {
    case MenuEntry.BarCommand:
      addBarCommand(handle, text, command, key);
      break;
    case MenuEntry.BarDropDown:
      addDropDown(text);
      break;
    case MenuEntry.DropDownCommand:
      addDropDownCommand(handle, text, command, key);
      break;
    case MenuEntry.DropDownSeparator: {
      const line = document.createElement("hr");
      line.setAttribute("role", "separator");
      lastPopup().appendChild(line);
      break;
    }
  }
}
