// SPDX-License-Identifier: MIT
// The controls of dialog templates in the page, each an element at its place in the dialog's
// body, found by its id: texts, etched frames, group boxes, radio buttons, check boxes and
// push buttons; their texts, check marks, enabling and focus. As the template has it
// (platform/dialog_layout.h), a group box holds the controls that lie inside it, the radio
// buttons of a group are one group of the page (one Tab stop, the checked one; the arrows move
// and check), and a field is a read-only text named by its label.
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

// The element of the control at `index` of the template, or null.
function controlAt(body, index) {
  return index < 0 ? null : body.querySelector('[data-index="' + index + '"]');
}

// A control at (x, y), w x h pixels of its dialog's body, the item `index` of the template;
// style: the ControlStyle flags; the indices of the group box that holds it, of the first
// control of its group and of its label (-1 for none).
export function controlCreate(dialog, index, id, kind, text, x, y, w, h, style, holder, group,
  label) {
  const element = makeControl(dialog, id, kind, text, style);
  element.dataset.id = id;
  element.dataset.index = index;
  element.style.width = w + "px";
  element.style.height = h + "px";
  const body = dialogBodyOf(dialog);
  const holderBox = controlAt(body, holder);
  (holderBox || body).appendChild(element);
  element.style.left = x + "px";
  element.style.top = y + "px";
  // Its place in the body, for a group box's control (page_windows.js places it when shown).
  element.dataset.x = x;
  element.dataset.y = y;
  // A group box whose controls stand side by side keeps them so where dialogs flow (a finger's
  // layout, index.html).
  if (holderBox && [...holderBox.children].some((c) => c !== element && c.dataset.y === String(y)))
    holderBox.classList.add("across");
  const input = element.tagName === "LABEL" ? element.querySelector("input") : element;
  if (input.type === "radio") input.name = "group-" + dialog + "-" + group;
  if ((input.tagName === "INPUT" || input.tagName === "BUTTON") && !(style & ControlStyle.TabStop))
    input.tabIndex = -1;
  const named = controlAt(body, label);
  if (named) {
    named.id = "control-" + dialog + "-" + label;
    element.setAttribute("role", "textbox");
    element.setAttribute("aria-readonly", "true");
    element.setAttribute("aria-labelledby", named.id);
  }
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
