#include "support/test_window.h"

#include "app/options.h"

#include <cstdio>

std::unique_ptr<TWndw> MakeRuleWindow(TStoredSettings stored) {
  if (stored == TStoredSettings::Remove) std::remove("norix.cfg");
  return std::make_unique<TWndw>(nullptr, " Vernalux");
}

void SetScreenWidth(TWndw& window, int screenWidth) {
  window.ScaleLength = screenWidth - 2 * window.LeftMargin;
  window.RightEnd = window.LeftMargin + window.ScaleLength;
}

void ResetOptions() {
  static const uint8 defaults[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
  for (int i = 0; i < OptionCount; ++i) Options[i] = defaults[i];
}
