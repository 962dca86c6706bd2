// SPDX-License-Identifier: MIT
// The controls of dialog templates in the page, each an element at its place in the dialog's
// body, found by its id: texts, etched frames, group boxes, radio buttons, check boxes and
// push buttons; their texts, check marks, enabling and focus.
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

// A control at (x, y), w x h pixels of its dialog's body; style: the ControlStyle flags.
export function controlCreate(dialog, id, kind, text, x, y, w, h, style) {
  const element = makeControl(dialog, id, kind, text, style);
  element.dataset.id = id;
  element.style.left = x + "px";
  element.style.top = y + "px";
  element.style.width = w + "px";
  element.style.height = h + "px";
  dialogBodyOf(dialog).appendChild(element);
}

function control(dialog, id) {
  const body = dialogBodyOf(dialog);
  return body ? body.querySelector(':scope > [data-id="' + id + '"]') : null;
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
