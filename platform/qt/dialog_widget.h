// SPDX-License-Identifier: MIT
// The widget of a dialog: Escape, the caption's close control and the standard buttons become
// the dialog's commands.
#pragma once

#include "platform/qt/deferred_close.h"

#include <QDialog>

class TWindow;

class TDialogWidget : public QDialog {
 public:
  TDialogWidget(TWindow& owner, QWidget* parent, Qt::WindowFlags flags);

  // The dialog's command of that id, while the widget has its screen object.
  void Command(int id);
  void reject() override;
  void accept() override;
  // The screen object is gone: the widget only waits for its deletion.
  void ForgetOwner() { Owner = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TWindow* Owner;
  TDeferredClose Close;
};
