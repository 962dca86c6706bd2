// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_widget.h"

#include "platform/peer.h"

#include <QCloseEvent>

TDialogWidget::TDialogWidget(TWindow& owner, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), Owner(&owner) {}

void TDialogWidget::Command(int id) {
  if (Owner) DialogCommand(*Owner, id);
}

void TDialogWidget::reject() {
  Command(IDCANCEL);
}

void TDialogWidget::accept() {
  Command(IDOK);
}

void TDialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!Owner) return;
  Close.Request(this, [this] { Command(IDCANCEL); });
}
