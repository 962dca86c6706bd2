// SPDX-License-Identifier: MIT
// The program's windows as assistive technologies see them, on Qt's accessibility (AT-SPI on
// Linux): the interfaces of its own widgets, installed once at start-up, and what the screen
// objects tell through them when something changes.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace vx {

void InstallAccessibility();

// Part `part` of the frame's client area changed; when it became the part the user works on,
// it takes the focus that the client area has.
void TellPartChanged(QWidget* client, int part, bool becameActive);
// The text, announced on the status line of a dialog inside a window.
void TellAnnouncement(QWidget* dialog, const QString& text);
// The text of a label changed; a field (a label that names) tells it as a text does.
void TellTextChanged(QLabel* label, const QString& before);

} // namespace vx
