// SPDX-License-Identifier: MIT
// Lookup of the dialog templates by id. The templates themselves are in
// panel_templates.cpp (2, 3), preferences_templates.cpp (1, 7) and reference_templates.cpp
// (4, 5, 6, 8, 9, 10).
#include "resources/dialog_templates.h"

namespace {

const TDialogTemplate* const DialogTemplates[] = {
    &resources::PreferencesGermanTemplate, // 1
    &resources::LargePanelTemplate,        // 2
    &resources::SmallPanelTemplate,        // 3
    &resources::LegendGermanTemplate,      // 4
    &resources::TableMGermanTemplate,      // 5
    &resources::TablePGermanTemplate,      // 6
    &resources::PreferencesTemplate,       // 7
    &resources::LegendTemplate,            // 8
    &resources::TableMTemplate,            // 9
    &resources::TablePTemplate,            // 10
};

} // namespace

const TDialogTemplate* FindDialogTemplate(int id) {
  for (const TDialogTemplate* dialog : DialogTemplates)
    if (dialog->Id == id) return dialog;
  return nullptr;
}
