// SPDX-License-Identifier: MIT
// Choosing the options of the readings in tests: the decimals of both groups, the rounding
// mode and the angle form, one flag on in each radio group.
#pragma once

enum class TMode { Nearest, Up, Down };
enum class TAngleForm { DecimalDegrees, Minutes, Seconds };

struct TChoice {
  int inputDecimals;
  int outputDecimals;
  TMode mode;
  TAngleForm form = TAngleForm::Minutes;
};

// Sets every option flag to the choice.
void Choose(const TChoice& choice);
void Choose(int inputDecimals, int outputDecimals, TMode mode,
            TAngleForm form = TAngleForm::Minutes);
