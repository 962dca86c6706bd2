// SPDX-License-Identifier: MIT
// Every character the rule draws lies whole inside its text cell, at every device pixel ratio
// from 1 to 3 in steps of 0.05: drawn on a scratch area larger than the cell, it leaves no ink
// outside the device pixels its cell covers wherever the cell stands (a cell of w logical
// pixels covers fewer device columns at some places than at others, and a text is cut to the
// columns it covers there), and the cell holds that very drawing.
#include "platform/constants.h"
#include "platform/font_face.h"
#include "platform/qt/font_engine.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "rule/labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>

using namespace vx;

namespace {

using enum TLabelGroup;

// Wide enough around the cell, at ratio 3 too, to show any ink a character spills.
constexpr int Margin = 12;

// The characters (blanks aside) of a group of the labels table.
std::set<uint8> Characters(const TLabels& labels, TLabelGroup group, int count) {
  std::set<uint8> characters;
  for (int i = 0; i < count; ++i)
    for (const char* c = labels.Text(group, i); *c; ++c)
      if (*c != ' ') characters.insert(uint8(*c));
  return characters;
}

// The device pixels a logical length covers where it covers fewest, over the places a text can
// start (the surface's mapping repeats within 20 logical pixels at these ratios).
int NarrowestDeviceLength(int logical, double ratio) {
  const TSurface surface(1, 1, 0xFFFFFFFFu, ratio);
  int narrowest = INT_MAX;
  for (int at = 0; at < 40; ++at)
    narrowest = std::min(narrowest, surface.ToDevice(at + logical) - surface.ToDevice(at));
  return narrowest;
}

// A cell of device pixels inside the scratch area.
struct TCellBox {
  int Width, Height;
  bool Holds(int x, int y) const {
    return x >= Margin && x < Margin + Width && y >= Margin && y < Margin + Height;
  }
};

// The glyph as rows of characters: '#' ink, '.' none, '!' ink outside the cell.
std::string Picture(const TGlyph& glyph, const TCellBox& cell) {
  std::ostringstream out;
  for (int y = 0; y < glyph.Height; ++y) {
    for (int x = 0; x < glyph.Width; ++x) {
      const bool inside = cell.Holds(x, y);
      const bool ink = glyph.Mask[std::size_t(y * glyph.Width + x)] != 0;
      out << (ink ? (inside ? '#' : '!') : (inside ? '.' : ' '));
    }
    out << '\n';
  }
  return out.str();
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

TEST_P(GlyphCellTest, EveryCharacterLiesWholeInItsCellAtEveryRatio) {
  const TFontCase& font = GetParam();
  TLabels labels;
  labels.Fill();
  const int counts[] = {0, 11, 14, 28, 2, 5, 2, 11, 1};
  std::set<uint8> characters;
  for (TLabelGroup group : font.Groups)
    characters.merge(Characters(labels, group, counts[int(group)]));
  ASSERT_FALSE(characters.empty());
  for (int percent = 100; percent <= 300; percent += 5) {
    const double ratio = percent / 100.0;
    const TCellBox narrowest{NarrowestDeviceLength(font.Width, ratio),
                             NarrowestDeviceLength(font.Height, ratio)};
    const auto face =
        BuildToolkitFontFace(font.Height, font.Width, FW_NORMAL, false, nullptr, ratio);
    for (uint8 c : characters) {
      const TGlyph& cell = face->Glyph(c);
      const TGlyph scratch =
          DrawGlyphWithMargin(font.Height, font.Width, FW_NORMAL, false, nullptr, c, Margin, ratio);
      ASSERT_EQ(scratch.Width, cell.Width + 2 * Margin);
      ASSERT_EQ(scratch.Height, cell.Height + 2 * Margin);
      int outside = 0, differing = 0, ink = 0;
      for (int y = 0; y < scratch.Height; ++y)
        for (int x = 0; x < scratch.Width; ++x) {
          const uint8 coverage = scratch.Mask[std::size_t(y * scratch.Width + x)];
          ink += coverage != 0;
          outside += coverage != 0 && !narrowest.Holds(x, y);
          const int cx = x - Margin, cy = y - Margin;
          if (cx >= 0 && cy >= 0 && cx < cell.Width && cy < cell.Height)
            differing += coverage != cell.Mask[std::size_t(cy * cell.Width + cx)];
        }
      const std::string where = "character 0x" +
                                (std::ostringstream() << std::hex << int(c)).str() + " at ratio " +
                                std::to_string(percent) + "%";
      EXPECT_EQ(outside, 0) << where << ", in its " << narrowest.Width << " x " << narrowest.Height
                            << " device cell ('!' is ink outside it):\n"
                            << Picture(scratch, narrowest);
      EXPECT_EQ(differing, 0) << where << ": the cell holds another drawing";
      EXPECT_GT(ink, 0) << where << " is drawn";
    }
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
