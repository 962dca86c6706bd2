// SPDX-License-Identifier: MIT
#include "platform/qt/frame_widget.h"

#include "platform/qt/modal_run.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWindow>

namespace vx {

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
  // A modal window open over the program ends first.
  event->ignore();
  if (!OnClose) return;
  Close.Request(this, [frame = QPointer<TFrameWidget>(this)] {
    CloseAfterModalRuns([frame] {
      if (frame && frame->OnClose) frame->OnClose();
    });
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

} // namespace vx
