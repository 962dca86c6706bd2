// SPDX-License-Identifier: MIT
// The font engine of the page: the rule's glyph cells come from the table the desktop font
// engine baked (resources/rule_glyphs.cpp), so that the rule's text is the desktop's, pixel
// for pixel. A cell or character the table lacks is drawn blank.
#include "platform/font_face.h"
#include "resources/rule_glyphs.h"

#include <cmath>

namespace {

int HexDigit(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

int DeviceLength(int logical, double ratio) {
  return int(std::ceil(double(logical) * ratio - 1e-9));
}

TGlyph BakedOrBlank(int height, int width, int percent, uint8 byte) {
  for (int i = 0; i < RuleGlyphCount; ++i) {
    const TBakedGlyph& g = RuleGlyphs[i];
    if (g.Height != height || g.Width != width || g.RatioPercent != percent || g.Byte != byte)
      continue;
    TGlyph glyph{g.Advance, g.MaskWidth, g.MaskHeight, {}};
    glyph.Mask.resize(std::size_t(g.MaskWidth) * std::size_t(g.MaskHeight));
    for (std::size_t k = 0; k < glyph.Mask.size(); ++k)
      glyph.Mask[k] = uint8(HexDigit(g.Mask[2 * k]) * 16 + HexDigit(g.Mask[2 * k + 1]));
    return glyph;
  }
  const double ratio = percent / 100.0;
  TGlyph blank{width, DeviceLength(width, ratio), DeviceLength(height, ratio), {}};
  blank.Mask.assign(std::size_t(blank.Width) * std::size_t(blank.Height), 0);
  return blank;
}

} // namespace

std::shared_ptr<TFontFace> BuildFontFace(int height, int width, int, bool, const char*,
                                         double ratio) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = std::max(height, 1);
  face->AverageWidth = std::max(width, 1);
  face->Family = "baked";
  face->PixelSize = face->CellHeight;
  const int percent = int(std::lround(ratio * 100));
  face->DrawGlyph = [height = face->CellHeight, width = face->AverageWidth, percent](uint8 byte) {
    return BakedOrBlank(height, width, percent, byte);
  };
  return face;
}
