// SPDX-License-Identifier: MIT
// Where the window system puts a top-level window, and the arithmetic of a frame's place and
// size on the device grid.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vx {

// Moves a top-level window so that its outer frame's top left lies at the screen point.
void PlaceFrame(QWidget* window, QPoint topLeft);

// A screen as the program sees it (logical pixels) and as the window system does (device
// pixels). Its top left is the same point in both; the ratio is device pixels per logical one.
struct TScreenGrid {
  QRect Logical;
  QSize Device;
  double Ratio = 1.0;
};

// A logical point of the screen in device pixels, and a device point in logical ones.
QPoint ToDevicePoint(const TScreenGrid& screen, QPoint logical);
QPoint ToLogicalPoint(const TScreenGrid& screen, QPoint device);
// A logical width in device pixels; the screen's width is the screen's device width exactly,
// which its logical width times the ratio need not be.
int ToDeviceWidth(const TScreenGrid& screen, int logical);
// The smallest logical length whose device pixels, counted as a surface counts them, cover
// `device` pixels.
int LogicalCovering(int device, double ratio);

// Where a frame window goes, in device pixels: its outer top left and the size of what the
// window manager frames (the native window: menu bar and client area).
struct TNativePlacement {
  QPoint FrameTopLeft;
  QSize ClientSize;
  bool operator==(const TNativePlacement&) const = default;
};

// The device placement of a frame whose outer top left is `place` and whose outer width is
// `outerWidth`, with a native window `height` high (logical pixels), in the frame `frame`
// (device pixels) the window manager draws.
TNativePlacement PlaceOnDeviceGrid(const TScreenGrid& screen, QPoint place, int outerWidth,
                                   int height, QMargins frame);

} // namespace vx
