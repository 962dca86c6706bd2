// SPDX-License-Identifier: MIT
// The widget of a dialog: Escape, the caption's close control and the standard buttons become
// the dialog's commands.
#pragma once

#include "platform/qt/deferred_close.h"

#include <QDialog>

namespace vx {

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
  // Gives the first control the Tab key stops at the focus, shown as the Tab key shows it.
  void FocusFirstTabStop();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TWindow* Owner;
  bool ShowFocus = false; // the focus shows from the start, as if the Tab key had put it there
  TDeferredClose Close;
};

} // namespace vx
