// SPDX-License-Identifier: MIT
// The screen object of a dialog's control: a widget the dialog made from its template.
#pragma once

#include "platform/qt/widget_peer.h"

#include <QPointer>
#include <QWidget>

namespace vx {

class TControlPeer : public TWidgetPeer {
 public:
  TControlPeer(TWindow& owner, QWidget* widget) : TWidgetPeer(owner), W(widget) {}

  QWidget* Widget() const override { return W; }
  // The text of a label, a button or a group box, as the window functions see it.
  void SetText(const std::string& text) override;
  std::string Text() const override;

 private:
  QPointer<QWidget> W;
};

} // namespace vx
