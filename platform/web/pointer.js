// SPDX-License-Identifier: MIT
// Every pointer on the canvas (mouse, pen, touch) as the main window's mouse messages. A mouse
// presses, moves and releases its buttons at once; a finger or a pen is the left button, its
// press sent once it is known what it does: a move of more than a few pixels drags from where
// it came down, a lift is a click (a second one close by soon after, a double click), and a
// hold without moving is a right click at that point, repeated while held, as a held key
// repeats.
import { post } from "./message_queue.js";
import { MessageKind, MouseKey, MouseMessage } from "./page_kinds.js";

const DoubleClickTime = 500; // ms between the presses of a double click
const DoubleClickSlop = { mouse: 4, touch: 16, pen: 8 }; // CSS pixels between them
const HoldSlop = 8; // CSS pixels a finger may wander and still hold
const HoldTime = 500; // ms a hold takes to be a right click
const HoldRepeat = 80; // ms between its repeats

function canvasPoint(canvas, e) {
  const r = canvas.getBoundingClientRect();
  return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
}

function modifierKeys(e) {
  return (e.shiftKey ? MouseKey.Shift : 0) | (e.ctrlKey ? MouseKey.Control : 0);
}

// Whether a press at (x, y) now is the second of a double click after `last`, and remembers it.
function makeDoubleClicks() {
  let last = null;
  return (e) => {
    const slop = DoubleClickSlop[e.pointerType] || DoubleClickSlop.mouse;
    const second = last !== null && e.timeStamp - last.time <= DoubleClickTime &&
      last.button === e.button && Math.abs(e.clientX - last.x) <= slop &&
      Math.abs(e.clientY - last.y) <= slop;
    last = second ? null : { time: e.timeStamp, x: e.clientX, y: e.clientY, button: e.button };
    return second;
  };
}

// A mouse: its left and right buttons at once, moves while the left is held.
function mouseDown(send, e, second) {
  if (e.button === 0) {
    send(second ? MouseMessage.LeftDouble : MouseMessage.LeftDown, e, MouseKey.LeftButton);
    return true;
  }
  if (e.button === 2)
    send(second ? MouseMessage.RightDouble : MouseMessage.RightDown, e, MouseKey.RightButton);
  return false;
}

// A finger or a pen from its press: what it does is sent once its move, lift or hold says.
function makeTouch(send, press, second) {
  let state = "pending"; // then "dragging", "holding" or "done"
  let timer = setTimeout(hold, HoldTime);
  const left = () => send(second ? MouseMessage.LeftDouble : MouseMessage.LeftDown, press,
    MouseKey.LeftButton);
  function hold() {
    state = "holding";
    performance.clearMarks("vernalux-hold-step");
    step();
  }
  function step() {
    performance.mark("vernalux-hold-step");
    send(MouseMessage.RightDown, press, MouseKey.RightButton);
    timer = setTimeout(step, HoldRepeat);
  }
  return {
    move(e) {
      if (state === "pending" && Math.hypot(e.clientX - press.clientX,
        e.clientY - press.clientY) > HoldSlop) {
        clearTimeout(timer);
        state = "dragging";
        left();
      }
      if (state === "dragging") send(MouseMessage.Move, e, MouseKey.LeftButton);
    },
    up(e) {
      clearTimeout(timer);
      if (state === "pending") left();
      if (state !== "holding") send(MouseMessage.LeftUp, e, 0);
      state = "done";
    },
  };
}

// The canvas's pointers, each press captured by the canvas until its release. Only the first
// finger counts: others that touch while it is down do nothing.
export function watchPointers(handle, canvas, onPress) {
  const send = (message, e, buttons) => post([MessageKind.Mouse, handle, message,
    buttons | modifierKeys(e), ...canvasPoint(canvas, e)]);
  const isSecond = makeDoubleClicks();
  let active = null; // [pointerId, {move, up}] of the press in progress
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  canvas.addEventListener("pointerdown", (e) => {
    onPress();
    e.preventDefault();
    if (active || (e.pointerType !== "mouse" && !e.isPrimary)) return;
    const second = isSecond(e);
    if (e.pointerType === "mouse") {
      if (!mouseDown(send, e, second)) return;
      active = [e.pointerId, { move: (m) => send(MouseMessage.Move, m, MouseKey.LeftButton),
        up: (u) => send(MouseMessage.LeftUp, u, 0) }];
    } else {
      active = [e.pointerId, makeTouch(send, e, second)];
    }
    canvas.setPointerCapture(e.pointerId);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (active && active[0] === e.pointerId) active[1].move(e);
  });
  const release = (e) => {
    if (!active || active[0] !== e.pointerId) return;
    const [, pointer] = active;
    active = null;
    pointer.up(e);
  };
  canvas.addEventListener("pointerup", (e) => {
    // A mouse's other buttons come and go while the left is held.
    if (e.pointerType === "mouse" && e.button !== 0) return;
    release(e);
  });
  canvas.addEventListener("pointercancel", release);
}
