// SPDX-License-Identifier: MIT
// The kinds of what the program and the page tell each other, named once for both sides: the
// build writes every enum below whose name begins with TPage into page_kinds.js, the page's
// module of the same names without the prefix (TPageMessageKind::Paint is MessageKind.Paint
// there). So each enumerator is given its number, written out.
#pragma once

#include "platform/constants.h"
#include "platform/resource.h"
#include "platform/types.h"

namespace vx {

// The messages of the page's queue, which the message loop takes: [kind, handle, numbers...].
enum class TPageMessageKind {
  Paint = 1,      // the frame's posted paint
  Mouse = 2,      // message, MK_ keys, x, y in client pixels
  Command = 3,    // a menu command's id
  Control = 4,    // a dialog control's id, clicked
  Key = 5,        // virtual key, accelerator flags
  Close = 6,      // a window's close control, or Escape in a modal dialog
  BoxClosed = 7,  // a message box's OK button
  Screen = 8,     // the browser window's new inner width and height, or its new pixel ratio
  Settled = 9,    // the frame's last change has settled: none has followed for a moment
  PartValue = 10, // assistive technologies set a part of the frame's client area: part, value
};

// An entry of the menu bar, in the order of the menu resource.
enum class TPageMenuEntry {
  BarCommand = 0,      // a command on the bar itself
  BarDropDown = 1,     // a drop-down on the bar; the entries below go into it
  DropDownCommand = 2, // a command of the last drop-down
  DropDownSeparator = 3,
};

// How a dialog is shown.
enum class TPageDialogKind {
  Child = 0, // inside the main window's client area (the values panel)
  Popup = 1, // a modeless window of its own (a reference window)
  Modal = 2, // a modal window (Preferences)
};

// The controls of dialog templates, as the page builds them.
enum class TPageControlKind {
  Text = 0,
  EtchedFrame = 1,
  GroupBox = 2,
  RadioButton = 3,
  CheckBox = 4,
  PushButton = 5,
  DefaultPushButton = 6,
};

// How a control looks (a text) and takes the keyboard, as flags.
enum class TPageControlStyle {
  RightAligned = 1,
  SunkenEdge = 2,
  TabStop = 4, // the Tab key stops at it (at a radio button: at its group's checked one)
};

// What the program asks of a control, or has done to it.
enum class TPageControlRequest {
  SetCheck = 0,  // value: 1 checked, 0 not
  IsChecked = 1, // answers 1 or 0
  Enable = 2,    // value: 1 enabled, 0 greyed; answers 1 when it was greyed
  IsEnabled = 3, // answers 1 or 0
  Focus = 4,
};

// The accelerator tables' flags of a key press (FVIRTKEY, FSHIFT, FCONTROL, FALT).
enum class TPageKeyFlag {
  VirtualKey = 0x01,
  Shift = 0x04,
  Control = 0x08,
  Alt = 0x10,
};

// The mouse messages of the canvas (WM_MOUSEMOVE ...) and their keys (MK_LBUTTON ...).
enum class TPageMouseMessage {
  Move = 0x200,
  LeftDown = 0x201,
  LeftUp = 0x202,
  LeftDouble = 0x203,
  RightDown = 0x204,
  RightDouble = 0x206,
};
enum class TPageMouseKey {
  LeftButton = 0x01,
  RightButton = 0x02,
  Shift = 0x04,
  Control = 0x08,
};

// The virtual keys the page names; a letter's or a digit's is its capital ASCII code, and
// F1 to F24 follow each other.
enum class TPageVirtualKey {
  Escape = 0x1B,
  End = 0x23,
  Home = 0x24,
  Left = 0x25,
  Up = 0x26,
  Right = 0x27,
  Down = 0x28,
  F1 = 0x70,
};

static_assert(int(TPageKeyFlag::VirtualKey) == FVIRTKEY && int(TPageKeyFlag::Shift) == FSHIFT &&
              int(TPageKeyFlag::Control) == FCONTROL && int(TPageKeyFlag::Alt) == FALT);
static_assert(uint(TPageMouseMessage::Move) == WM_MOUSEMOVE &&
              uint(TPageMouseMessage::LeftDown) == WM_LBUTTONDOWN &&
              uint(TPageMouseMessage::LeftUp) == WM_LBUTTONUP &&
              uint(TPageMouseMessage::LeftDouble) == WM_LBUTTONDBLCLK &&
              uint(TPageMouseMessage::RightDown) == WM_RBUTTONDOWN &&
              uint(TPageMouseMessage::RightDouble) == WM_RBUTTONDBLCLK);
static_assert(uint(TPageMouseKey::LeftButton) == MK_LBUTTON &&
              uint(TPageMouseKey::RightButton) == MK_RBUTTON &&
              uint(TPageMouseKey::Shift) == MK_SHIFT && uint(TPageMouseKey::Control) == MK_CONTROL);
static_assert(uint(TPageVirtualKey::Escape) == VK_ESCAPE && uint(TPageVirtualKey::End) == VK_END &&
              uint(TPageVirtualKey::Home) == VK_HOME && uint(TPageVirtualKey::Left) == VK_LEFT &&
              uint(TPageVirtualKey::Up) == VK_UP && uint(TPageVirtualKey::Right) == VK_RIGHT &&
              uint(TPageVirtualKey::Down) == VK_DOWN && uint(TPageVirtualKey::F1) == VK_F1);

} // namespace vx
