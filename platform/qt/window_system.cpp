// SPDX-License-Identifier: MIT
// The window system's plain services: the message loop, the screen's size and the clipboard.
#include "platform/peer.h"
#include "platform/qt/qt_text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

namespace vx {

namespace {

// Each time the event loop is about to wait, the application's idle action runs; while it asks
// for more, the loop is woken for the next call instead of waiting.
void ConnectIdleActions() {
  static bool connected = false;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (connected || !dispatcher) return;
  connected = true;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [dispatcher] {
    static long idleCount = 0;
    if (RunIdleAction(idleCount)) {
      ++idleCount;
      dispatcher->wakeUp();
    } else {
      idleCount = 0;
    }
  });
}

} // namespace

int RunMessageLoop() {
  ConnectIdleActions();
  return QApplication::exec();
}

void EndMessageLoop(int status) {
  QCoreApplication::exit(status);
}

TPoint PrimaryScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return TPoint();
  const QRect g = screen->geometry();
  return {g.width(), g.height()};
}

bool PutClipboardText(const char* text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(FromAnsi(text));
  return true;
}

} // namespace vx
