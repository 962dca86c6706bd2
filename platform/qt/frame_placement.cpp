// SPDX-License-Identifier: MIT
#include "platform/qt/frame_placement.h"

#include "platform/surface.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vx {

void PlaceFrame(QWidget* window, QPoint topLeft) {
  // The position is that of the outer frame, caption included, as the window manager draws
  // it; the native window must exist for the window system to be told so. It is made with
  // createWinId(), not winId(): winId() on a window that has an owner also turns every child of
  // the owner into a native window of its own, and Qt's Wayland backing store presents the
  // damage of such a child at the wrong place (ignoring the child's offset in its window).
  window->move(topLeft); // also keeps a dialog from centring itself over its owner
  window->createWinId();
  if (QWindow* handle = window->windowHandle()) handle->setFramePosition(topLeft);
}

QPoint ToDevicePoint(const TScreenGrid& screen, QPoint logical) {
  const QPoint origin = screen.Logical.topLeft();
  return origin + (logical - origin) * screen.Ratio;
}

QPoint ToLogicalPoint(const TScreenGrid& screen, QPoint device) {
  const QPoint origin = screen.Logical.topLeft();
  return origin + (device - origin) / screen.Ratio;
}

int ToDeviceWidth(const TScreenGrid& screen, int logical) {
  if (logical == screen.Logical.width() && screen.Device.width() > 0) return screen.Device.width();
  return qRound(logical * screen.Ratio);
}

int LogicalCovering(int device, double ratio) {
  const TSurface grid = TSurface::Planned(0, 0, ratio);
  int length = std::max(int(device / ratio), 0);
  while (grid.ToDevice(length) < device) ++length;
  while (length > 0 && grid.ToDevice(length - 1) >= device) --length;
  return length;
}

TNativePlacement PlaceOnDeviceGrid(const TScreenGrid& screen, QPoint place, int outerWidth,
                                   int height, QMargins frame) {
  const int width = ToDeviceWidth(screen, outerWidth) - frame.left() - frame.right();
  return {ToDevicePoint(screen, place),
          QSize(std::max(width, 1), std::max(qRound(height * screen.Ratio), 1))};
}

} // namespace vx
