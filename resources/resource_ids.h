// SPDX-License-Identifier: MIT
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

// The Preferences dialog's controls (templates 7 and 1). IDOK and IDCANCEL close it.
constexpr int IDC_INPUT1 = 101; // input decimals: 1 ... 4
constexpr int IDC_INPUT2 = 102;
constexpr int IDC_INPUT3 = 103;
constexpr int IDC_INPUT4 = 104;
constexpr int IDC_OUTPUT1 = 112; // output decimals: 1 ... 4
constexpr int IDC_OUTPUT2 = 113;
constexpr int IDC_OUTPUT3 = 114;
constexpr int IDC_OUTPUT4 = 115;
constexpr int IDC_ROUND_NEAREST = 106;
constexpr int IDC_ROUND_UP = 107;
constexpr int IDC_ROUND_DOWN = 108;
constexpr int IDC_DEGMIN = 110;  // in degrees and minutes
constexpr int IDC_SECONDS = 118; // show seconds
constexpr int IDC_DEFAULT = 9;
constexpr int IDC_INPUT_GROUP = 105;
constexpr int IDC_OUTPUT_GROUP = 111;
constexpr int IDC_ROUND_GROUP = 109;
constexpr int IDC_ANGLES_GROUP = 116;

// The values panels' reading fields (templates 2 and 3), named by their labels; a prime
// marks a reading under the strip's index.
constexpr int IDC_A_PRIME = 118;
constexpr int IDC_B = 119;
constexpr int IDC_AB = 120; // A' * B
constexpr int IDC_C = 121;
constexpr int IDC_D_PRIME = 122;
constexpr int IDC_CD = 123; // C * D'
constexpr int IDC_S_PRIME = 124;
constexpr int IDC_ST_PRIME = 125;
constexpr int IDC_T_PRIME = 126;
constexpr int IDC_K_PRIME = 127;
constexpr int IDC_L_PRIME = 128;
constexpr int IDC_S = 129;
constexpr int IDC_ST = 130;
constexpr int IDC_T = 131;
constexpr int IDC_K = 132;
constexpr int IDC_L = 133;
constexpr int IDC_CI = 134;
constexpr int IDC_BI = 136;

// The panels' labels, each before its field.
constexpr int IDC_A_PRIME_LABEL = 101;
constexpr int IDC_B_LABEL = 102;
constexpr int IDC_AB_LABEL = 103;
constexpr int IDC_C_LABEL = 104;
constexpr int IDC_D_PRIME_LABEL = 105;
constexpr int IDC_CD_LABEL = 106;
constexpr int IDC_S_PRIME_LABEL = 107;
constexpr int IDC_ST_PRIME_LABEL = 108;
constexpr int IDC_T_PRIME_LABEL = 109;
constexpr int IDC_K_PRIME_LABEL = 110;
constexpr int IDC_L_PRIME_LABEL = 111;
constexpr int IDC_S_LABEL = 112;
constexpr int IDC_ST_LABEL = 113;
constexpr int IDC_T_LABEL = 114;
constexpr int IDC_K_LABEL = 115;
constexpr int IDC_L_LABEL = 116;
constexpr int IDC_BI_LABEL = 117;
constexpr int IDC_CI_LABEL = 135;
constexpr int IDC_SMALL_CI_LABEL = 108; // the small panel's "CI =", which has no ST' row
