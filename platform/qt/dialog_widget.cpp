#include "platform/qt/dialog_widget.h"

#include "platform/dialog.h"

#include <QCloseEvent>
#include <QTimer>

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
  // Leave the close event before the dialog may be destroyed; further requests that arrive
  // meanwhile are the same close.
  if (!Owner || ClosePending) return;
  ClosePending = true;
  QTimer::singleShot(0, this, [this] {
    ClosePending = false;
    if (Owner) Owner->Command(IDCANCEL);
  });
}
