// SPDX-License-Identifier: MIT
#include "tools/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
  // Qt's buttons are those down after the event, so a release leaves out its own button.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
  // sendEvent delivers at once: the handlers have run when it returns, so the event can live on
  // the stack.
  QApplication::sendEvent(target, &event);
}

void Click(QWidget* target, Qt::MouseButton button, QPoint pos) {
  SendMouse(target, QEvent::MouseButtonPress, button, pos);
  SendMouse(target, QEvent::MouseButtonRelease, button, pos);
}
