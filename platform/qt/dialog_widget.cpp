// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_widget.h"

#include "platform/constants.h"
#include "platform/peer.h"

#include <QCloseEvent>

namespace vx {

TDialogWidget::TDialogWidget(TWindow& owner, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), Owner(&owner) {}

void TDialogWidget::Command(int id) {
  // After ForgetOwner() a late click or a waiting close finds no owner and does nothing.
  if (Owner) DialogCommand(*Owner, id);
}

// QDialog's own reject() is not called, so Escape does not hide the dialog by itself.
void TDialogWidget::reject() {
  Command(IDCANCEL);
}

void TDialogWidget::accept() {
  Command(IDOK);
}

void TDialogWidget::FocusFirstTabStop() {
  // The focus chain is a ring, so coming back to the dialog ends the search. Visibility is asked
  // relative to the dialog because this runs before it is shown.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::TabFocusReason);
      ShowFocus = true;
      return;
    }
}

void TDialogWidget::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Showing the window forgets that the focus came by the keyboard.
  if (ShowFocus) setAttribute(Qt::WA_KeyboardFocusChange);
}

void TDialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!Owner) return;
  Close.Request(this, [this] { Command(IDCANCEL); });
}

} // namespace vx
