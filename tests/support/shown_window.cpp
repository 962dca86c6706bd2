// SPDX-License-Identifier: MIT
// The shown main window of the fixtures, apart from the others since it needs the toolkit's
// event loop.
#include "support/test_window.h"

#include <QApplication>

std::unique_ptr<TWndw> MakeShownRuleWindow(TStoredSettings stored) {
  auto window = MakeRuleWindow(stored);
  window->Create();
  QApplication::processEvents();
  return window;
}
