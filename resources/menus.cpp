// SPDX-License-Identifier: MIT
// The menus and accelerator tables of the resource set, German (1) and English (2): four plain
// commands on the menu bar, then the Help drop-down.
#include "platform/constants.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"

using namespace vx;

namespace {

// A separator of a drop-down menu.
constexpr TMenuItem Separator{nullptr, 0, {}};

// Menu 1, German (present, never loaded).
const TMenuItem HelpMenuGerman[] = {
    {"&Hilfe", CM_HELP, {}},       Separator,
    {"&Legende", CM_LEGEND, {}},   {"Tafel &M", CM_TABLEM, {}},
    {"Tafel &P", CM_TABLEP, {}},   Separator,
    {"H&ersteller", CM_ABOUT, {}},
};

const TMenuItem MenuBarGerman[] = {
    {"&Beenden", CM_EXIT, {}},   {"&Einstellungen", CM_PREFERENCES, {}}, {"&Werte", CM_VALUES, {}},
    {"&Kreise", CM_CIRCLES, {}}, {"&Hilfe", 0, HelpMenuGerman},
};

// Menu 2, English (the one the program loads).
const TMenuItem HelpMenuEnglish[] = {
    {"&Help", CM_HELP, {}},      Separator, {"&Legend", CM_LEGEND, {}}, {"Table &M", CM_TABLEM, {}},
    {"Table &P", CM_TABLEP, {}}, Separator, {"&About", CM_ABOUT, {}},
};

const TMenuItem MenuBarEnglish[] = {
    {"E&xit", CM_EXIT, {}},       {"&Preferences", CM_PREFERENCES, {}}, {"&Values", CM_VALUES, {}},
    {"&Circles", CM_CIRCLES, {}}, {"&Help", 0, HelpMenuEnglish},
};

const TMenuResource Menus[] = {
    {IDM_GERMAN, MenuBarGerman},
    {IDM_ENGLISH, MenuBarEnglish},
};

// Accelerator table 1: F1, Shift+L, Shift+M, Shift+P, Ctrl+X.
const TAccelerator AcceleratorsGerman[] = {
    {FVIRTKEY, VK_F1, CM_HELP},          {FVIRTKEY | FSHIFT, 'L', CM_LEGEND},
    {FVIRTKEY | FSHIFT, 'M', CM_TABLEM}, {FVIRTKEY | FSHIFT, 'P', CM_TABLEP},
    {FVIRTKEY | FCONTROL, 'X', CM_EXIT},
};

// Accelerator table 2: Ctrl+X, F1, Shift+L, Shift+M, Shift+P.
const TAccelerator AcceleratorsEnglish[] = {
    {FVIRTKEY | FCONTROL, 'X', CM_EXIT}, {FVIRTKEY, VK_F1, CM_HELP},
    {FVIRTKEY | FSHIFT, 'L', CM_LEGEND}, {FVIRTKEY | FSHIFT, 'M', CM_TABLEM},
    {FVIRTKEY | FSHIFT, 'P', CM_TABLEP},
};

const TAcceleratorTable AcceleratorTables[] = {
    {IDA_GERMAN, AcceleratorsGerman},
    {IDA_ENGLISH, AcceleratorsEnglish},
};

} // namespace

const TMenuResource* FindMenuResource(int id) {
  for (const TMenuResource& menu : Menus)
    if (menu.Id == id) return &menu;
  return nullptr;
}

const TAcceleratorTable* FindAcceleratorTable(int id) {
  for (const TAcceleratorTable& table : AcceleratorTables)
    if (table.Id == id) return &table;
  return nullptr;
}
