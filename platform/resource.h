// SPDX-License-Identifier: MIT
// The shapes of the resource set (menus, accelerator tables, dialog templates, icons) and
// its lookup by id. The resource set itself is data linked into the program.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <span>

namespace vx {

// A menu item: a command, a separator (Text null) or a drop-down (Popup not empty).
struct TMenuItem {
  const char* Text; // Windows-1252, with '&' before the mnemonic
  uint Command;
  std::span<const TMenuItem> Popup;
};

struct TMenuResource {
  int Id;
  std::span<const TMenuItem> Items;
};

struct TAccelerator {
  uint8 Flags;
  std::uint16_t Key; // virtual key: 'A' to 'Z' for letters, VK_F1, ...
  std::uint16_t Command;
};

struct TAcceleratorTable {
  int Id;
  std::span<const TAccelerator> Entries;
};

// Dialog item kinds.
enum class TControlKind {
  Static,      // text; SS_RIGHT aligns right, WS_EX_STATICEDGE (extended) gives a sunken edge
  EtchedFrame, // an etched line or frame; its text is not shown
  GroupBox,
  RadioButton,
  AutoRadioButton,
  CheckBox,
  AutoCheckBox,
  PushButton,
  DefPushButton,
};

struct TDialogItem {
  int Id;
  TControlKind Kind;
  const char* Text;        // Windows-1252
  int X, Y, Width, Height; // dialog units
  uint32 Style = 0;        // SS_ and WS_ flags
  uint32 ExStyle = 0;      // WS_EX_ flags
};

struct TDialogTemplate {
  int Id;
  const char* Caption;     // Windows-1252; null for none
  int X, Y, Width, Height; // dialog units
  uint32 Style;            // WS_ and DS_ flags
  const char* FontFace;
  int FontPoints;
  std::span<const TDialogItem> Items;
};

// An icon as an XPM image (at most 256 colours).
struct TIconResource {
  int Id;
  int Width, Height;
  std::span<const char* const> Xpm;
};

} // namespace vx

// Lookup by id, in the program's resource set (the program's own functions, outside the core's
// namespace); null when the set has no such resource.
const vx::TMenuResource* FindMenuResource(int id);
const vx::TAcceleratorTable* FindAcceleratorTable(int id);
const vx::TDialogTemplate* FindDialogTemplate(int id);
const vx::TIconResource* FindIconResource(int id);
