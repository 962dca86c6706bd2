// SPDX-License-Identifier: MIT
// Dialogs as assistive technologies see them. A dialog is a window of its own, or inside
// another window a group named by its window text; a window of texts alone is read row by row,
// any other in the order of its template, which is the order of the Tab key. A dialog inside a
// window carries a status line: what it announces is told there, as a notification that shows.
// A field (a static with an edge, which a label before it names) is a read-only text.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QLabel;

namespace vx {

class TDialogAccessible : public QAccessibleWidget {
 public:
  explicit TDialogAccessible(QWidget* dialog);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // Tells the text on the status line.
  void Announce(const QString& text);

 protected:
  ~TDialogAccessible() override;

 private:
  // The child widgets in the order they are read.
  QList<QWidget*> Children() const;
  QAccessibleInterface* StatusLine() const;

  mutable QAccessible::Id StatusLineId = 0;
};

class TFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TFieldAccessible(QLabel* field, QLabel* label);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The text: read-only, without selection or caret.
  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

 private:
  QLabel* Field() const;
  QPointer<QLabel> Label;
};

// The label that names a field (a label whose buddy it is), or null.
QLabel* LabelOfField(const QWidget* field);

} // namespace vx
