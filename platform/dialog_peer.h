// The screen object of a dialog: a Qt dialog whose controls are made from its template.
#pragma once

#include "platform/qt_peer.h"
#include "platform/resource.h"

#include <QDialog>

class TDialog;
class TDialogPeer;

class TDialogWidget : public QDialog {
 public:
  TDialogWidget(TDialogPeer& peer, QWidget* parent, Qt::WindowFlags flags);

  // Escape, the caption's close control and the standard buttons all become commands.
  void reject() override;
  void accept() override;
  // The screen object is gone: the widget only waits for its deletion.
  void ForgetPeer() { Peer = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TDialogPeer* Peer;
  bool ClosePending = false; // one close at a time, however many requests arrive
};

class TDialogPeer : public TWindowPeer {
 public:
  TDialogPeer(TDialog& owner, const TDialogTemplate& dialogTemplate, bool modal);
  ~TDialogPeer() override;

  QWidget* Widget() const override;
  void Show() override;
  int RunModal();
  void EndModal(int result);
  // Sends the command of a control (or a standard button) to the dialog's event table.
  void Command(int id);

 private:
  QWidget* MakeControl(const TDialogItem& item);
  void BindControls();

  TDialogWidget* Dialog;
  const TDialogTemplate& Template;
  QPoint Position;    // where the dialog's outer frame (or, for a child, the dialog) stands
  bool Popup = false; // a window of its own rather than a child
};

// The properties that mark a dialog window with the id of its template and a control with its
// id, by which the driver and the tests find them.
inline constexpr char TemplateIdProperty[] = "templateId";
inline constexpr char ControlIdProperty[] = "controlId";

// The control widget of a dialog window with this id, or null.
QWidget* DialogControl(QWidget* dialog, int id);

// Text and check state of a control as the window functions see them.
class TControlPeer : public TWidgetPeer {
 public:
  using TWidgetPeer::TWidgetPeer;
  void SetText(const std::string& text) override;
  std::string Text() const override;
};
