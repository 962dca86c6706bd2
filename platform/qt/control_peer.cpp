// SPDX-License-Identifier: MIT
#include "platform/qt/control_peer.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/repaint_hold.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace vx {

void TControlPeer::SetText(const std::string& text) {
  QWidget* w = Widget();
  const QString q = FromAnsi(text.c_str());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A static control keeps its picture while its text stays the same; a new text reads
    // back at once and shows with the next paint of the event loop, after the window whose
    // handler set it has presented its own repaint.
    if (label->text() == q) return;
    HoldRepaint(label);
    const QString before = label->text();
    label->setText(q);
    TellTextChanged(label, before);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(q);
  else if (auto* group = qobject_cast<QGroupBox*>(w))
    group->setTitle(q);
}

std::string TControlPeer::Text() const {
  QWidget* w = Widget();
  if (auto* label = qobject_cast<QLabel*>(w)) return ToAnsi(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return ToAnsi(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(w)) return ToAnsi(group->title());
  return std::string();
}

} // namespace vx
