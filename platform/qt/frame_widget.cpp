// SPDX-License-Identifier: MIT
#include "platform/qt/frame_widget.h"

#include <QCloseEvent>
#include <QWindow>

TFrameWidget::TFrameWidget(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {}

void TFrameWidget::ForgetPeer() {
  OnClose = nullptr;
  OnResize = nullptr;
  OnPlaced = nullptr;
}

void TFrameWidget::closeEvent(QCloseEvent* event) {
  // The frame's default handling of a close: the window is destroyed; the main window's
  // destruction ends the message loop. Requests that arrive before it runs are the same close.
  event->ignore();
  if (!OnClose) return;
  Close.Request(this, [this] {
    if (OnClose) OnClose();
  });
}

void TFrameWidget::resizeEvent(QResizeEvent*) {
  if (OnResize) OnResize();
}

bool TFrameWidget::eventFilter(QObject* object, QEvent* event) {
  // The native window shown or moved (decorated, placed) by the window system.
  if (object == windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::Move))
    if (OnPlaced) OnPlaced();
  return QWidget::eventFilter(object, event);
}
