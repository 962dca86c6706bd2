// SPDX-License-Identifier: MIT
// A surface and its regions as Qt takes them.
#pragma once

#include "platform/surface.h"

#include <QImage>
#include <QRegion>

namespace vx {

// The surface's pixels as an image, without a copy, at the surface's device pixel ratio.
QImage SurfaceImage(const TSurface& surface);
QRegion ToQRegion(const TRegion& region);
TRegion ToTRegion(const QRegion& region);

} // namespace vx
