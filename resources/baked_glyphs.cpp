// SPDX-License-Identifier: MIT
// Reads the baked glyph table (resources/rule_glyphs.cpp), whose masks are coded in runs
// (resources/glyph_masks.h).
#include "platform/baked_glyphs.h"

#include "resources/glyph_masks.h"
#include "resources/rule_glyphs.h"

using namespace vx;

namespace {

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
    glyph = TGlyph{g.Advance, g.MaskWidth, g.MaskHeight,
                   DecodeGlyphMask(g.Mask, std::size_t(g.MaskWidth) * std::size_t(g.MaskHeight))};
    return true;
  }
  return false;
}
