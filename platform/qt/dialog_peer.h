// SPDX-License-Identifier: MIT
// The screen object of a dialog: a Qt dialog whose controls are made from its template.
#pragma once

#include "platform/qt/widget_peer.h"
#include "platform/resource.h"

#include <QPoint>

class QAbstractButton;

namespace vx {

class TDialogWidget;

class TDialogPeer : public TWidgetPeer {
 public:
  TDialogPeer(TWindow& owner, const TDialogTemplate& dialogTemplate, bool modal);
  ~TDialogPeer() override;

  QWidget* Widget() const override;
  void Show() override;
  std::unique_ptr<TWindowPeer> ControlPeer(TWindow& control, int id) override;
  int RunModal() override;
  void EndModal(int result) override;
  void Announce(const std::string& text) override;

 private:
  QWidget* MakeControl(const TDialogItem& item, QWidget* parent);
  // The Tab stops of the template (WS_TABSTOP); a radio group's Tab stop follows its check.
  void FollowTabConventions(QAbstractButton* button, std::size_t index);
  // A click on the button is the dialog's command of that id.
  void SendsCommand(QAbstractButton* button, int id);

  TDialogWidget* Dialog;
  const TDialogTemplate& Template;
  QPoint Position;    // where the dialog's outer frame (or, for a child, the dialog) stands
  bool Popup = false; // a window of its own rather than a child
};

} // namespace vx
