// SPDX-License-Identifier: MIT
// The shapes of the resource set (menus, accelerator tables, dialog templates, icons) and
// its lookup by id. The resource set itself is data linked into the program.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <span>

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

// Accelerator flags and the virtual keys used.
constexpr uint8 FVIRTKEY = 0x01;
constexpr uint8 FSHIFT = 0x04;
constexpr uint8 FCONTROL = 0x08;
constexpr uint8 FALT = 0x10;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_F1 = 0x70;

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

constexpr uint32 SS_LEFT = 0x0000;
constexpr uint32 SS_RIGHT = 0x0002;
constexpr uint32 WS_EX_STATICEDGE = 0x00020000;

struct TDialogItem {
  int Id;
  TControlKind Kind;
  const char* Text;        // Windows-1252
  int X, Y, Width, Height; // dialog units
  uint32 Style = 0;        // SS_ and WS_ flags
  uint32 ExStyle = 0;      // WS_EX_ flags
};

constexpr uint32 DS_MODALFRAME = 0x0080;
constexpr uint32 DS_3DLOOK = 0x0004;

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

// Lookup by id; null when the resource set has no such resource.
const TMenuResource* FindMenuResource(int id);
const TAcceleratorTable* FindAcceleratorTable(int id);
const TDialogTemplate* FindDialogTemplate(int id);
const TIconResource* FindIconResource(int id);
