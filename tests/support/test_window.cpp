// SPDX-License-Identifier: MIT
#include "support/test_window.h"

#include "app/options.h"
#include "rule/layout.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

// Builds main windows for tests and sets the global flags and geometry fields they work with;
// calling Create is left to the caller.
std::unique_ptr<TWndw> MakeRuleWindow(TStoredSettings stored) {
  if (stored == TStoredSettings::Remove) std::remove("norix.cfg");
  return std::make_unique<TWndw>(nullptr, " Vernalux");
}

// Both fields follow from one width, so they change together.
void SetScreenWidth(TWndw& window, int screenWidth) {
  window.ScaleLength = RuleLayout::ScaleLength(screenWidth);
  window.RightEnd = RuleLayout::RightEnd(screenWidth);
}

void ResetOptions() {
  std::copy(std::begin(DefaultOptions), std::end(DefaultOptions), Options);
}
