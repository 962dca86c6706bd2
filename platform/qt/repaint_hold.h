// SPDX-License-Identifier: MIT
// Repaints that wait for the next pass of the event loop.
#pragma once

class QWidget;

namespace vx {

// The widget is repainted by the next pass of the event loop, together with every other widget
// held until then, and not before.
void HoldRepaint(QWidget* widget);

} // namespace vx
