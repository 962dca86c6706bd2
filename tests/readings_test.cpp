// SPDX-License-Identifier: MIT
// The eighteen readings of the values panel, computed from the rule's state and the options.
#include "support/option_choice.h"
#include "support/test_window.h"

#include "app/options.h"
#include "readings/reading_texts.h"
#include "rule/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TChoice StartUp = {2, 2, TMode::Nearest, TAngleForm::Minutes};

struct TState {
  bool leftIndex;
  int strip;
  int cursor;
};

// The slots in order: A', B, C, D', A' * B, C * D', K', L', S', ST', T', K, CI, BI, L, S, ST, T.
using TTexts = std::array<const char*, ReadingCount>;

// The slots by their panel labels (a prime: under the strip's index).
constexpr int APrime = SlotOf("A' ="), B = SlotOf("B ="), C = SlotOf("C ="),
              DPrime = SlotOf("D' ="), AB = SlotOf("A' * B ="), CD = SlotOf("C * D' ="),
              KPrime = SlotOf("K' ="), LPrime = SlotOf("L' ="), SPrime = SlotOf("S' ="),
              K = SlotOf("K ="), CI = SlotOf("CI ="), BI = SlotOf("BI ="), L = SlotOf("L ="),
              S = SlotOf("S ="), T = SlotOf("T =");

constexpr int StripSlots[] = {B, C, AB, CD, CI, BI};
constexpr int AngleSlots[] = {SPrime, SlotOf("ST' ="), SlotOf("T' ="), S, SlotOf("ST ="), T};
constexpr bool IsAngleSlot(int slot) {
  for (int s : AngleSlots)
    if (s == slot) return true;
  return false;
}

const char* const NoNumber = "no number";

class ReadingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    // No panel: PlaceValuesPanel then only sets the window's height.
    window->ValuesShown = false;
  }
  void TearDown() override { ResetOptions(); }

  void Compute(const TState& state) {
    window->LeftIndexMode = state.leftIndex;
    window->StripOffset = state.strip;
    window->CursorOffset = state.cursor;
    window->ComputeReadings();
  }

  std::unique_ptr<TWndw> window = MakeRuleWindow();
};

// --- The readings of a few settings, every slot. ---

struct TReadingsCase {
  const char* name;
  TState state;
  TChoice choice;
  TTexts texts;
};

class ReadingsTable : public ReadingsTest, public ::testing::WithParamInterface<TReadingsCase> {};

TEST_P(ReadingsTable, FillsEverySlot) {
  const TReadingsCase& c = GetParam();
  Choose(c.choice);
  for (auto& slot : ReadingTexts) std::strcpy(slot, "stale");
  Compute(c.state);
  for (int slot = 0; slot < ReadingCount; ++slot)
    EXPECT_STREQ(ReadingTexts[slot], c.texts[slot]) << ReadingSlots[slot].Label;
}

// In the expected texts \260 is the degree sign, the byte B0.
const TReadingsCase ReadingsCases[] = {
    // One added pixel makes every value slightly more than 1, which rounds to 1.
    {"StartState",
     {true, 0, 0},
     StartUp,
     {"1", "1", "1", "1", "1", "1", "1", "0", "5\26044'", "0\26034'", "5\26043'", "1", "1", "1",
      "0", "5\26044'", "0\26034'", "5\26043'"}},
    // The stock group comes from P = C * D' = 3.02, not from D at the cursor (3.01).
    {"LeftIndex",
     {true, 295, 470},
     StartUp,
     {"4", "2.28", "1.51", "2", "9.12", "3.02", "8", "0.3", "11\26032'", "1\2609'", "11\26019'",
      "27.54", "0.66", "0.44", "0.48", "17\26035'", "1\26044'", "16\26048'"}},
    // The cursor left of the index: the stock group comes from D at the cursor, 1.27.
    {"LeftIndexCursorOffStrip",
     {true, 295, 100},
     StartUp,
     {"4", NoNumber, NoNumber, "2", NoNumber, NoNumber, "8", "0.3", "11\26032'", "1\2609'",
      "11\26019'", "2.05", NoNumber, NoNumber, "0.1", "7\26018'", "0\26044'", "7\26014'"}},
    // BI = 10 / 0.64 = 15.625 rounds down: its third digit comes out 4.
    {"RightIndex",
     {false, -689, 200},
     StartUp,
     {"4", "0.64", "0.8", "2", "2.56", "1.6", "8", "0.3", "11\26032'", "1\2609'", "11\26019'",
      "4.1", "12.5", "15.62", "0.2", "9\26013'", "0\26055'", "9\2605'"}},
    {"RightIndexCursorOffStrip",
     {false, -689, 470},
     StartUp,
     {"4", NoNumber, NoNumber, "2", NoNumber, NoNumber, "8", "0.3", "11\26032'", "1\2609'",
      "11\26019'", "27.27", NoNumber, NoNumber, "0.48", "17\26031'", "1\26043'", "16\26045'"}},
    // C = 10.02 lies above 10: the angles read 10.
    {"CursorAtRightEnd",
     {true, 0, 984},
     StartUp,
     {"1", "100.4", "10.02", "1", "100.4", "10.02", "1", "0", "5\26044'", "0\26034'", "5\26043'",
      "1006.01", "0.1", "0.01", "1", "90\2600'", "5\26044'", "45\2600'"}},
    // K' is D' * A' from the rounded square; CI and BI are 10 / C and 10 / B.
    {"RightIndexAtRightEnd",
     {false, 0, 0},
     StartUp,
     {"100.4", "0.01", "0.1", "10.02", "1", "1", "1006.01", "1", "90\2600'", "5\26044'", "45\2600'",
      "1", "100", "1000", "0", "5\26044'", "0\26034'", "5\26043'"}},
    // Settings of the rule (D', A', C, B) take the input decimals, results the output ones.
    {"OneInputFourOutputUp",
     {true, 295, 470},
     {1, 4, TMode::Up, TAngleForm::Minutes},
     {"4", "2.3", "1.5", "2", "9.2", "3", "8", "0.3011", "11\26032'", "1\2609'", "11\26019'", "27",
      "0.6667", "0.4348", "0.4772", "17\26027'", "1\26043'", "16\26042'"}},
    {"FourInputOneOutputDown",
     {true, 295, 470},
     {4, 1, TMode::Down, TAngleForm::Minutes},
     {"3.996", "2.2785", "1.5095", "1.999", "9.1", "3", "7.9", "0.3", "11\26030'", "1\2606'",
      "11\26018'", "27", "0.6", "0.4", "0.4", "17\26024'", "1\26042'", "16\26036'"}},
    {"Seconds",
     {true, 295, 470},
     {2, 2, TMode::Nearest, TAngleForm::Seconds},
     {"4", "2.28", "1.51", "2", "9.12", "3.02", "8", "0.3", "11\26032'23''", "1\2609'0''",
      "11\26018'36''", "27.54", "0.66", "0.44", "0.48", "17\26034'47''", "1\26043'47''",
      "16\26048'0''"}},
    {"DecimalDegrees",
     {true, 295, 470},
     {2, 2, TMode::Nearest, TAngleForm::DecimalDegrees},
     {"4", "2.28", "1.51", "2", "9.12", "3.02", "8", "0.3", "11.54", "1.15", "11.31", "27.54",
      "0.66", "0.44", "0.48", "17.58", "1.73", "16.8"}},
    // With one input decimal B = 0.01 rounds to 0: 10 / B has no value.
    {"RightIndexBRoundsToZero",
     {false, 0, 0},
     {1, 2, TMode::Nearest, TAngleForm::Minutes},
     {"100", "0", "0.1", "10", "0", "1", "1000", "1", "90\2600'", "5\26044'", "45\2600'", "1",
      "100", NoNumber, "0", "5\26044'", "0\26034'", "5\26043'"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingsTable, ::testing::ValuesIn(ReadingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cursor exactly on the active index counts as on the strip, one pixel beyond does not.
TEST_F(ReadingsTest, CursorOnTheIndexIsOnTheStrip) {
  const struct {
    TState state;
    bool onStrip;
  } cases[] = {
      {{true, 5, 5}, true},
      {{true, 5, 4}, false},
      {{false, -5, 979}, true},
      {{false, -5, 980}, false},
  };
  for (const auto& c : cases) {
    Compute(c.state);
    for (int slot : StripSlots)
      EXPECT_EQ(std::strcmp(ReadingTexts[slot], NoNumber) != 0, c.onStrip)
          << ReadingSlots[slot].Label << " s=" << c.state.strip << " c=" << c.state.cursor;
  }
}

TEST_F(ReadingsTest, EndsByPlacingThePanel) {
  window->Attr.H = 0;
  Compute({true, 295, 470});
  EXPECT_EQ(window->Attr.H, RuleLayout::WindowHeight(true, false)); // scales S, ST, T, no values
}

// --- What a slot may hold, in every reachable state. ---

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// A count of one or two digits (degrees, minutes, seconds) ending at *p; advances p.
bool ReadCount(const char*& p, int limit) {
  int value = 0, digits = 0;
  for (; IsDigit(*p) && digits < 3; ++p, ++digits) value = value * 10 + (*p - '0');
  return digits >= 1 && digits <= 2 && value <= limit;
}

// A number as gcvt writes it with 8 significant digits: an optional sign, digits, an optional
// fraction without trailing zeros, and for very large or small numbers an exponent.
bool IsNumberText(const char* text) {
  const char* p = text;
  if (*p == '-') ++p;
  const char* digits = p;
  while (IsDigit(*p)) ++p;
  if (p == digits) return false;
  if (*p == '.') {
    const char* fraction = ++p;
    while (IsDigit(*p)) ++p;
    if (p == fraction || p[-1] == '0') return false;
  }
  if (*p == 'e') {
    ++p;
    if (*p != '+' && *p != '-') return false;
    ++p;
    if (!IsDigit(p[0]) || !IsDigit(p[1])) return false;
    p += 2;
  }
  return *p == '\0';
}

bool IsAngleText(const char* text, TAngleForm form) {
  if (form == TAngleForm::DecimalDegrees) {
    return IsNumberText(text) && std::strchr(text, 'e') == nullptr && text[0] != '-' &&
           std::atof(text) <= 90;
  }
  const char* p = text;
  if (!ReadCount(p, 90) || *p++ != '\xB0' || !ReadCount(p, 60) || *p++ != '\'') return false;
  if (form == TAngleForm::Seconds && (!ReadCount(p, 59) || *p++ != '\'' || *p++ != '\''))
    return false;
  return *p == '\0';
}

// Every slot holds at most ten characters: "no number", a number, or an angle in the chosen
// form; the strip slots are "no number" exactly when the cursor is off the strip.
::testing::AssertionResult HoldsReadings(const TWndw& window, TAngleForm form) {
  const long long strip = window.StripOffset;
  const bool onStrip = window.LeftIndexMode ? window.CursorOffset >= strip
                                            : window.CursorOffset <= strip + window.ScaleLength;
  for (int slot = 0; slot < ReadingCount; ++slot) {
    const char* text = ReadingTexts[slot];
    const bool noNumber = std::strcmp(text, NoNumber) == 0;
    const bool valid =
        std::strlen(text) <= 10 &&
        (noNumber || (IsAngleSlot(slot) ? IsAngleText(text, form) : IsNumberText(text)));
    bool stripSlot = false;
    for (int s : StripSlots) stripSlot = stripSlot || s == slot;
    if (!valid || (stripSlot && !onStrip && !noNumber))
      return ::testing::AssertionFailure()
             << ReadingSlots[slot].Label << " \"" << text << "\" at s=" << window.StripOffset
             << " c=" << window.CursorOffset << (window.LeftIndexMode ? " left" : " right")
             << " L=" << window.ScaleLength;
  }
  return ::testing::AssertionSuccess();
}

// Every strip and cursor offset at 1024 pixels with the start-up options, both index modes:
// clicks reach strip offsets -984 to 984, single-pixel steps one pixel further. The offsets
// are split into blocks, one test each, so that the blocks can run side by side.
struct TBlock {
  bool leftIndex;
  int firstStrip;
  int lastStrip;
};

std::vector<TBlock> StartUpBlocks() {
  constexpr int length = 984, size = 99;
  std::vector<TBlock> blocks;
  for (bool left : {true, false})
    for (int first = -length - 1; first <= length + 1; first += size)
      blocks.push_back({left, first, std::min(first + size - 1, length + 1)});
  return blocks;
}

class EveryStateAtStartUp : public ReadingsTest, public ::testing::WithParamInterface<TBlock> {};

TEST_P(EveryStateAtStartUp, HoldsReadings) {
  const TBlock& block = GetParam();
  ASSERT_EQ(window->ScaleLength, 984);
  int failures = 0;
  for (int strip = block.firstStrip; strip <= block.lastStrip; ++strip) {
    for (int cursor = 0; cursor <= window->ScaleLength; ++cursor) {
      Compute({block.leftIndex, strip, cursor});
      const auto result = HoldsReadings(*window, StartUp.form);
      if (!result && ++failures <= 10) ADD_FAILURE() << result.message();
    }
  }
  EXPECT_EQ(failures, 0);
}

std::string Signed(int v) {
  return (v < 0 ? "m" : "") + std::to_string(v < 0 ? -v : v);
}

INSTANTIATE_TEST_SUITE_P(Blocks, EveryStateAtStartUp, ::testing::ValuesIn(StartUpBlocks()),
                         [](const auto& info) {
                           const TBlock& b = info.param;
                           return std::string(b.leftIndex ? "LeftIndex" : "RightIndex") +
                                  "_Strip_" + Signed(b.firstStrip) + "_to_" + Signed(b.lastStrip);
                         });

// --- Readings that cannot be computed, or whose text would not fit. ---

struct TWorstCase {
  const char* name;
  int screenWidth;
  TChoice choice;
  TState state;
  std::vector<std::pair<int, const char*>> texts; // the slots that show the case
};

class WorstCases : public ReadingsTest, public ::testing::WithParamInterface<TWorstCase> {};

TEST_P(WorstCases, ShowNoNumber) {
  const TWorstCase& c = GetParam();
  SetScreenWidth(*window, c.screenWidth);
  Choose(c.choice);
  Compute(c.state);
  EXPECT_TRUE(HoldsReadings(*window, c.choice.form));
  for (const auto& [slot, text] : c.texts)
    EXPECT_STREQ(ReadingTexts[slot], text) << ReadingSlots[slot].Label;
}

constexpr TChoice OneDecimalDown = {1, 2, TMode::Down, TAngleForm::Minutes};
constexpr int Largest = std::numeric_limits<int32>::max();
constexpr int Smallest = std::numeric_limits<int32>::min();

const TWorstCase WorstCaseList[] = {
    // Within reach: with one input decimal B = ri(0.2 x 0.2) rounds to 0, 10 / B has no value.
    {"BRoundsToZero",
     640,
     {1, 2, TMode::Nearest, TAngleForm::Minutes},
     {false, -237, 0},
     {{C, "0.2"}, {B, "0"}, {AB, "0"}, {CI, "50"}, {BI, NoNumber}}},
    // One single-pixel step right of the double-click range: C still reads 0.1.
    {"OneStepBeyondDoubleClick",
     1024,
     OneDecimalDown,
     {false, 1, 0},
     {{C, "0.1"}, {B, "0"}, {CI, "100"}, {BI, NoNumber}}},
    // Two steps: C rounds to 0, so do C * D' and the stock group's values; log 0 has none.
    {"CRoundsToZero",
     1024,
     OneDecimalDown,
     {false, 2, 0},
     {{C, "0"},
      {CI, NoNumber},
      {BI, NoNumber},
      {CD, "0"},
      {K, "0"},
      {L, NoNumber},
      {S, "0\2600'"}}},
    {"DIndexRoundsToZero",
     640,
     OneDecimalDown,
     {true, -601, 0},
     {{DPrime, "0"}, {LPrime, NoNumber}, {SPrime, "0\2600'"}, {C, "10"}, {CD, "0"}, {L, NoNumber}}},
    // The cube needs more integer digits than the 8 significant ones: exponent form.
    {"CubeOfEightDigits", 640, StartUp, {true, 1598, 0}, {{KPrime, "98854654"}}},
    {"CubeTooLong", 640, StartUp, {true, 1599, 0}, {{DPrime, "464.16"}, {KPrime, NoNumber}}},
    // An exponent form that fits the slot is the number's text and stays.
    {"CubeInShortExponentForm",
     640,
     {2, 1, TMode::Nearest, TAngleForm::Minutes},
     {true, 1633, 0},
     {{KPrime, "1.4791e+08"}}},
    // Beyond a 32-bit integer part the rounding has no digits for it.
    {"CubeBeyondTheDigits",
     640,
     StartUp,
     {true, 1866, 0},
     {{DPrime, "1293.2"}, {KPrime, NoNumber}}},
    {"SquareTooLong", 640, StartUp, {true, 2400, 0}, {{DPrime, "10038.45"}, {APrime, NoNumber}}},
    {"SquareBeyondTheDigits",
     640,
     StartUp,
     {true, 2799, 0},
     {{DPrime, "46415.89"}, {APrime, NoNumber}, {LPrime, "4.67"}}},
    {"StripSquareTooLong",
     640,
     StartUp,
     {true, -1800, 600},
     {{C, "10038.45"}, {B, NoNumber}, {BI, "0"}, {L, NoNumber}}},
    {"RightIndexCubeTooLong",
     640,
     StartUp,
     {false, 999, 0},
     {{KPrime, NoNumber}, {C, "0"}, {CI, NoNumber}}},
    {"FourDecimalsUpSeconds",
     7680,
     {4, 4, TMode::Up, TAngleForm::Seconds},
     {true, 20376, 0},
     {{DPrime, "464.6721"}, {KPrime, NoNumber}, {SPrime, "90\2600'0''"}}},
    // The ends of the offsets' range: nothing overflows, every value past the digits is
    // "no number", and so is every value computed from it.
    {"LargestStripOffset",
     1024,
     StartUp,
     {true, Largest, 0},
     {{DPrime, NoNumber}, {LPrime, NoNumber}, {SPrime, NoNumber}, {K, "1"}, {S, "5\26044'"}}},
    {"SmallestStripOffset",
     1024,
     StartUp,
     {true, Smallest, 984},
     {{DPrime, "0"}, {C, NoNumber}, {CD, NoNumber}, {K, NoNumber}, {S, NoNumber}}},
    {"LargestStripOffsetRightIndex",
     1024,
     StartUp,
     {false, Largest, 984},
     {{DPrime, NoNumber}, {C, "0"}, {CD, NoNumber}, {T, NoNumber}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WorstCases, ::testing::ValuesIn(WorstCaseList),
                         [](const auto& info) { return std::string(info.param.name); });

// Every choice of decimals and rounding, and each angle form, at the smallest and largest
// screens, with the strip far beyond its reach in both directions.
TEST_F(ReadingsTest, FarStripOffsetsHoldReadings) {
  std::vector<TChoice> choices;
  for (int in = 1; in <= 4; ++in)
    for (int out = 1; out <= 4; ++out)
      for (TMode mode : {TMode::Nearest, TMode::Up, TMode::Down})
        choices.push_back({in, out, mode, TAngleForm::Minutes});
  choices.push_back({4, 4, TMode::Up, TAngleForm::Seconds});
  choices.push_back({4, 4, TMode::Up, TAngleForm::DecimalDegrees});

  int failures = 0;
  for (int width : {640, 7680}) {
    SetScreenWidth(*window, width);
    const int length = window->ScaleLength;
    for (const TChoice& choice : choices) {
      Choose(choice);
      for (bool left : {true, false}) {
        for (int step = -200; step <= 200; ++step) {
          for (int cursor : {0, length / 2, length}) {
            Compute({left, step * length / 20, cursor});
            const auto result = HoldsReadings(*window, choice.form);
            if (!result && ++failures <= 10) ADD_FAILURE() << result.message();
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// Every screen width, at the ends of the strip's and the cursor's reach, with the choices
// that give the longest texts and the most values rounded to 0.
TEST_F(ReadingsTest, EveryScreenWidthHoldsReadings) {
  const TChoice choices[] = {{4, 4, TMode::Up, TAngleForm::Seconds},
                             {1, 1, TMode::Down, TAngleForm::Minutes}};
  int failures = 0;
  for (int width = 640; width <= 7680; ++width) {
    SetScreenWidth(*window, width);
    const int length = window->ScaleLength;
    for (const TChoice& choice : choices) {
      Choose(choice);
      const TState states[] = {{true, 0, 0},          {true, 0, length},
                               {true, length + 1, 0}, {true, length + 1, length},
                               {false, -length, 0},   {false, -length, length},
                               {false, 1, 0},         {false, 1, length}};
      for (const TState& state : states) {
        Compute(state);
        const auto result = HoldsReadings(*window, choice.form);
        if (!result && ++failures <= 10) ADD_FAILURE() << result.message();
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

} // namespace
