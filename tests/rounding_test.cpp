// SPDX-License-Identifier: MIT
// Rounding by decimal digits and the texts of angle readings.
#include "support/option_choice.h"
#include "support/test_window.h"

#include "app/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdlib.h>
#include <string>

namespace {

std::string Text(double value) {
  char text[32];
  gcvt(value, 8, text);
  return text;
}

// A number as a part of a test name: "2_675", "minus1_25".
std::string NamePart(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", std::fabs(value));
  std::string name = value < 0 ? "minus" : "";
  for (const char* c = text; *c; ++c) name += *c == '.' ? '_' : *c;
  return name;
}

const char* ModeName(TMode mode) {
  switch (mode) {
  case TMode::Nearest:
    return "nearest";
  case TMode::Up:
    return "up";
  case TMode::Down:
    return "down";
  }
  return "";
}

// "Round_2_675_nearest_2dp": what is rounded, how, to how many decimals.
template <class TCase>
std::string CaseName(const char* what, double number, const TCase& c) {
  return std::string(what) + "_" + NamePart(number) + "_" + ModeName(c.mode) + "_" +
         std::to_string(c.decimals) + "dp";
}

class RoundingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptions(); }
  void TearDown() override { ResetOptions(); }

  std::string AngleText(double angle) {
    window->FormatAngle(window->RoundValue(angle, false));
    return window->AngleText;
  }

  std::unique_ptr<TWndw> window = MakeRuleWindow();
};

struct TRoundCase {
  double number;
  int decimals;
  TMode mode;
  const char* text;
};

class RoundValueTable : public RoundingTest, public ::testing::WithParamInterface<TRoundCase> {};

// Each case runs once through the input decimals and once through the output decimals, with
// the other group set to a different count.
TEST_P(RoundValueTable, RoundsByDigits) {
  const TRoundCase& c = GetParam();
  const int other = c.decimals == 4 ? 1 : 4;
  Choose(c.decimals, other, c.mode);
  EXPECT_EQ(Text(window->RoundValue(c.number, true)), c.text);
  Choose(other, c.decimals, c.mode);
  EXPECT_EQ(Text(window->RoundValue(c.number, false)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundValueTable,
    ::testing::Values(
        TRoundCase{3.14159, 2, TMode::Nearest, "3.14"}, TRoundCase{3.14159, 2, TMode::Up, "3.15"},
        TRoundCase{3.14159, 2, TMode::Down, "3.14"},
        TRoundCase{3.14159, 3, TMode::Nearest, "3.142"},
        // The double lies just below 2.675: its digits come out 2, 6, 7, 4.
        TRoundCase{2.675, 2, TMode::Nearest, "2.67"},
        // After 2 x 0.1 is taken off, the next digit comes out 4.
        TRoundCase{1.25, 1, TMode::Nearest, "1.2"},
        // The last digit becomes 10 and the sum carries it.
        TRoundCase{0.999, 2, TMode::Nearest, "1"}, TRoundCase{9.9999, 3, TMode::Nearest, "10"},
        TRoundCase{9.9999, 3, TMode::Up, "10"},
        // Up looks at the one next digit only.
        TRoundCase{1.2301, 2, TMode::Up, "1.23"},
        // The double lies just below 5.8.
        TRoundCase{5.8, 1, TMode::Down, "5.7"},
        // Negative numbers are cut toward zero in every mode.
        TRoundCase{-1.25, 1, TMode::Nearest, "-1.2"}, TRoundCase{-1.25, 1, TMode::Up, "-1.2"},
        TRoundCase{-1.25, 1, TMode::Down, "-1.2"}, TRoundCase{2, 1, TMode::Nearest, "2"},
        TRoundCase{2, 4, TMode::Up, "2"}, TRoundCase{2, 3, TMode::Down, "2"}),
    [](const auto& info) { return CaseName("Round", info.param.number, info.param); });

// The number returned is the sum of the digits at the successive double products of 0.1,
// each partial sum rounded to a double: the bits matter, because the angle seconds and the
// products of the readings are computed from them.
TEST_F(RoundingTest, ReturnsTheDigitSumAsStored) {
  struct {
    double number;
    int decimals;
    TMode mode;
    double result;
  } cases[] = {
      // The place of the second digit is 0.1 x 0.1, slightly above the double nearest 0.01.
      {0.005, 2, TMode::Nearest, 0x1.47ae147ae147cp-7},
      // 0.3 + 0.01 with the partial sums rounded to doubles, not kept extended.
      {0.3055, 2, TMode::Nearest, 0x1.3d70a3d70a3d8p-2},
      // 1 + 7 x 0.1 summed in extended precision is the double 1.7; in doubles it would be
      // the next double above.
      {1.6505, 1, TMode::Nearest, 1.7},
      // Just below 17.58 and just above 0.57 (the angle seconds depend on it).
      {17.5777, 2, TMode::Nearest, 0x1.1947ae147ae14p+4},
      {0.5729, 2, TMode::Nearest, 0x1.23d70a3d70a3ep-1},
      {11.537, 2, TMode::Down, 0x1.70f5c28f5c28fp+3},
  };
  for (const auto& c : cases) {
    Choose(c.decimals, c.decimals, c.mode);
    EXPECT_EQ(window->RoundValue(c.number, true), c.result) << c.number;
  }
}

// In each group the first flag that is on decides; the flags are read at every call.
TEST_F(RoundingTest, ChoicesComeFromTheFirstFlagOnAtEveryCall) {
  Choose(2, 2, TMode::Nearest);
  Options[2] = 1; // 2 and 3 input decimals both on
  EXPECT_EQ(Text(window->RoundValue(3.14159, true)), "3.14");

  for (int i = 0; i < OptionCount; ++i) Options[i] = 0; // nothing on: 4 decimals, down
  EXPECT_EQ(Text(window->RoundValue(3.14159, true)), "3.1415");
  EXPECT_EQ(Text(window->RoundValue(3.14159, false)), "3.1415");

  Options[9] = Options[10] = 1; // up and down on: up
  EXPECT_EQ(Text(window->RoundValue(3.14159, true)), "3.1416");
  Options[8] = 1; // all three: nearest
  EXPECT_EQ(Text(window->RoundValue(3.14151, true)), "3.1415");
}

// The digits are signed 32-bit integers; a number whose integer part does not fit, or that is
// not finite, has no rounded value.
TEST_F(RoundingTest, NumbersBeyondTheDigitsHaveNoValue) {
  Choose(1, 1, TMode::Nearest);
  EXPECT_EQ(window->RoundValue(2147483647.5, true), 2147483647.5);
  EXPECT_EQ(window->RoundValue(-2147483648.5, true), -2147483648.5);
  const double inf = std::numeric_limits<double>::infinity();
  for (double number :
       {2147483648.0, -2147483649.0, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_TRUE(std::isnan(window->RoundValue(number, true))) << number;
}

struct TAngleCase {
  double angle;
  int decimals;
  TMode mode;
  const char* seconds;
  const char* minutes;
  const char* decimalDegrees;
};

class AngleTable : public RoundingTest, public ::testing::WithParamInterface<TAngleCase> {};

// The angle as the readings compute it, rounded to the output decimals, then formatted.
TEST_P(AngleTable, FormatsInEachForm) {
  const TAngleCase& c = GetParam();
  Choose(2, c.decimals, c.mode, TAngleForm::Seconds);
  EXPECT_EQ(AngleText(c.angle), c.seconds);
  Choose(2, c.decimals, c.mode, TAngleForm::Minutes);
  EXPECT_EQ(AngleText(c.angle), c.minutes);
  Choose(2, c.decimals, c.mode, TAngleForm::DecimalDegrees);
  EXPECT_EQ(AngleText(c.angle), c.decimalDegrees);
}

// The arc sine of 0.5 in degrees as the readings compute it: a double just above 30.
const double ArcSineOfHalf = static_cast<long double>(std::asin(0.5)) * 57.29577951308232;

// In the expected texts \260 is the degree sign, the byte B0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleTable,
    ::testing::Values(
        TAngleCase{ArcSineOfHalf, 2, TMode::Nearest, "30\2600'0''", "30\2600'", "30"},
        TAngleCase{5.7391, 2, TMode::Nearest, "5\26044'24''", "5\26044'", "5.74"},
        // 17.58 lies just below its decimal: 47 seconds, which round the minutes up.
        TAngleCase{17.5777, 2, TMode::Nearest, "17\26034'47''", "17\26035'", "17.58"},
        // 0.57 lies just above its decimal: 12 seconds.
        TAngleCase{0.5729, 2, TMode::Nearest, "0\26034'12''", "0\26034'", "0.57"},
        // 59 seconds round the minutes up to 60, which carry into the degrees.
        TAngleCase{44.99991, 4, TMode::Nearest, "44\26059'59''", "45\2600'", "44.9999"},
        // Decimal degrees in the down mode lose one more unit in the second rounding.
        TAngleCase{11.537, 2, TMode::Down, "11\26031'47''", "11\26032'", "11.52"},
        TAngleCase{17.585, 2, TMode::Down, "17\26034'47''", "17\26035'", "17.57"},
        // The longest text: ten characters, which fill AngleText with its zero.
        TAngleCase{89.99991, 4, TMode::Nearest, "89\26059'59''", "90\2600'", "89.9999"}),
    [](const auto& info) { return CaseName("Angle", info.param.angle, info.param); });

// Seconds are shown only with degrees and minutes.
TEST_F(RoundingTest, SecondsFlagAloneKeepsDecimalDegrees) {
  Choose(2, 2, TMode::Nearest, TAngleForm::DecimalDegrees);
  Options[12] = 1;
  EXPECT_EQ(AngleText(17.5777), "17.58");
}

// An angle that cannot be written (not finite, or too large for the text) is "no number" in
// every form, and AngleText never overflows.
TEST_F(RoundingTest, AnglesThatCannotBeWrittenAreNoNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  for (TAngleForm form : {TAngleForm::DecimalDegrees, TAngleForm::Minutes, TAngleForm::Seconds}) {
    Choose(2, 2, TMode::Nearest, form);
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 3e9}) {
      window->FormatAngle(angle);
      EXPECT_STREQ(window->AngleText, "no number") << angle << " form " << int(form);
    }
  }
  Choose(2, 2, TMode::Nearest, TAngleForm::Seconds);
  window->FormatAngle(1234.5); // 1.2e+03 degrees: the text would need 13 characters
  EXPECT_STREQ(window->AngleText, "no number");
}

} // namespace
