// SPDX-License-Identifier: MIT
// Where the window system puts a top-level window.
#pragma once

#include <QPoint>

class QWidget;

// Moves a top-level window so that its outer frame's top left lies at the screen point.
void PlaceFrame(QWidget* window, QPoint topLeft);
