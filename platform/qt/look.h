// SPDX-License-Identifier: MIT
// The look of the program's windows: the classic grey of dialogs and the dialog font.
#pragma once

class QWidget;
class QFont;

namespace vx {

// The font that dialog templates ask for (an 8-point sans serif).
QFont DialogFont();
// Gives a dialog (and its controls) the classic grey face and the dialog font.
void ApplyDialogLook(QWidget* widget);
// Sets the application-wide style, palette and font; called once at start-up.
void ApplyApplicationLook();

} // namespace vx
