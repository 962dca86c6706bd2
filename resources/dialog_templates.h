// SPDX-License-Identifier: MIT
// The dialog templates of the resource set, one object per template, and the item styles
// they share. Internal to resources/: the program looks templates up with FindDialogTemplate.
#pragma once

#include "platform/constants.h"
#include "platform/resource.h"

using namespace vx;

namespace resources {

// Item styles. Every control is a visible child of its dialog.
constexpr uint32 ControlStyle = WS_CHILD | WS_VISIBLE;
constexpr uint32 LeftText = ControlStyle | SS_LEFT;
constexpr uint32 RightText = ControlStyle | SS_RIGHT;
// A field: a left-aligned static text with a sunken edge (the edge is an extended style).
constexpr uint32 FieldText = LeftText;
constexpr uint32 FieldEdge = WS_EX_STATICEDGE;
// A control that the Tab key stops at; one that starts a group (the first radio button of the
// buttons that exclude each other, say); and a later radio button of a group, which the arrow
// keys reach (the group's Tab stop follows its check mark).
constexpr uint32 Button = ControlStyle | WS_TABSTOP;
constexpr uint32 FirstOfGroup = Button | WS_GROUP;
constexpr uint32 InGroup = ControlStyle;

// Template styles.
constexpr uint32 PanelStyle = WS_CHILD | WS_VISIBLE;
constexpr uint32 PreferencesStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr uint32 ReferenceStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;

// A template in the font every template of the set uses: "MS Sans Serif", 8 points.
constexpr TDialogTemplate MakeTemplate(int id, const char* caption, int x, int y, int width,
                                       int height, uint32 style,
                                       std::span<const TDialogItem> items) {
  return {id, caption, x, y, width, height, style, "MS Sans Serif", 8, items};
}

// The values panels, shared by both languages.
extern const TDialogTemplate LargePanelTemplate; // 2
extern const TDialogTemplate SmallPanelTemplate; // 3

// The Preferences dialog.
extern const TDialogTemplate PreferencesGermanTemplate; // 1
extern const TDialogTemplate PreferencesTemplate;       // 7

// The reference windows.
extern const TDialogTemplate LegendGermanTemplate; // 4
extern const TDialogTemplate TableMGermanTemplate; // 5
extern const TDialogTemplate TablePGermanTemplate; // 6
extern const TDialogTemplate LegendTemplate;       // 8
extern const TDialogTemplate TableMTemplate;       // 9
extern const TDialogTemplate TablePTemplate;       // 10

} // namespace resources
