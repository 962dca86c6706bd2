// SPDX-License-Identifier: MIT
// Reads the baked glyph table (resources/rule_glyphs.cpp), whose masks are coded in runs
// (resources/glyph_masks.h).
#include "platform/baked_glyphs.h"

#include "resources/glyph_masks.h"
#include "resources/rule_glyphs.h"

using namespace vx;

namespace {

// All three numbers must match exactly; a height one pixel off counts as another font, with no
// nearest match.
bool IsOfFont(const TBakedGlyph& g, int height, int width, int ratioPermille) {
  return g.Height == height && g.Width == width && g.RatioPermille == ratioPermille;
}

} // namespace

std::span<const int> BakedRatioPermilles() {
  return RuleGlyphRatioPermilles;
}

// Stops at the first glyph of the font, so true does not promise that every byte has a glyph;
// FindBakedGlyph can still fail.
bool HoldsBakedFont(int height, int width, int ratioPermille) {
  for (int i = 0; i < RuleGlyphCount; ++i)
    if (IsOfFont(RuleGlyphs[i], height, width, ratioPermille)) return true;
  return false;
}

// Linear search in which the first match wins; glyph is written only on success and keeps its old
// contents when false is returned.
bool FindBakedGlyph(int height, int width, int ratioPermille, uint8 byte, TGlyph& glyph) {
  for (int i = 0; i < RuleGlyphCount; ++i) {
    const TBakedGlyph& g = RuleGlyphs[i];
    if (g.Byte != byte || !IsOfFont(g, height, width, ratioPermille)) continue;
    // Both factors are widened before multiplying, so the product is formed in size_t: a 5 by 9
    // mask passes 45.
    glyph = TGlyph{g.Advance, g.MaskWidth, g.MaskHeight,
                   DecodeGlyphMask(g.Mask, std::size_t(g.MaskWidth) * std::size_t(g.MaskHeight))};
    return true;
  }
  return false;
}
