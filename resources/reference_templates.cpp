// SPDX-License-Identifier: MIT
// The reference windows: the Legend (8 English, 4 German), the mathematical
// constants (9, 5) and the physical quantities (10, 6). All at (200, 0), popups with caption,
// system menu, modal frame and 3-D look; every control a visible static text.
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using enum TControlKind;

// Legend: the scale letters (101 to 110, then 126), then the formulas (114 to 124). The same
// controls in both languages.
const TDialogItem LegendItems[] = {
    {101, Static, "A", 2, 12, 10, 8, LeftText},
    {102, Static, "B", 2, 22, 15, 8, LeftText},
    {103, Static, "C", 2, 52, 10, 8, LeftText},
    {104, Static, "D", 2, 62, 10, 8, LeftText},
    {105, Static, "K", 2, 2, 10, 8, LeftText},
    {106, Static, "L", 2, 72, 5, 8, LeftText},
    {107, Static, "CI", 2, 42, 10, 8, LeftText},
    {108, Static, "S", 2, 82, 10, 8, LeftText},
    {109, Static, "ST", 2, 92, 10, 8, LeftText},
    {110, Static, "T", 2, 102, 10, 8, LeftText},
    {126, Static, "BI", 2, 32, 10, 8, LeftText},
    {114, Static, "= x\xB3", 12, 2, 15, 8, LeftText},
    {115, Static, "= x\xB2", 12, 12, 17, 8, LeftText},
    {116, Static, "= x\xB2", 12, 22, 17, 8, LeftText},
    {117, Static, "= 1/x\xB2", 12, 32, 23, 8, LeftText},
    {118, Static, "= 1/x", 12, 42, 22, 8, LeftText},
    {119, Static, "= x", 12, 52, 15, 8, LeftText},
    {120, Static, "= x", 12, 62, 15, 8, LeftText},
    {121, Static, "= lg(x)", 12, 72, 23, 8, LeftText},
    {122, Static, "= arcsin(0.1*x)", 12, 82, 45, 8, LeftText},
    {123, Static, "= arc(0.01*x)", 12, 92, 43, 8, LeftText},
    {124, Static, "= arctan(0.1*x)", 12, 102, 52, 8, LeftText},
};

// Mathematical constants, in ascending id order. Left column: names at x 15, values at x 50;
// right column: names at x 110, values at x 160; the etched line 129 between them.
const TDialogItem TableMItems[] = {
    {101, Static, "= 2.7183", 50, 5, 29, 8, LeftText},
    {102, Static, "e", 15, 5, 30, 8, LeftText},
    {103, Static, "PI", 15, 20, 25, 8, LeftText},
    {104, Static, "= 3.1416", 50, 20, 29, 8, LeftText},
    {105, Static, "1/e", 110, 5, 50, 8, LeftText},
    {106, Static, "= 0.3679", 160, 5, 29, 8, LeftText},
    {107, Static, "1/PI", 110, 49, 50, 8, LeftText},
    {108, Static, "= 0.3183", 160, 49, 29, 8, LeftText},
    {109, Static, "C", 15, 35, 25, 8, LeftText},
    {110, Static, "= 0.5772", 50, 35, 29, 8, LeftText},
    {111, Static, "PI/4", 110, 64, 50, 8, LeftText},
    {112, Static, "= 0.7854", 160, 64, 29, 8, LeftText},
    {113, Static, "ln(10)", 110, 34, 50, 8, LeftText},
    {114, Static, "lg(e)", 110, 20, 50, 8, LeftText},
    {115, Static, "sqrt(2*PI)", 110, 79, 50, 8, LeftText},
    {116, Static, "sqrt(2)", 15, 65, 35, 8, LeftText},
    {117, Static, "sqrt(3)", 15, 80, 35, 8, LeftText},
    {118, Static, "sqrt(5)", 15, 95, 35, 8, LeftText},
    {119, Static, "G", 15, 50, 10, 8, LeftText},
    {120, Static, "= 0.6180", 50, 50, 29, 8, LeftText},
    {121, Static, "= 2.3026", 160, 34, 29, 8, LeftText},
    {122, Static, "= 0.4343", 160, 20, 29, 8, LeftText},
    {123, Static, "= 2.5066", 160, 79, 29, 8, LeftText},
    {124, Static, "1/sqrt(2*PI)", 110, 94, 50, 8, LeftText},
    {125, Static, "= 0.3989", 160, 94, 29, 8, LeftText},
    {126, Static, "= 1.4142", 50, 65, 29, 8, LeftText},
    {127, Static, "= 1.7321", 50, 80, 29, 8, LeftText},
    {128, Static, "= 2.2361", 50, 95, 29, 8, LeftText},
    {129, EtchedFrame, "Rahmen2", 95, 5, 1, 100, ControlStyle},
};

// The same with the German names of the roots.
const TDialogItem TableMGermanItems[] = {
    {101, Static, "= 2.7183", 50, 5, 29, 8, LeftText},
    {102, Static, "e", 15, 5, 30, 8, LeftText},
    {103, Static, "PI", 15, 20, 25, 8, LeftText},
    {104, Static, "= 3.1416", 50, 20, 29, 8, LeftText},
    {105, Static, "1/e", 110, 5, 50, 8, LeftText},
    {106, Static, "= 0.3679", 160, 5, 29, 8, LeftText},
    {107, Static, "1/PI", 110, 49, 50, 8, LeftText},
    {108, Static, "= 0.3183", 160, 49, 29, 8, LeftText},
    {109, Static, "C", 15, 35, 25, 8, LeftText},
    {110, Static, "= 0.5772", 50, 35, 29, 8, LeftText},
    {111, Static, "PI/4", 110, 64, 50, 8, LeftText},
    {112, Static, "= 0.7854", 160, 64, 29, 8, LeftText},
    {113, Static, "ln(10)", 110, 34, 50, 8, LeftText},
    {114, Static, "lg(e)", 110, 20, 50, 8, LeftText},
    {115, Static, "Wurzel(2*PI)", 110, 79, 50, 8, LeftText},
    {116, Static, "Wurzel(2)", 15, 65, 35, 8, LeftText},
    {117, Static, "Wurzel(3)", 15, 80, 35, 8, LeftText},
    {118, Static, "Wurzel(5)", 15, 95, 35, 8, LeftText},
    {119, Static, "G", 15, 50, 10, 8, LeftText},
    {120, Static, "= 0.6180", 50, 50, 29, 8, LeftText},
    {121, Static, "= 2.3026", 160, 34, 29, 8, LeftText},
    {122, Static, "= 0.4343", 160, 20, 29, 8, LeftText},
    {123, Static, "= 2.5066", 160, 79, 29, 8, LeftText},
    {124, Static, "1/Wurzel(2*PI)", 110, 94, 50, 8, LeftText},
    {125, Static, "= 0.3989", 160, 94, 29, 8, LeftText},
    {126, Static, "= 1.4142", 50, 65, 29, 8, LeftText},
    {127, Static, "= 1.7321", 50, 80, 29, 8, LeftText},
    {128, Static, "= 2.2361", 50, 95, 29, 8, LeftText},
    {129, EtchedFrame, "Rahmen2", 95, 5, 1, 100, ControlStyle},
};

// Physical quantities, in ascending id order. Symbols at x 15, mantissas at x 40, exponents
// 5 units above their row at x 84 (right-aligned) or 85 (left-aligned), units at x 105.
const TDialogItem TablePItems[] = {
    {101, Static, "e", 15, 55, 27, 8, LeftText},
    {102, Static, "G", 15, 40, 27, 8, LeftText},
    {103, Static, "c", 15, 25, 27, 8, LeftText},
    {104, Static, "h", 15, 10, 27, 8, LeftText},
    {105, Static, "g", 15, 175, 9, 8, LeftText},
    {106, Static, "L", 15, 100, 27, 8, LeftText},
    {107, Static, "Me", 15, 130, 14, 8, LeftText},
    {108, Static, "Mp", 15, 145, 12, 8, LeftText},
    {109, Static, "Mn", 15, 160, 14, 8, LeftText},
    {110, Static, "Epsilon", 15, 70, 27, 8, LeftText},
    {111, Static, "Mu", 15, 85, 27, 8, LeftText},
    {112, Static, "k", 15, 115, 27, 8, LeftText},
    {113, Static, "= 6.6262 * 10", 40, 10, 47, 8, LeftText},
    {114, Static, "Js", 105, 10, 33, 8, LeftText},
    {115, Static, "-34", 84, 5, 10, 8, RightText},
    {116, Static, "= 2.9979 * 10", 40, 25, 47, 8, LeftText},
    {117, Static, "8", 84, 20, 10, 8, RightText},
    {118, Static, "m/s", 105, 25, 33, 8, LeftText},
    {119, Static, "= 6.6732 * 10", 40, 40, 47, 8, LeftText},
    {120, Static, "-11", 84, 35, 10, 8, RightText},
    {121, Static, "Nm\xB2/kg\xB2", 105, 40, 33, 8, LeftText},
    {122, Static, "= 1.6022 * 10", 40, 55, 47, 8, LeftText},
    {123, Static, "-19", 84, 50, 10, 8, RightText},
    {124, Static, "As", 105, 55, 33, 8, LeftText},
    {125, Static, "= 8.8542 * 10", 40, 70, 47, 8, LeftText},
    {126, Static, "-12", 84, 65, 10, 8, RightText},
    {127, Static, "As/Vm", 105, 70, 33, 8, LeftText},
    {128, Static, "= 1.2566 * 10", 40, 85, 47, 8, LeftText},
    {129, Static, "Vs/Am", 105, 85, 33, 8, LeftText},
    {130, Static, "= 6.0220 * 10", 40, 100, 47, 8, LeftText},
    {131, Static, "-6", 84, 80, 10, 8, RightText},
    {132, Static, "23", 84, 95, 10, 8, RightText},
    {133, Static, "1/mol", 105, 100, 33, 8, LeftText},
    {134, Static, "= 1.3807 * 10", 40, 115, 47, 8, LeftText},
    {135, Static, "-23", 84, 110, 10, 8, RightText},
    {136, Static, "J/k", 105, 115, 33, 8, LeftText},
    {137, Static, "= 9.8067", 40, 175, 35, 8, LeftText},
    {138, Static, "m/s\xB2", 105, 175, 16, 8, LeftText},
    {139, Static, "= 9.1095 * 10", 40, 130, 48, 8, LeftText},
    {140, Static, "-31", 85, 125, 15, 8, LeftText},
    {141, Static, "kg", 105, 130, 13, 8, LeftText},
    {142, Static, "= 1.6726 * 10", 40, 145, 43, 8, LeftText},
    {143, Static, "-27", 85, 140, 10, 8, LeftText},
    {144, Static, "= 1.6749 * 10", 40, 160, 48, 8, LeftText},
    {145, Static, "-27", 85, 155, 10, 8, LeftText},
    {146, Static, "kg", 105, 145, 13, 8, LeftText},
    {147, Static, "kg", 105, 160, 13, 8, LeftText},
};

// The same with the German symbol of the permeability (111).
const TDialogItem TablePGermanItems[] = {
    {101, Static, "e", 15, 55, 27, 8, LeftText},
    {102, Static, "G", 15, 40, 27, 8, LeftText},
    {103, Static, "c", 15, 25, 27, 8, LeftText},
    {104, Static, "h", 15, 10, 27, 8, LeftText},
    {105, Static, "g", 15, 175, 9, 8, LeftText},
    {106, Static, "L", 15, 100, 27, 8, LeftText},
    {107, Static, "Me", 15, 130, 14, 8, LeftText},
    {108, Static, "Mp", 15, 145, 12, 8, LeftText},
    {109, Static, "Mn", 15, 160, 14, 8, LeftText},
    {110, Static, "Epsilon", 15, 70, 27, 8, LeftText},
    {111, Static, "M\xFC", 15, 85, 27, 8, LeftText},
    {112, Static, "k", 15, 115, 27, 8, LeftText},
    {113, Static, "= 6.6262 * 10", 40, 10, 47, 8, LeftText},
    {114, Static, "Js", 105, 10, 33, 8, LeftText},
    {115, Static, "-34", 84, 5, 10, 8, RightText},
    {116, Static, "= 2.9979 * 10", 40, 25, 47, 8, LeftText},
    {117, Static, "8", 84, 20, 10, 8, RightText},
    {118, Static, "m/s", 105, 25, 33, 8, LeftText},
    {119, Static, "= 6.6732 * 10", 40, 40, 47, 8, LeftText},
    {120, Static, "-11", 84, 35, 10, 8, RightText},
    {121, Static, "Nm\xB2/kg\xB2", 105, 40, 33, 8, LeftText},
    {122, Static, "= 1.6022 * 10", 40, 55, 47, 8, LeftText},
    {123, Static, "-19", 84, 50, 10, 8, RightText},
    {124, Static, "As", 105, 55, 33, 8, LeftText},
    {125, Static, "= 8.8542 * 10", 40, 70, 47, 8, LeftText},
    {126, Static, "-12", 84, 65, 10, 8, RightText},
    {127, Static, "As/Vm", 105, 70, 33, 8, LeftText},
    {128, Static, "= 1.2566 * 10", 40, 85, 47, 8, LeftText},
    {129, Static, "Vs/Am", 105, 85, 33, 8, LeftText},
    {130, Static, "= 6.0220 * 10", 40, 100, 47, 8, LeftText},
    {131, Static, "-6", 84, 80, 10, 8, RightText},
    {132, Static, "23", 84, 95, 10, 8, RightText},
    {133, Static, "1/mol", 105, 100, 33, 8, LeftText},
    {134, Static, "= 1.3807 * 10", 40, 115, 47, 8, LeftText},
    {135, Static, "-23", 84, 110, 10, 8, RightText},
    {136, Static, "J/k", 105, 115, 33, 8, LeftText},
    {137, Static, "= 9.8067", 40, 175, 35, 8, LeftText},
    {138, Static, "m/s\xB2", 105, 175, 16, 8, LeftText},
    {139, Static, "= 9.1095 * 10", 40, 130, 48, 8, LeftText},
    {140, Static, "-31", 85, 125, 15, 8, LeftText},
    {141, Static, "kg", 105, 130, 13, 8, LeftText},
    {142, Static, "= 1.6726 * 10", 40, 145, 43, 8, LeftText},
    {143, Static, "-27", 85, 140, 10, 8, LeftText},
    {144, Static, "= 1.6749 * 10", 40, 160, 48, 8, LeftText},
    {145, Static, "-27", 85, 155, 10, 8, LeftText},
    {146, Static, "kg", 105, 145, 13, 8, LeftText},
    {147, Static, "kg", 105, 160, 13, 8, LeftText},
};

// The six templates share their position (200, 0) and style.
constexpr TDialogTemplate ReferenceWindow(int id, const char* caption, int width, int height,
                                          std::span<const TDialogItem> items) {
  // Being constexpr, this can run inside the constinit definitions below, which would not compile
  // if the call had to wait until run time. The span takes its length from the array passed in, so
  // items can be added or removed with no count to keep in step. A span views the items and does
  // not copy them; the arrays therefore stand at namespace scope, where they last as long as the
  // program. A change of position or style made here reaches all six windows.
  return MakeTemplate(id, caption, 200, 0, width, height, ReferenceStyle, items);
}

} // namespace

// A letter and its formula belong together by their y, not by their ids or their place in the
// list. K (105) at y 2 goes with "= x\xB3" (114), and BI (126) at y 32 with "= 1/x\xB2" (117).
// From top to bottom the window therefore reads K, A, B, BI, CI, C, D, L, S, ST, T. The eleven
// rows are 10 units apart and the last ends at 102 + 8 = 110 of 114, so a twelfth row needs a
// higher window. When a row moves, both of its items have to move.
constinit const TDialogTemplate LegendTemplate =
    ReferenceWindow(IDD_LEGEND, "Legend", 63, 114, LegendItems);
// Uses the very array of the English window, since scale letters and formulas need no translation;
// the template id and the caption are what differ. An edit to LegendItems therefore shows in both
// languages at once. A text that should differ in one language would need a second array, as the
// tables of constants have.
constinit const TDialogTemplate LegendGermanTemplate =
    ReferenceWindow(IDD_LEGEND_GERMAN, "Skalen", 63, 114, LegendItems);

// Fourteen names with their values, seven in each column, and the line between them. As ids were
// not given out in pairs, a value is found by its column and y: ln(10) is 113 and its value 121,
// both at y 34, while lg(e) is 114 with 122 at y 20. The values are fixed texts rounded to four
// decimals and nothing here computes them. Related entries can serve as a check after an edit: 1 /
// 2.3026 gives 0.4343, the text beside lg(e). The line runs from y 5 to 105 in a window 106 high.
constinit const TDialogTemplate TableMTemplate =
    ReferenceWindow(IDD_TABLEM, " Mathematic Constants", 205, 106, TableMItems);
// Five texts differ from the English array, those of 115 to 118 and of 124; ids, positions and
// values are the same, so a corrected value or a moved row has to be entered in both. The names
// have no room to widen: in the left column they end at 15 + 35 = 50 and in the right at 110 + 50
// = 160, exactly where the values begin. A longer translation means moving the values as well.
constinit const TDialogTemplate TableMGermanTemplate =
    ReferenceWindow(IDD_TABLEM_GERMAN, " Mathematische Konstanten", 205, 106, TableMGermanItems);

// Twelve rows, 15 units apart from y 10 to 175, of up to four items each: symbol, mantissa,
// exponent and unit. The exponent is a control of its own so that it can stand higher than the
// "10" it belongs to. The row of h joins 104, 113, 115 and 114 and reads 6.6262 * 10 to the power
// -34, Js. The row of g has no exponent, hence 4 * 12 - 1 = 47 items. In "Nm\xB2/kg\xB2" the slash
// ends the first hex escape; a digit or a letter from a to f in its place would be taken into the
// number.
constinit const TDialogTemplate TablePTemplate =
    ReferenceWindow(IDD_TABLEP, " Physical Quantities", 143, 191, TablePItems);
// One text, that of item 111, differs from the English array; the other 46 items are repeated
// unchanged, so a new value or position has to be entered in both. The \xFC is one byte, as in
// Latin-1, and needs no split because the string ends right after it. The window has the English
// one's size, whose last row ends at 175 + 8 = 183 of 191; a further row at the same pitch would
// not fit in either.
constinit const TDialogTemplate TablePGermanTemplate =
    ReferenceWindow(IDD_TABLEP_GERMAN, " Physikalische Konstanten", 143, 191, TablePGermanItems);

} // namespace resources
