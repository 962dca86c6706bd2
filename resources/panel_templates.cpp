// SPDX-License-Identifier: MIT
// The values panels: templates 2 (large, three rows) and 3 (small, two rows),
// the same in both languages. Row by row, each label (right-aligned, 10 high, "B =" 12) is
// followed by its reading field (left-aligned, sunken, 40 x 10).
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using enum TControlKind;

// Eighteen pairs of label and field in three rows of six, at y 4, 16 and 28. The fields stand at
// the same x in each row (20, 80, 152, 216, 276 and 344), so the readings line up in columns; a
// field moved in one row has to move in the others too. A label ends 2 or 3 units before its
// field: "B =" runs from 60 to 78 and its field starts at 80. Some fields end exactly where the
// next label begins, as at 20 + 40 = 60, so they have no room to grow.
const TDialogItem LargePanelItems[] = {
    {IDC_A_PRIME_LABEL, Static, "A' =", 5, 4, 12, 10, RightText},
    {IDC_A_PRIME, Static, "", 20, 4, 40, 10, FieldText, FieldEdge},
    {IDC_B_LABEL, Static, "B =", 60, 4, 18, 12, RightText},
    {IDC_B, Static, "", 80, 4, 40, 10, FieldText, FieldEdge},
    {IDC_AB_LABEL, Static, "A' * B =", 125, 4, 25, 10, RightText},
    {IDC_AB, Static, "", 152, 4, 40, 10, FieldText, FieldEdge},
    {IDC_C_LABEL, Static, "C =", 196, 4, 18, 10, RightText},
    {IDC_C, Static, "", 216, 4, 40, 10, FieldText, FieldEdge},
    {IDC_D_PRIME_LABEL, Static, "D' =", 256, 4, 18, 10, RightText},
    {IDC_D_PRIME, Static, "", 276, 4, 40, 10, FieldText, FieldEdge},
    {IDC_CD_LABEL, Static, "C * D' =", 316, 4, 25, 10, RightText},
    {IDC_CD, Static, "", 344, 4, 40, 10, FieldText, FieldEdge},
    {IDC_K_LABEL, Static, "K =", 5, 16, 12, 10, RightText},
    {IDC_K, Static, "", 20, 16, 40, 10, FieldText, FieldEdge},
    {IDC_L_LABEL, Static, "L =", 60, 16, 18, 10, RightText},
    {IDC_L, Static, "", 80, 16, 40, 10, FieldText, FieldEdge},
    {IDC_K_PRIME_LABEL, Static, "K' =", 132, 16, 18, 10, RightText},
    {IDC_K_PRIME, Static, "", 152, 16, 40, 10, FieldText, FieldEdge},
    {IDC_L_PRIME_LABEL, Static, "L' =", 196, 16, 18, 10, RightText},
    {IDC_L_PRIME, Static, "", 216, 16, 40, 10, FieldText, FieldEdge},
    {IDC_CI_LABEL, Static, "CI =", 256, 16, 18, 10, RightText},
    {IDC_CI, Static, "", 276, 16, 40, 10, FieldText, FieldEdge},
    {IDC_BI_LABEL, Static, "BI =", 323, 16, 18, 10, RightText},
    {IDC_BI, Static, "", 344, 16, 40, 10, FieldText, FieldEdge},
    {IDC_S_LABEL, Static, "S =", 5, 28, 12, 10, RightText},
    {IDC_S, Static, "", 20, 28, 40, 10, FieldText, FieldEdge},
    {IDC_ST_LABEL, Static, "ST =", 60, 28, 18, 10, RightText},
    {IDC_ST, Static, "", 80, 28, 40, 10, FieldText, FieldEdge},
    {IDC_T_LABEL, Static, "T =", 132, 28, 18, 10, RightText},
    {IDC_T, Static, "", 152, 28, 40, 10, FieldText, FieldEdge},
    {IDC_S_PRIME_LABEL, Static, "S' =", 196, 28, 18, 10, RightText},
    {IDC_S_PRIME, Static, "", 216, 28, 40, 10, FieldText, FieldEdge},
    {IDC_ST_PRIME_LABEL, Static, "ST' =", 256, 28, 18, 10, RightText},
    {IDC_ST_PRIME, Static, "", 276, 28, 40, 10, FieldText, FieldEdge},
    {IDC_T_PRIME_LABEL, Static, "T' =", 323, 28, 18, 10, RightText},
    {IDC_T_PRIME, Static, "", 344, 28, 40, 10, FieldText, FieldEdge},
};

// The first two rows of the large panel; the label "CI =" has an id of its own here.
const TDialogItem SmallPanelItems[] = {
    {IDC_A_PRIME_LABEL, Static, "A' =", 5, 4, 12, 10, RightText},
    {IDC_A_PRIME, Static, "", 20, 4, 40, 10, FieldText, FieldEdge},
    {IDC_B_LABEL, Static, "B =", 60, 4, 18, 12, RightText},
    {IDC_B, Static, "", 80, 4, 40, 10, FieldText, FieldEdge},
    {IDC_AB_LABEL, Static, "A' * B =", 125, 4, 25, 10, RightText},
    {IDC_AB, Static, "", 152, 4, 40, 10, FieldText, FieldEdge},
    {IDC_C_LABEL, Static, "C =", 196, 4, 18, 10, RightText},
    {IDC_C, Static, "", 216, 4, 40, 10, FieldText, FieldEdge},
    {IDC_D_PRIME_LABEL, Static, "D' =", 256, 4, 18, 10, RightText},
    {IDC_D_PRIME, Static, "", 276, 4, 40, 10, FieldText, FieldEdge},
    {IDC_CD_LABEL, Static, "C * D' =", 316, 4, 25, 10, RightText},
    {IDC_CD, Static, "", 344, 4, 40, 10, FieldText, FieldEdge},
    {IDC_K_LABEL, Static, "K =", 5, 16, 12, 10, RightText},
    {IDC_K, Static, "", 20, 16, 40, 10, FieldText, FieldEdge},
    {IDC_L_LABEL, Static, "L =", 60, 16, 18, 10, RightText},
    {IDC_L, Static, "", 80, 16, 40, 10, FieldText, FieldEdge},
    {IDC_K_PRIME_LABEL, Static, "K' =", 132, 16, 18, 10, RightText},
    {IDC_K_PRIME, Static, "", 152, 16, 40, 10, FieldText, FieldEdge},
    {IDC_L_PRIME_LABEL, Static, "L' =", 196, 16, 18, 10, RightText},
    {IDC_L_PRIME, Static, "", 216, 16, 40, 10, FieldText, FieldEdge},
    {IDC_SMALL_CI_LABEL, Static, "CI =", 256, 16, 18, 10, RightText},
    {IDC_CI, Static, "", 276, 16, 40, 10, FieldText, FieldEdge},
    {IDC_BI_LABEL, Static, "BI =", 323, 16, 18, 10, RightText},
    {IDC_BI, Static, "", 344, 16, 40, 10, FieldText, FieldEdge},
};

} // namespace

// The size follows from the items: the last column ends at 344 + 40 = 384 of 387, and the last row
// at 28 + 10 = 38 of 42. A fourth row at the same pitch of 12 would end at 50 and need a higher
// panel. The null stands where the other dialogs pass their caption. With constinit the template
// must be built at compile time, so it is ready before any start-up code runs, and a change that
// prevents this is a compile error.
constinit const TDialogTemplate LargePanelTemplate =
    MakeTemplate(IDD_LARGE_PANEL, nullptr, 5, 140, 387, 42, PanelStyle, LargePanelItems);
// The two rows end at 16 + 10 = 26 of 28. The fields use the same ids as in the large panel, so a
// reading can be addressed by one id in either; the ids of the third row, from IDC_S_LABEL to
// IDC_T_PRIME, have no control here, and a lookup of them in this panel finds nothing. The first
// two rows are written out in both arrays, so a change of layout has to be made twice.
constinit const TDialogTemplate SmallPanelTemplate =
    MakeTemplate(IDD_SMALL_PANEL, nullptr, 5, 100, 387, 28, PanelStyle, SmallPanelItems);

} // namespace resources
