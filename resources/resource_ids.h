// Identifiers of the resource set: commands, menus, accelerator tables, dialogs and icons.
// The English resources are the ones the program loads; the German ones are present only.
#pragma once

constexpr unsigned CM_EXIT = 11842;
constexpr unsigned CM_PREFERENCES = 11843;
constexpr unsigned CM_ABOUT = 11844;
constexpr unsigned CM_HELP = 11845;
constexpr unsigned CM_LEGEND = 11846;
constexpr unsigned CM_CIRCLES = 11847;
constexpr unsigned CM_VALUES = 11848;
constexpr unsigned CM_TABLEM = 11849;
constexpr unsigned CM_TABLEP = 11850;

constexpr int IDM_GERMAN = 1;
constexpr int IDM_ENGLISH = 2;
constexpr int IDA_GERMAN = 1;
constexpr int IDA_ENGLISH = 2;

constexpr int IDD_PREFERENCES_GERMAN = 1;
constexpr int IDD_LARGE_PANEL = 2;
constexpr int IDD_SMALL_PANEL = 3;
constexpr int IDD_LEGEND_GERMAN = 4;
constexpr int IDD_TABLEM_GERMAN = 5;
constexpr int IDD_TABLEP_GERMAN = 6;
constexpr int IDD_PREFERENCES = 7;
constexpr int IDD_LEGEND = 8;
constexpr int IDD_TABLEM = 9;
constexpr int IDD_TABLEP = 10;

constexpr int IDI_PROGRAM = 1; // 70 x 40, not loaded by the code
constexpr int IDI_SMALL = 2;   // 32 x 32, the frame's small icon
