// SPDX-License-Identifier: MIT
// How the tests and the driver find the program's windows and their widgets: written once for
// both.
#pragma once

#include <vector>

class QWidget;

namespace vx {

class TFramePeer;
class TWindow;

// The properties that mark a dialog window with the id of its template, a control with its id,
// and a message box.
inline constexpr char TemplateIdProperty[] = "templateId";
inline constexpr char ControlIdProperty[] = "controlId";
inline constexpr char MessageBoxProperty[] = "messageBox";

// The widget that stands for the window, and the one its children and drawing use (a frame's
// client area); null while the window has no screen object.
QWidget* WidgetOf(const TWindow& window);
QWidget* ClientWidgetOf(const TWindow& window);
// The frame peer of a window, or null.
TFramePeer* FramePeerOf(const TWindow* window);
// The control widget of a dialog window with this id, or null.
QWidget* DialogControl(QWidget* dialog, int id);
// The visible top-level windows made from the dialog template, and how many there are.
std::vector<QWidget*> WindowsOfTemplate(int templateId);
int OpenWindows(int templateId);

} // namespace vx
