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

const TDialogItem PreferencesItems[] = {
    {105, GroupBox, "Input", 8, 8, 50, 84, ControlStyle},
    {101, AutoRadioButton, "1 DP", 20, 20, 32, 10, Button},
    {102, RadioButton, "2 DP", 20, 39, 32, 10, Button},
    {103, RadioButton, "3 DP", 20, 57, 32, 10, Button},
    {104, RadioButton, "4 DP", 20, 76, 32, 10, Button},
    {111, GroupBox, "Output", 77, 8, 50, 84, ControlStyle},
    {112, AutoRadioButton, "1 DP", 88, 20, 32, 12, Button},
    {113, AutoRadioButton, "2 DP", 88, 39, 32, 12, Button},
    {114, AutoRadioButton, "3 DP", 88, 57, 32, 12, Button},
    {115, AutoRadioButton, "4 DP", 88, 74, 32, 12, Button},
    {109, GroupBox, "Round", 147, 8, 52, 84, ControlStyle},
    {106, RadioButton, "Nearest", 156, 24, 40, 12, Button},
    {108, RadioButton, "Down", 156, 46, 38, 12, Button},
    {107, RadioButton, "Up", 156, 68, 32, 12, Button},
    {116, GroupBox, "Angles", 8, 100, 192, 25, ControlStyle},
    {110, CheckBox, "in degrees and minutes", 16, 110, 88, 10, Button},
    {118, AutoCheckBox, "show seconds", 116, 110, 72, 12, Button},
    {IDOK, PushButton, "OK", 215, 15, 50, 14, Button},
    {IDCANCEL, PushButton, "Cancel", 215, 40, 50, 14, Button},
    {9, PushButton, "Default", 215, 68, 50, 14, Button},
};

// The same ids and positions; 101 is a plain radio button, "Ab" and "Auf" are narrower.
const TDialogItem PreferencesGermanItems[] = {
    {105, GroupBox, "Eingabe", 8, 8, 50, 84, ControlStyle},
    {101, RadioButton, "1 NK", 20, 20, 32, 10, Button},
    {102, RadioButton, "2 NK", 20, 39, 32, 10, Button},
    {103, RadioButton, "3 NK", 20, 57, 32, 10, Button},
    {104, RadioButton, "4 NK", 20, 76, 32, 10, Button},
    {111, GroupBox, "Ausgabe", 77, 8, 50, 84, ControlStyle},
    {112, AutoRadioButton, "1 NK", 88, 20, 32, 12, Button},
    {113, AutoRadioButton, "2 NK", 88, 39, 32, 12, Button},
    {114, AutoRadioButton, "3 NK", 88, 57, 32, 12, Button},
    {115, AutoRadioButton, "4 NK", 88, 74, 32, 12, Button},
    {109, GroupBox, "Rundung", 147, 8, 52, 84, ControlStyle},
    {106, RadioButton, Naechste, 156, 24, 40, 12, Button},
    {108, RadioButton, "Ab", 156, 46, 32, 12, Button},
    {107, RadioButton, "Auf", 156, 68, 28, 12, Button},
    {116, GroupBox, "Winkel", 8, 100, 192, 25, ControlStyle},
    {110, CheckBox, " in Graden und Minuten", 16, 110, 88, 10, Button},
    {118, AutoCheckBox, "Sekunden zeigen", 116, 110, 72, 12, Button},
    {IDOK, PushButton, "OK", 215, 15, 50, 14, Button},
    {IDCANCEL, PushButton, "Abbruch", 215, 40, 50, 14, Button},
    {9, PushButton, "Default", 215, 68, 50, 14, Button},
};

} // namespace

constinit const TDialogTemplate PreferencesTemplate = MakeTemplate(
    IDD_PREFERENCES, "Preferences", 0, 0, 282, 133, PreferencesStyle, PreferencesItems);
constinit const TDialogTemplate PreferencesGermanTemplate =
    MakeTemplate(IDD_PREFERENCES_GERMAN, " Einstellungen", 0, 0, 282, 133, PreferencesStyle,
                 PreferencesGermanItems);

} // namespace resources
