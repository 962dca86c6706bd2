// SPDX-License-Identifier: MIT
// The help viewer: a window that shows a help book at its contents page, with Back, Forward,
// Home and Find as people expect of a help viewer.
#pragma once

#include "platform/peer.h"

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

namespace vx {

// OpenHelpViewer (platform/peer.h) brings the viewer forward and focuses it; the file is
// looked for in the current directory first, then where the program is installed.
bool IsHelpViewerOpen();

// The places where the viewer looks for a help file, in order.
std::vector<std::string> HelpSearchPath(const std::string& fileName);

// Where the viewer opens: its usual 680 x 600 client area, smaller where the screen's
// available area cannot hold that with the window's frame, its frame's top left corner at
// `wanted` or moved just enough that the whole frame lies on the available area. Returns
// the client area's geometry.
QRect HelpViewerGeometry(const QRect& available, const QMargins& frame, const QPoint& wanted);

} // namespace vx
