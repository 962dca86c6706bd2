// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_widget.h"

#include "platform/dialog.h"

#include <QCloseEvent>

TDialogWidget::TDialogWidget(TDialog& owner, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), Owner(&owner) {}

void TDialogWidget::reject() {
  if (Owner) Owner->Command(IDCANCEL);
}

void TDialogWidget::accept() {
  if (Owner) Owner->Command(IDOK);
}

void TDialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!Owner) return;
  Close.Request(this, [this] {
    if (Owner) Owner->Command(IDCANCEL);
  });
}
