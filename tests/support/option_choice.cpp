// SPDX-License-Identifier: MIT
#include "support/option_choice.h"

#include "app/options.h"

// Clears the flags first so that no earlier choice lingers, then turns n decimals into place n - 1
// of its group: 3 output decimals set Options[6].
void Choose(const TChoice& choice) {
  for (int i = 0; i < OptionCount; ++i) Options[i] = 0;
  Options[choice.inputDecimals - 1] = 1;
  Options[4 + choice.outputDecimals - 1] = 1;
  Options[8 + int(choice.mode)] = 1;
  // Seconds raises both angle flags, Minutes only the first, DecimalDegrees neither.
  Options[11] = choice.form != TAngleForm::DecimalDegrees;
  Options[12] = choice.form == TAngleForm::Seconds;
}

void Choose(int inputDecimals, int outputDecimals, TMode mode, TAngleForm form) {
  Choose({inputDecimals, outputDecimals, mode, form});
}
