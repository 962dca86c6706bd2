// The window system's plain services: the message loop, the screen's size and the clipboard.
#include "platform/peer.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

int RunMessageLoop() {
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
