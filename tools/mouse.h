// SPDX-License-Identifier: MIT
// Mouse input as the window system delivers it to a widget, for the driver, the tests and the
// benchmarks.
#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

// A press, a release, a double click or a move at a point of the widget: the event names the
// button (a move names none) and the buttons held (the button, none after a release).
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos);
// A press and a release.
void Click(QWidget* target, Qt::MouseButton button, QPoint pos);
