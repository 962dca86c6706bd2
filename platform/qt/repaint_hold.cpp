// SPDX-License-Identifier: MIT
#include "platform/qt/repaint_hold.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace vx {

namespace {

// Widgets whose repaint waits for the next pass of the event loop, released together.
class TRepaintHold : public QObject {
 public:
  using QObject::QObject;

  void Hold(QWidget* widget) {
    if (!widget->updatesEnabled()) return;
    widget->setUpdatesEnabled(false);
    if (Held.empty()) QTimer::singleShot(0, this, [this] { Release(); });
    Held.emplace_back(widget);
  }

 private:
  void Release() {
    const std::vector<QPointer<QWidget>> held = std::move(Held);
    Held.clear();
    for (const QPointer<QWidget>& widget : held)
      if (widget) widget->setUpdatesEnabled(true);
  }

  std::vector<QPointer<QWidget>> Held;
};

TRepaintHold* RepaintHold() {
  static QPointer<TRepaintHold> hold;
  if (!hold) hold = new TRepaintHold(qApp);
  return hold;
}

} // namespace

void HoldRepaint(QWidget* widget) {
  RepaintHold()->Hold(widget);
}

} // namespace vx
