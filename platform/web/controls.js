// SPDX-License-Identifier: MIT
// The controls of dialog templates in the page, each an element at its place in the dialog's
// body, found by its id: texts, etched frames, group boxes, radio buttons, check boxes and
// push buttons; their texts, check marks, enabling and focus. A group box holds the controls
// that lie inside it, and its radio buttons are one group (one Tab stop, the arrows move and
// check); a field (a text with a sunken edge) is a read-only text named by the label before it.
import { dialogBodyOf } from "./dialogs.js";
import { makeButton, setMnemonicText } from "./elements.js";
import { post } from "./message_queue.js";
import { ControlKind, ControlRequest, ControlStyle, MessageKind } from "./page_kinds.js";

function markControl(dialog, id, type, text) {
  const element = document.createElement("label");
  const input = document.createElement("input");
  input.type = type;
  const span = document.createElement("span");
  setMnemonicText(span, text);
  element.append(input, span);
  input.addEventListener("click", () => post([MessageKind.Control, dialog, id]));
  return element;
}

function pushButton(dialog, id, isDefault, text) {
  const button = makeButton(isDefault ? "default" : "", () =>
    post([MessageKind.Control, dialog, id]));
  setMnemonicText(button, text);
  return button;
}

function groupBox(text) {
  const element = document.createElement("fieldset");
  const legend = document.createElement("legend");
  setMnemonicText(legend, text);
  element.appendChild(legend);
  return element;
}

function etchedFrame() {
  const element = document.createElement("div");
  element.className = "etched";
  return element;
}

function textControl(text, style) {
  const element = document.createElement("div");
  element.className = "text" + (style & ControlStyle.RightAligned ? " right" : "") +
    (style & ControlStyle.SunkenEdge ? " sunken" : "");
  element.textContent = text;
  return element;
}

function makeControl(dialog, id, kind, text, style) {
  switch (kind) {
    case ControlKind.RadioButton:
      return markControl(dialog, id, "radio", text);
    case ControlKind.CheckBox:
      return markControl(dialog, id, "checkbox", text);
    case ControlKind.PushButton:
    case ControlKind.DefaultPushButton:
      // The template's default button, or OK.
      return pushButton(dialog, id, kind === ControlKind.DefaultPushButton || id === 1, text);
    case ControlKind.GroupBox:
      return groupBox(text);
    case ControlKind.EtchedFrame:
      return etchedFrame();
    default:
      return textControl(text, style);
  }
}

// The group box of the body whose rectangle holds (x, y, w, h), or null.
function holderOf(body, x, y, w, h) {
  for (const box of body.querySelectorAll("fieldset")) {
    const [bx, by, bw, bh] = box.dataset.rect.split(",").map(Number);
    if (bx <= x && by <= y && x + w <= bx + bw && y + h <= by + bh) return box;
  }
  return null;
}

// The semantics that tie a control to the ones before it: a radio button's group, a field's
// label.
function relate(dialog, element, holder, previous) {
  const input = element.tagName === "LABEL" ? element.querySelector("input") : null;
  if (input && input.type === "radio")
    input.name = "group-" + dialog + "-" + (holder ? holder.dataset.id : "0");
  if (element.classList.contains("sunken") && previous &&
      previous.classList.contains("text") && !previous.classList.contains("sunken")) {
    previous.id = "control-" + dialog + "-" + previous.dataset.id;
    element.setAttribute("role", "textbox");
    element.setAttribute("aria-readonly", "true");
    element.setAttribute("aria-labelledby", previous.id);
  }
}

// A control at (x, y), w x h pixels of its dialog's body; style: the ControlStyle flags.
export function controlCreate(dialog, id, kind, text, x, y, w, h, style) {
  const element = makeControl(dialog, id, kind, text, style);
  element.dataset.id = id;
  element.style.width = w + "px";
  element.style.height = h + "px";
  const body = dialogBodyOf(dialog);
  const previous = body.querySelector("[data-last]");
  if (previous) delete previous.dataset.last;
  element.dataset.last = "";
  const holder = holderOf(body, x, y, w, h);
  (holder || body).appendChild(element);
  if (kind === ControlKind.GroupBox) element.dataset.rect = [x, y, w, h].join(",");
  element.style.left = x + "px";
  element.style.top = y + "px";
  // Its place in the body, for a group box's control (page_windows.js places it when shown).
  element.dataset.x = x;
  element.dataset.y = y;
  relate(dialog, element, holder, previous);
}

function control(dialog, id) {
  const body = dialogBodyOf(dialog);
  return body ? body.querySelector('[data-id="' + id + '"]') : null;
}

// The element that shows a control's text.
function textElement(c) {
  if (c.tagName === "LABEL") return c.querySelector("span");
  if (c.tagName === "FIELDSET") return c.querySelector("legend");
  return c;
}

export function controlSetText(dialog, id, text) {
  const c = control(dialog, id);
  if (!c) return;
  if (c.tagName === "LABEL" || c.tagName === "BUTTON" || c.tagName === "FIELDSET")
    setMnemonicText(textElement(c), text);
  else if (c.textContent !== text)
    c.textContent = text;
}

export function controlText(dialog, id) {
  const c = control(dialog, id);
  return c ? textElement(c).textContent : "";
}

// Does what the program asks of the control (ControlRequest) and answers it.
export function controlState(dialog, id, request, value) {
  const c = control(dialog, id);
  if (!c) return 0;
  const input = c.tagName === "LABEL" ? c.querySelector("input") : c;
  switch (request) {
    case ControlRequest.SetCheck:
      if (input.type) input.checked = !!value;
      return 0;
    case ControlRequest.IsChecked:
      return input.checked ? 1 : 0;
    case ControlRequest.Enable: {
      const wasGreyed = input.disabled;
      input.disabled = !value;
      return wasGreyed ? 1 : 0;
    }
    case ControlRequest.IsEnabled:
      return input.disabled ? 0 : 1;
    case ControlRequest.Focus:
      input.focus();
      return 1;
  }
  return 0;
}
