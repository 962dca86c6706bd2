// SPDX-License-Identifier: MIT
// The reference windows, the About box and the help file: the Help menu's commands.
#include "dialogs/reference_windows.h"

#include "app/wndw.h"
#include "platform/application.h"
#include "platform/winapi.h"
#include "resources/resource_ids.h"

using namespace vx;

// Each reference command makes a new dialog with the main window as parent, so choosing one twice
// makes a second window rather than raising the first. The dialog classes add nothing to TDialog
// but their own type, and the template id picks the content.
TDlgD::TDlgD(TWindow* parent, int resId) : TDialog(parent, resId) {}
TDlgD::~TDlgD() = default;
TDlgE::TDlgE(TWindow* parent, int resId) : TDialog(parent, resId) {}
TDlgE::~TDlgE() = default;
TDlgF::TDlgF(TWindow* parent, int resId) : TDialog(parent, resId) {}
TDlgF::~TDlgF() = default;

namespace {

// Opens one more window; the keyboard focus stays with the main window.
void OpenReferenceWindow(TWndw& main, TDialog* window) {
  // Create, unlike Execute, does not wait for the dialog to close. SetFocus has to come after it,
  // to take back any focus the new window gained.
  window->Create();
  ::SetFocus(main.GetHandle());
}

const char AboutText[] = "Version 1.0 \r"
                         "\r"
                         "Made by\r"
                         "the Vernalux developers\r"
                         "Written in C++20\r"
                         "with Qt 6 Widgets\r"
                         "\r"
                         "All rights reserved.\r"
                         "Winter 2026";

} // namespace

void TWndw::CmLegend() {
  OpenReferenceWindow(*this, new TDlgD(this, IDD_LEGEND));
}

void TWndw::CmTableM() {
  OpenReferenceWindow(*this, new TDlgE(this, IDD_TABLEM));
}

void TWndw::CmTableP() {
  OpenReferenceWindow(*this, new TDlgF(this, IDD_TABLEP));
}

void TWndw::CmAbout() {
  // With no application object alive, the command does nothing.
  if (TApplication* app = TApplication::Current())
    app->MessageBox(GetHandle(), AboutText, " Vernalux", 0);
}

void TWndw::CmHelp() {
  WinHelpA(GetHandle(), "NORIX_E.HLP", HELP_CONTENTS, 0);
}
