// SPDX-License-Identifier: MIT
#include "platform/qt/help_find_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>

namespace vx {

// Builds a row of a text field, two buttons and a hidden label, and searches the browser it was
// given by reference, which must stay alive while the bar is in use. Return, the buttons and
// typing all end in Find. The browser's own text cursor is the only record of where the search
// stands, so a click in the page changes where the next search starts.
THelpFindBar::THelpFindBar(QTextBrowser& browser, QWidget* parent)
    : QWidget(parent), Browser(browser) {
  setObjectName(QStringLiteral("findBar"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(new QLabel(QStringLiteral("Find:"), this));
  Field = new QLineEdit(this);
  Field->setObjectName(QStringLiteral("findField"));
  Field->setClearButtonEnabled(true);
  layout->addWidget(Field, 1);
  auto addButton = [&](const QString& text, bool backward) {
    auto* button = new QToolButton(this);
    button->setText(text);
    connect(button, &QToolButton::clicked, this, [this, backward] { Find(backward); });
    layout->addWidget(button);
  };
  addButton(QStringLiteral("Previous"), true);
  addButton(QStringLiteral("Next"), false);
  NotFound = new QLabel(QStringLiteral("Not found"), this);
  NotFound->setVisible(false);
  layout->addWidget(NotFound);
  connect(Field, &QLineEdit::returnPressed, this, [this] { Find(false); });
  // Typing finds as it goes, from where the last match began.
  connect(Field, &QLineEdit::textEdited, this, [this] {
    // A forward search starts at the end of the selected match. Going back to its start lets the
    // match grow: with "ab" found at 10, typing "abc" tries 10 again instead of starting at 12.
    QTextCursor from = Browser.textCursor();
    from.setPosition(from.selectionStart());
    Browser.setTextCursor(from);
    Find(false);
  });
}

void THelpFindBar::Open() {
  show();
  Field->setFocus();
  Field->selectAll();
}

void THelpFindBar::Close() {
  hide();
  Browser.setFocus();
}

bool THelpFindBar::HasFocus() const {
  return isVisible() && Field->hasFocus();
}

bool THelpFindBar::Find(bool backward) {
  const QString text = Field->text();
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  // An empty field counts as found: the label stays hidden and the cursor is left alone.
  bool found = text.isEmpty() || Browser.find(text, flags);
  if (!found) {
    // Nothing lies ahead, so the search runs once more from the other end of the page. If that
    // fails too, the old cursor goes back, and with it the selection.
    const QTextCursor before = Browser.textCursor();
    QTextCursor round = before;
    round.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    Browser.setTextCursor(round);
    found = Browser.find(text, flags);
    if (!found) Browser.setTextCursor(before);
  }
  NotFound->setVisible(!found);
  return found;
}

} // namespace vx
