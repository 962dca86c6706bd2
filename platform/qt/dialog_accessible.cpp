// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_accessible.h"

#include "platform/dialog_layout.h"
#include "platform/qt/window_lookup.h"
#include "platform/resource.h"

#include <QLabel>
#include <QWidget>

#include <vector>

namespace vx {

namespace {

// A dialog's status line: a notification whose name is the last text announced on it.
class TStatusLineAccessible : public QAccessibleInterface {
 public:
  explicit TStatusLineAccessible(QWidget* dialog) : Dialog(dialog) {}

  // The pointer to the dialog clears itself when the widget is destroyed, so an interface still
  // held after that reports itself invalid, and window() and rect() answer with nothing.
  bool isValid() const override { return !Dialog.isNull(); }
  // No QObject stands behind the line. indexOfChild() relies on this null to tell it from the
  // widget children.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Dialog ? Dialog->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Dialog);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return Dialog ? QRect(Dialog->mapToGlobal(QPoint(0, 0)), Dialog->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

  // Set by Announce() before it sends its events, since a listener reads the name back through
  // text().
  QString Text;

 private:
  QPointer<QWidget> Dialog;
};

// Leaves out children that are not widgets, such as layouts, and windows of their own that merely
// have the dialog as parent.
bool IsWidgetChild(const QObject* object) {
  auto* w = qobject_cast<const QWidget*>(object);
  return w && !w->isWindow();
}

} // namespace

QLabel* LabelOfField(const QWidget* field) {
  if (!field || !field->parentWidget()) return nullptr;
  // Only siblings are searched: a label in another group box is not found, even if its buddy is
  // this field.
  for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->buddy() == field) return label;
  return nullptr;
}

TDialogAccessible::TDialogAccessible(QWidget* dialog)
    : QAccessibleWidget(dialog, dialog->isWindow() ? QAccessible::Dialog : QAccessible::Grouping) {}

TDialogAccessible::~TDialogAccessible() {
  // The id is 0 until StatusLine() first registers the line. The registry holds the interface from
  // then on, so it is deleted through its id and not by pointer.
  if (StatusLineId) QAccessible::deleteAccessibleInterface(StatusLineId);
}

QAccessible::Role TDialogAccessible::role() const {
  // Worked out at each call, so it follows the widget if its window flags change after
  // construction.
  return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Grouping;
}

QString TDialogAccessible::text(QAccessible::Text t) const {
  // A dialog inside a window has no caption: its window text names it all the same.
  if (t == QAccessible::Name) return widget()->windowTitle();
  return QAccessibleWidget::text(t);
}

// childCount(), child() and indexOfChild() all take their indexes from this list, built anew at
// each call, so they agree as long as the widgets stay the same.
QList<QWidget*> TDialogAccessible::Children() const {
  QList<QWidget*> children;
  for (QObject* object : widget()->children())
    if (IsWidgetChild(object)) children.push_back(static_cast<QWidget*>(object));
  const TDialogTemplate* dialog =
      FindDialogTemplate(widget()->property(TemplateIdProperty).toInt());
  if (!dialog || !ShowsTextsOnly(*dialog)) return children;
  std::vector<TRect> rects;
  for (const QWidget* w : children) {
    const QRect g = w->geometry();
    // Right and bottom are one past the last pixel: left 10 and width 5 give 15, where
    // QRect::right() would give 14.
    rects.emplace_back(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
  }
  QList<QWidget*> ordered;
  // ReadingOrder() answers with indexes into rects, which match those of children because both
  // were filled in the same order.
  for (std::size_t k : ReadingOrder(rects)) ordered.push_back(children[qsizetype(k)]);
  return ordered;
}

QAccessibleInterface* TDialogAccessible::StatusLine() const {
  if (widget()->isWindow()) return nullptr;
  // Made when first asked for and kept by id, so later calls return the same interface;
  // indexOfChild() compares pointers and needs that.
  if (!StatusLineId)
    StatusLineId = QAccessible::registerAccessibleInterface(new TStatusLineAccessible(widget()));
  return QAccessible::accessibleInterface(StatusLineId);
}

int TDialogAccessible::childCount() const {
  // The status line counts as one more child, after the widgets: with 3 child widgets, a dialog
  // inside a window has 4 children and the line is at index 3.
  return int(Children().size()) + (widget()->isWindow() ? 0 : 1);
}

QAccessibleInterface* TDialogAccessible::child(int index) const {
  const QList<QWidget*> children = Children();
  if (index >= 0 && index < children.size())
    return QAccessible::queryAccessibleInterface(children[index]);
  // One past the last widget is the status line; for a dialog that is a window StatusLine() is
  // null, as for any other index out of range.
  return index == children.size() ? StatusLine() : nullptr;
}

int TDialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const QList<QWidget*> children = Children();
  // An object that is no widget casts to null, which the list never holds, so the answer is -1.
  if (child->object()) return int(children.indexOf(qobject_cast<QWidget*>(child->object())));
  return child == StatusLine() ? int(children.size()) : -1;
}

void TDialogAccessible::Announce(const QString& text) {
  QAccessibleInterface* line = StatusLine();
  if (!line) return;
  // The cast holds because StatusLine() registers no other type. The text is stored even when
  // accessibility is inactive, so a client that asks later still finds the last announcement.
  static_cast<TStatusLineAccessible*>(line)->Text = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(line, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // A notification that shows is what a screen reader says of itself, without the focus.
  QAccessibleEvent shown(line, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

TFieldAccessible::TFieldAccessible(QLabel* field, QLabel* label)
    : QAccessibleWidget(field, QAccessible::EditableText), Label(label) {}

QLabel* TFieldAccessible::Field() const {
  return static_cast<QLabel*>(widget());
}

QAccessible::Role TFieldAccessible::role() const {
  return QAccessible::EditableText;
}

QAccessible::State TFieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  return state;
}

QString TFieldAccessible::text(QAccessible::Text t) const {
  switch (t) {
  case QAccessible::Name:
    // The label may be destroyed before the field; the name is then empty.
    return Label ? Label->text() : QString();
  case QAccessible::Value:
    return Field()->text();
  default:
    return QAccessibleWidget::text(t);
  }
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TFieldAccessible::relations(QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
  // The argument is a set of flags, so it is tested by bit. Without a label the query gives null
  // and the list stays empty.
  if (match & QAccessible::Label)
    if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Label))
      relations.append({label, QAccessible::Label});
  return relations;
}

void* TFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters because the result is a void pointer: the text interface is a second base, at
  // another address than the object's start.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void TFieldAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}

QString TFieldAccessible::text(int startOffset, int endOffset) const {
  const QString all = Field()->text();
  // A negative or too large end means the end of the text, and the start is then held between 0
  // and that end. For "Stage", (2, -1) gives "age", and (4, 2) gives an empty text.
  if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
  startOffset = qBound(0, startOffset, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

int TFieldAccessible::characterCount() const {
  return int(Field()->text().size());
}

// The whole text is one run without attributes, whatever offset is asked for.
QString TFieldAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

} // namespace vx
