// SPDX-License-Identifier: MIT
// The core's font engine: the faces of the fonts the glyph table holds come from the table, the
// others from the toolkit's font engine. The table serves a ratio only when it is one of the
// table's to the thousandth, where it holds just what the toolkit draws: a desktop's 4/3 is
// drawn by the toolkit (the page takes the browser's ratio to a thousandth, and its 4/3 is the
// table's 1.333). A character the table lacks is drawn by the toolkit too; without one, it is
// blank. Without a toolkit's engine (the page), a font at a ratio between two that the table
// holds has the lower one's glyphs in the cells of the ratio asked for, each at its cell's device
// origin: nothing is resampled.
#include "platform/baked_glyphs.h"
#include "platform/constants.h"
#include "platform/font_face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vx {

namespace {

// The device pixels a logical length covers at the ratio where it covers most.
int DeviceLength(int logical, double ratio) {
  return int(std::ceil(double(logical) * ratio - 1e-9));
}

// The ratio in whole thousandths, or 0 when it is none.
int WholePermille(double ratio) {
  const double permille = ratio * 1000;
  const long whole = std::lround(permille);
  return std::abs(permille - double(whole)) < 1e-6 ? int(whole) : 0;
}

TGlyph BlankGlyph(int height, int width, double ratio) {
  TGlyph blank{width, DeviceLength(width, ratio), DeviceLength(height, ratio), {}};
  blank.Mask.assign(std::size_t(blank.Width) * std::size_t(blank.Height), 0);
  return blank;
}

std::shared_ptr<TFontFace> BakedFace(int height, int width, int permille, double ratio) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = height;
  face->AverageWidth = width;
  face->Family = "baked";
  face->PixelSize = height;
  // The toolkit's face is made only if a character is asked for that the table lacks.
  face->DrawGlyph = [height, width, permille, ratio,
                     drawn = std::shared_ptr<TFontFace>()](uint8 byte) mutable {
    TGlyph glyph;
    if (FindBakedGlyph(height, width, permille, byte, glyph)) return glyph;
    if (LeavesNoInk(byte)) return BlankGlyph(height, width, ratio);
    if (!drawn) drawn = BuildToolkitFontFace(height, width, FW_NORMAL, false, nullptr, ratio);
    return drawn ? drawn->Glyph(byte) : BlankGlyph(height, width, ratio);
  };
  return face;
}

// The ratio the table holds the font at that is nearest the ratio at or below it, in
// thousandths; 0 when it holds none there.
int HeldPermilleAtOrBelow(int height, int width, double ratio) {
  int held = 0;
  for (int permille : BakedRatioPermilles())
    if (permille <= ratio * 1000 + 1e-6 && HoldsBakedFont(height, width, permille)) held = permille;
  return held;
}

} // namespace

std::shared_ptr<TFontFace> BuildFontFace(int height, int width, int weight, bool italic,
                                         const char* faceName, double ratio) {
  height = std::max(height, 1);
  width = std::max(width, 1);
  const bool plain = weight == FW_NORMAL && !italic && !(faceName && *faceName);
  const int permille = WholePermille(ratio);
  if (plain && permille && HoldsBakedFont(height, width, permille))
    return BakedFace(height, width, permille, ratio);
  if (auto face = BuildToolkitFontFace(height, width, weight, italic, faceName, ratio)) return face;
  if (const int lower = plain ? HeldPermilleAtOrBelow(height, width, ratio) : 0)
    return BakedFace(height, width, lower, ratio);
  auto blank = std::make_shared<TFontFace>();
  blank->CellHeight = height;
  blank->AverageWidth = width;
  blank->Family = "none";
  blank->PixelSize = height;
  blank->DrawGlyph = [height, width, ratio](uint8) { return BlankGlyph(height, width, ratio); };
  return blank;
}

} // namespace vx
