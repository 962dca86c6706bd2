// SPDX-License-Identifier: MIT
// The widget of a dialog: Escape, the caption's close control and the standard buttons become
// the dialog's commands.
#pragma once

#include "platform/qt/deferred_close.h"

#include <QDialog>

class TDialog;

class TDialogWidget : public QDialog {
 public:
  TDialogWidget(TDialog& owner, QWidget* parent, Qt::WindowFlags flags);

  void reject() override;
  void accept() override;
  // The screen object is gone: the widget only waits for its deletion.
  void ForgetOwner() { Owner = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TDialog* Owner;
  TDeferredClose Close;
};
