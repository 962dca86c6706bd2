// SPDX-License-Identifier: MIT
// A modal message box: the window system's own, with one OK button.
#include "platform/constants.h"
#include "platform/peer.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_lookup.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vx {

int ShowMessageBox(TWindow* owner, const char* text, const char* caption, uint) {
  QWidget* widget = owner ? WidgetOf(*owner) : nullptr;
  QWidget* parent = widget ? widget->window() : nullptr;
  QMessageBox box(parent);
  box.setProperty(MessageBoxProperty, true);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(FromAnsi(caption));
  box.setTextFormat(Qt::PlainText);
  // Lines are separated by carriage returns.
  box.setText(FromAnsi(text).replace(QChar('\r'), QChar('\n')));
  QAbstractButton* ok = box.addButton(QMessageBox::Ok);
  ok->setProperty(ControlIdProperty, IDOK);
  // The focus on OK shows from the start, as if the Tab key had put it there (showing the
  // window forgets that first).
  QTimer::singleShot(0, &box, [&box] {
    box.setAttribute(Qt::WA_KeyboardFocusChange);
    box.update();
  });
  RunModal(box);
  return IDOK;
}

} // namespace vx
