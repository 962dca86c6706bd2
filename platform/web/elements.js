// SPDX-License-Identifier: MIT
// Small builders of the page's elements, shared by the menu bar and the dialogs.

// A push button of the page (never a form's submit button), with its click.
export function makeButton(className, onClick) {
  const button = document.createElement("button");
  button.type = "button";
  if (className) button.className = className;
  if (onClick) button.addEventListener("click", onClick);
  return button;
}

// Shows a text with "&" before its mnemonic ("&&" for an ampersand) in the element, the
// mnemonic underlined; returns the mnemonic in lower case, or "".
export function setMnemonicText(element, text) {
  element.textContent = "";
  let mnemonic = "";
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === "&" && i + 1 < text.length) {
      ++i;
      if (text[i] !== "&") {
        const u = document.createElement("u");
        u.textContent = text[i];
        element.appendChild(u);
        if (!mnemonic) mnemonic = text[i].toLowerCase();
        continue;
      }
    }
    element.appendChild(document.createTextNode(text[i]));
  }
  return mnemonic;
}
