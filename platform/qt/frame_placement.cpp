// SPDX-License-Identifier: MIT
#include "platform/qt/frame_placement.h"

#include <QWidget>
#include <QWindow>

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
