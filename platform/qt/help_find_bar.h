// SPDX-License-Identifier: MIT
// The help viewer's bar under the page for finding text in it, shown by Ctrl+F.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace vx {

class THelpFindBar : public QWidget {
 public:
  THelpFindBar(QTextBrowser& browser, QWidget* parent);

  // Shows the bar with the text to find selected, and puts it away again.
  void Open();
  void Close();
  bool HasFocus() const;
  // Finds the field's text after (or before) the current match, going round the page's end.
  bool Find(bool backward);

 private:
  QTextBrowser& Browser;
  QLineEdit* Field = nullptr;
  QLabel* NotFound = nullptr;
};

} // namespace vx
