// SPDX-License-Identifier: MIT
#include "platform/qt/widget_peer.h"

#include "platform/constants.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace vx {

namespace {

// Counts the top-level windows shown: a window shown since the focus was last asked for may
// still take it, once the window system has mapped it.
class TWindowShowCounter : public QObject {
 public:
  using QObject::QObject;
  int Shown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
      ++Shown;
    return false;
  }
};

TWindowShowCounter* WindowShowCounter() {
  static QPointer<TWindowShowCounter> counter;
  if (!counter && qApp) {
    counter = new TWindowShowCounter(qApp);
    qApp->installEventFilter(counter);
  }
  return counter;
}

} // namespace

TWidgetPeer* WidgetPeerOf(const TWindow* window) {
  return dynamic_cast<TWidgetPeer*>(PeerOf(window));
}

TRect TWidgetPeer::WindowRect() const {
  QWidget* w = Widget();
  if (!w) return TRect();
  const QRect g =
      w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return TRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
}

TRect TWidgetPeer::ClientRect() const {
  QWidget* w = ClientWidget();
  return w ? TRect(0, 0, w->width(), w->height()) : TRect();
}

void TWidgetPeer::SetPos(int x, int y, int w, int h, uint flags) {
  QWidget* widget = Widget();
  if (!widget) return;
  if (!(flags & SWP_NOSIZE)) widget->resize(std::max(w, 0), std::max(h, 0));
  if (!(flags & SWP_NOMOVE)) widget->move(x, y);
}

void TWidgetPeer::SetText(const std::string& text) {
  if (QWidget* w = Widget()) w->setWindowTitle(FromAnsi(text.c_str()));
}

std::string TWidgetPeer::Text() const {
  QWidget* w = Widget();
  return w ? ToAnsi(w->windowTitle()) : std::string();
}

void TWidgetPeer::Show() {
  if (QWidget* w = Widget()) w->show();
}

bool TWidgetPeer::SetFocus() {
  QWidget* w = ClientWidget();
  if (!w) return false;
  // Under X11 asking for the focus waits for the server, so a window that has the focus keeps
  // it without asking again, unless a window shown since might still take it.
  static QPointer<QWidget> asked;
  static int shownWhenAsked = -1;
  TWindowShowCounter* counter = WindowShowCounter();
  const int shown = counter ? counter->Shown : -1;
  QWidget* top = w->window();
  if (asked == w && shown == shownWhenAsked && top->isActiveWindow() && w->hasFocus()) return true;
  top->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  asked = w;
  shownWhenAsked = shown;
  return true;
}

bool TWidgetPeer::Enable(bool enable) {
  QWidget* w = Widget();
  if (!w) return false;
  const bool wasDisabled = !w->isEnabled();
  w->setEnabled(enable);
  return wasDisabled;
}

bool TWidgetPeer::IsEnabled() const {
  QWidget* w = Widget();
  return w && w->isEnabled();
}

bool TWidgetPeer::IsVisible() const {
  QWidget* w = Widget();
  return w && w->isVisible();
}

void TWidgetPeer::SetCheck(bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget())) button->setChecked(checked);
}

bool TWidgetPeer::IsChecked() const {
  auto* button = qobject_cast<QAbstractButton*>(Widget());
  return button && button->isChecked();
}

} // namespace vx
