// SPDX-License-Identifier: MIT
// Reads the baked glyph table (resources/rule_glyphs.cpp), whose masks are hex coverage.
#include "platform/baked_glyphs.h"

#include "resources/rule_glyphs.h"

namespace {

int HexDigit(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

bool IsOfFont(const TBakedGlyph& g, int height, int width, int ratioPercent) {
  return g.Height == height && g.Width == width && g.RatioPercent == ratioPercent;
}

} // namespace

std::span<const int> BakedRatioPercents() {
  return RuleGlyphRatioPercents;
}

bool HoldsBakedFont(int height, int width, int ratioPercent) {
  for (int i = 0; i < RuleGlyphCount; ++i)
    if (IsOfFont(RuleGlyphs[i], height, width, ratioPercent)) return true;
  return false;
}

bool FindBakedGlyph(int height, int width, int ratioPercent, uint8 byte, TGlyph& glyph) {
  for (int i = 0; i < RuleGlyphCount; ++i) {
    const TBakedGlyph& g = RuleGlyphs[i];
    if (g.Byte != byte || !IsOfFont(g, height, width, ratioPercent)) continue;
    glyph = TGlyph{g.Advance, g.MaskWidth, g.MaskHeight, {}};
    glyph.Mask.resize(std::size_t(g.MaskWidth) * std::size_t(g.MaskHeight));
    for (std::size_t k = 0; k < glyph.Mask.size(); ++k)
      glyph.Mask[k] = uint8(HexDigit(g.Mask[2 * k]) * 16 + HexDigit(g.Mask[2 * k + 1]));
    return true;
  }
  return false;
}
