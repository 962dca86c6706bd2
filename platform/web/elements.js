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
// mnemonic underlined: the text before it, the letter and the text after it are a node each,
// so that the text reads as one word. Returns the mnemonic in lower case, or "".
export function setMnemonicText(element, text) {
  const runs = [""];
  let mnemonic = "";
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === "&" && i + 1 < text.length) {
      ++i;
      if (text[i] !== "&" && !mnemonic) {
        mnemonic = text[i];
        runs.push("");
        continue;
      }
    }
    runs[runs.length - 1] += text[i];
  }
  const nodes = [];
  if (runs[0]) nodes.push(document.createTextNode(runs[0]));
  if (mnemonic) {
    const u = document.createElement("u");
    u.textContent = mnemonic;
    nodes.push(u);
    if (runs[1]) nodes.push(document.createTextNode(runs[1]));
  }
  element.replaceChildren(...nodes);
  return mnemonic.toLowerCase();
}
