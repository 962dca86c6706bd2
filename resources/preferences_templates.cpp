// SPDX-License-Identifier: MIT
// The Preferences dialog: template 7 (English, loaded) and template 1 (German, present
// only), with the controls in the order the dialog lists them.
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using enum TControlKind;

// "N\xE4" "chste" is split because the hex escape would swallow the "c" after it.
constexpr const char* Naechste = "N\xE4"
                                 "chste";

// Positions count from the dialog's corner and not from the group box around a control: the Output
// buttons at x 88 lie inside a box that spans 77 to 127. The order matters as well as the place.
// Each column lists its box, then the button marked FirstOfGroup, then those marked InGroup, so a
// new choice belongs directly after its column's last button. Three choices a column would leave
// space, but the fourth already ends at 86, close to the box's lower edge at 92.
const TDialogItem PreferencesItems[] = {
    {IDC_INPUT_GROUP, GroupBox, "Input", 8, 8, 50, 84, ControlStyle},
    {IDC_INPUT1, AutoRadioButton, "1 DP", 20, 20, 32, 10, FirstOfGroup},
    {IDC_INPUT2, RadioButton, "2 DP", 20, 39, 32, 10, InGroup},
    {IDC_INPUT3, RadioButton, "3 DP", 20, 57, 32, 10, InGroup},
    {IDC_INPUT4, RadioButton, "4 DP", 20, 76, 32, 10, InGroup},
    {IDC_OUTPUT_GROUP, GroupBox, "Output", 77, 8, 50, 84, ControlStyle},
    {IDC_OUTPUT1, AutoRadioButton, "1 DP", 88, 20, 32, 12, FirstOfGroup},
    {IDC_OUTPUT2, AutoRadioButton, "2 DP", 88, 39, 32, 12, InGroup},
    {IDC_OUTPUT3, AutoRadioButton, "3 DP", 88, 57, 32, 12, InGroup},
    {IDC_OUTPUT4, AutoRadioButton, "4 DP", 88, 74, 32, 12, InGroup},
    {IDC_ROUND_GROUP, GroupBox, "Round", 147, 8, 52, 84, ControlStyle},
    {IDC_ROUND_NEAREST, RadioButton, "Nearest", 156, 24, 40, 12, FirstOfGroup},
    {IDC_ROUND_DOWN, RadioButton, "Down", 156, 46, 38, 12, InGroup},
    {IDC_ROUND_UP, RadioButton, "Up", 156, 68, 32, 12, InGroup},
    {IDC_ANGLES_GROUP, GroupBox, "Angles", 8, 100, 192, 25, ControlStyle},
    {IDC_DEGMIN, CheckBox, "in degrees and minutes", 16, 110, 88, 10, FirstOfGroup},
    {IDC_SECONDS, AutoCheckBox, "show seconds", 116, 110, 72, 12, Button},
    {IDOK, PushButton, "OK", 215, 15, 50, 14, FirstOfGroup},
    {IDCANCEL, PushButton, "Cancel", 215, 40, 50, 14, Button},
    {IDC_DEFAULT, PushButton, "Default", 215, 68, 50, 14, Button},
};

// The same ids and positions; IDC_INPUT1 is a plain radio button, "Ab" and "Auf" are narrower.
const TDialogItem PreferencesGermanItems[] = {
    {IDC_INPUT_GROUP, GroupBox, "Eingabe", 8, 8, 50, 84, ControlStyle},
    {IDC_INPUT1, RadioButton, "1 NK", 20, 20, 32, 10, FirstOfGroup},
    {IDC_INPUT2, RadioButton, "2 NK", 20, 39, 32, 10, InGroup},
    {IDC_INPUT3, RadioButton, "3 NK", 20, 57, 32, 10, InGroup},
    {IDC_INPUT4, RadioButton, "4 NK", 20, 76, 32, 10, InGroup},
    {IDC_OUTPUT_GROUP, GroupBox, "Ausgabe", 77, 8, 50, 84, ControlStyle},
    {IDC_OUTPUT1, AutoRadioButton, "1 NK", 88, 20, 32, 12, FirstOfGroup},
    {IDC_OUTPUT2, AutoRadioButton, "2 NK", 88, 39, 32, 12, InGroup},
    {IDC_OUTPUT3, AutoRadioButton, "3 NK", 88, 57, 32, 12, InGroup},
    {IDC_OUTPUT4, AutoRadioButton, "4 NK", 88, 74, 32, 12, InGroup},
    {IDC_ROUND_GROUP, GroupBox, "Rundung", 147, 8, 52, 84, ControlStyle},
    {IDC_ROUND_NEAREST, RadioButton, Naechste, 156, 24, 40, 12, FirstOfGroup},
    {IDC_ROUND_DOWN, RadioButton, "Ab", 156, 46, 32, 12, InGroup},
    {IDC_ROUND_UP, RadioButton, "Auf", 156, 68, 28, 12, InGroup},
    {IDC_ANGLES_GROUP, GroupBox, "Winkel", 8, 100, 192, 25, ControlStyle},
    {IDC_DEGMIN, CheckBox, " in Graden und Minuten", 16, 110, 88, 10, FirstOfGroup},
    {IDC_SECONDS, AutoCheckBox, "Sekunden zeigen", 116, 110, 72, 12, Button},
    {IDOK, PushButton, "OK", 215, 15, 50, 14, FirstOfGroup},
    {IDCANCEL, PushButton, "Abbruch", 215, 40, 50, 14, Button},
    {IDC_DEFAULT, PushButton, "Default", 215, 68, 50, 14, Button},
};

} // namespace

// The size leaves a margin round the items: the buttons at the right end at 215 + 50 = 265 of 282,
// and the Angles box ends at 100 + 25 = 125 of 133. A control placed beyond these edges needs a
// larger dialog here and in the German template.
constinit const TDialogTemplate PreferencesTemplate = MakeTemplate(
    IDD_PREFERENCES, "Preferences", 0, 0, 282, 133, PreferencesStyle, PreferencesItems);
// Its items carry the same control ids as the English ones, so code that works by control id fits
// both; the template id and the texts tell them apart. The leading space belongs to the caption,
// and a comparison with the title has to include it. Naechste holds its umlaut as the single byte
// 0xE4, as in Latin-1, so these texts cannot be read as UTF-8.
constinit const TDialogTemplate PreferencesGermanTemplate =
    MakeTemplate(IDD_PREFERENCES_GERMAN, " Einstellungen", 0, 0, 282, 133, PreferencesStyle,
                 PreferencesGermanItems);

} // namespace resources
