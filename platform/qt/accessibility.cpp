// SPDX-License-Identifier: MIT
#include "platform/qt/accessibility.h"

#include "platform/qt/client_widget.h"
#include "platform/qt/dialog_accessible.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/rule_accessible.h"

#include <QAccessible>
#include <QLabel>

namespace vx {

namespace {

// Null leaves the object to Qt, which then tries its other factories and its built-in interfaces.
// The caller owns none of this: Qt keeps the interface it is given.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  if (auto* client = dynamic_cast<TClientWidget*>(object))
    return new TClientAccessible(client, client->GetOwner());
  if (auto* frame = dynamic_cast<TFrameWidget*>(object))
    return new QAccessibleWidget(frame, QAccessible::Window);
  if (auto* dialog = dynamic_cast<TDialogWidget*>(object)) return new TDialogAccessible(dialog);
  // A label that no other label names falls through to null.
  if (auto* field = qobject_cast<QLabel*>(object))
    if (QLabel* label = LabelOfField(field)) return new TFieldAccessible(field, label);
  return nullptr;
}

} // namespace

void InstallAccessibility() {
  QAccessible::installFactory(MakeInterface);
}

void TellPartChanged(QWidget* client, int part, bool becameActive) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* rule = QAccessible::queryAccessibleInterface(client);
  QAccessibleInterface* child = rule ? rule->child(part) : nullptr;
  if (!child) return;
  // The focus moves to the part only while the client area has the keyboard; otherwise just the
  // value and description are told.
  if (becameActive && client->hasFocus()) {
    QAccessibleEvent focus(child, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  // The value is read from the part here, so the call has to come after the change.
  QAccessibleValueChangeEvent value(child, child->valueInterface()->currentValue());
  QAccessible::updateAccessibility(&value);
  QAccessibleEvent words(child, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&words);
}

void TellAnnouncement(QWidget* dialog, const QString& text) {
  // The cast gives null for a missing interface as for one of another kind, and the text is then
  // dropped.
  if (auto* iface = dynamic_cast<TDialogAccessible*>(QAccessible::queryAccessibleInterface(dialog)))
    iface->Announce(text);
}

// Call it after the label has its new text: going from "1.5" to "1.6", the event says that "1.5"
// at position 0 was replaced by "1.6".
void TellTextChanged(QLabel* label, const QString& before) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
  if (!iface || !iface->textInterface()) return;
  QAccessibleTextUpdateEvent event(iface, 0, before, label->text());
  QAccessible::updateAccessibility(&event);
}

} // namespace vx
