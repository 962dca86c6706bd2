// SPDX-License-Identifier: MIT
// Every character the rule draws lies whole inside its text cell: drawn on a scratch area
// wider and taller than the cell, it leaves no ink outside the cell's columns and rows.
#include "platform/qt/font_engine.h"
#include "platform/types.h"
#include "rule/labels.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

using enum TLabelGroup;

constexpr int Margin = 4;

// The characters (blanks aside) of entries first ... last of a group of the labels table.
std::set<uint8> Characters(const TLabels& labels, TLabelGroup group, int count) {
  std::set<uint8> characters;
  for (int i = 0; i < count; ++i)
    for (const char* c = labels.Text(group, i); *c; ++c)
      if (*c != ' ') characters.insert(uint8(*c));
  return characters;
}

// The glyph as rows of characters: '#' ink, '.' none, the cell framed by the margin.
std::string Picture(const TGlyph& glyph, int cellWidth, int cellHeight) {
  std::ostringstream out;
  for (int y = 0; y < glyph.Height; ++y) {
    for (int x = 0; x < glyph.Width; ++x) {
      const bool inside =
          x >= Margin && x < Margin + cellWidth && y >= Margin && y < Margin + cellHeight;
      const bool ink = glyph.Mask[std::size_t(y * glyph.Width + x)] != 0;
      out << (ink ? (inside ? '#' : '!') : (inside ? '.' : ' '));
    }
    out << '\n';
  }
  return out.str();
}

// How many pixels of ink lie outside the cell.
int InkOutside(const TGlyph& glyph, int cellWidth, int cellHeight) {
  int outside = 0;
  for (int y = 0; y < glyph.Height; ++y)
    for (int x = 0; x < glyph.Width; ++x) {
      const bool inside =
          x >= Margin && x < Margin + cellWidth && y >= Margin && y < Margin + cellHeight;
      if (!inside && glyph.Mask[std::size_t(y * glyph.Width + x)] != 0) ++outside;
    }
  return outside;
}

struct TFontCase {
  const char* Name;
  int Height;
  int Width;
  std::set<TLabelGroup> Groups; // of the labels table drawn in this font
};

const std::set<TLabelGroup> TickLabelGroups = {Decimals, Digits,  Numbers,
                                               Minutes,  Degrees, HalfDegrees};

class GlyphCellTest : public ::testing::TestWithParam<TFontCase> {};

TEST_P(GlyphCellTest, EveryCharacterLiesWholeInItsCell) {
  const TFontCase& font = GetParam();
  TLabels labels;
  labels.Fill();
  const int counts[] = {0, 11, 14, 28, 2, 5, 2, 11, 1};
  std::set<uint8> characters;
  for (TLabelGroup group : font.Groups)
    characters.merge(Characters(labels, group, counts[int(group)]));
  ASSERT_FALSE(characters.empty());
  for (uint8 c : characters) {
    const TGlyph glyph =
        DrawGlyphWithMargin(font.Height, font.Width, FW_NORMAL, false, nullptr, c, Margin);
    EXPECT_EQ(InkOutside(glyph, font.Width, font.Height), 0)
        << "character 0x" << std::hex << int(c) << std::dec << " in the " << font.Height << " x "
        << font.Width << " cell ('!' is ink outside it):\n"
        << Picture(glyph, font.Width, font.Height);
    int ink = 0;
    for (uint8 coverage : glyph.Mask) ink += coverage != 0;
    EXPECT_GT(ink, 0) << "character 0x" << std::hex << int(c) << " is drawn";
  }
}

// The scale names in their 12 x 6 cells; the tick labels, every label group in both label
// fonts (12 x 4 and 10 x 4).
INSTANTIATE_TEST_SUITE_P(Fonts, GlyphCellTest,
                         ::testing::Values(TFontCase{"ScaleNames_12x6", 12, 6, {ScaleNames}},
                                           TFontCase{"TickLabels_12x4", 12, 4, TickLabelGroups},
                                           TFontCase{"TickLabels_10x4", 10, 4, TickLabelGroups}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
