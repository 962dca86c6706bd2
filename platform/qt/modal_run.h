// SPDX-License-Identifier: MIT
// The modal runs of dialogs and message boxes, and a frame's close that arrives during one. A
// modal run is an event loop of its own, started from inside an event handler (a menu item's
// click): a frame destroyed while it runs would delete its menu under that handler, and the
// dialog with it. So the frame closes only once no modal run is in progress: the runs end
// first, their windows kept for whoever made them, and the close follows from the event loop.
#pragma once

#include <functional>

class QDialog;

namespace vx {

// Runs the dialog modally and returns its result.
int RunModal(QDialog& dialog);
// Runs the close at once when no modal run is in progress. Otherwise every run ends with
// IDCANCEL (no command of the dialog runs) and the close runs from the event loop once the
// outermost run has returned.
void CloseAfterModalRuns(std::function<void()> close);
// Whether a close waits for modal runs to return.
bool CloseWaitsForModalRuns();

} // namespace vx
