// SPDX-License-Identifier: MIT
// The core's font engine: the faces of the fonts the glyph table holds come from the table, the
// others from the toolkit's font engine. A character the table lacks is drawn by the toolkit
// too; without one, it is blank. Without a toolkit's engine (the page), a font at a ratio
// between two that the table holds has the lower one's glyphs in the cells of the ratio asked
// for, each at its cell's device origin: nothing is resampled.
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

// The ratio in whole percent, or 0 when it is none.
int WholePercent(double ratio) {
  const double percent = ratio * 100;
  const long whole = std::lround(percent);
  return std::abs(percent - double(whole)) < 1e-6 ? int(whole) : 0;
}

TGlyph BlankGlyph(int height, int width, double ratio) {
  TGlyph blank{width, DeviceLength(width, ratio), DeviceLength(height, ratio), {}};
  blank.Mask.assign(std::size_t(blank.Width) * std::size_t(blank.Height), 0);
  return blank;
}

std::shared_ptr<TFontFace> BakedFace(int height, int width, int percent, double ratio) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = height;
  face->AverageWidth = width;
  face->Family = "baked";
  face->PixelSize = height;
  // The toolkit's face is made only if a character is asked for that the table lacks.
  face->DrawGlyph = [height, width, percent, ratio,
                     drawn = std::shared_ptr<TFontFace>()](uint8 byte) mutable {
    TGlyph glyph;
    if (FindBakedGlyph(height, width, percent, byte, glyph)) return glyph;
    if (LeavesNoInk(byte)) return BlankGlyph(height, width, ratio);
    if (!drawn) drawn = BuildToolkitFontFace(height, width, FW_NORMAL, false, nullptr, ratio);
    return drawn ? drawn->Glyph(byte) : BlankGlyph(height, width, ratio);
  };
  return face;
}

// The ratio the table holds the font at that is nearest the ratio at or below it, in percent;
// 0 when it holds none there.
int HeldPercentAtOrBelow(int height, int width, double ratio) {
  int held = 0;
  for (int percent : BakedRatioPercents())
    if (percent <= ratio * 100 + 1e-6 && HoldsBakedFont(height, width, percent)) held = percent;
  return held;
}

} // namespace

std::shared_ptr<TFontFace> BuildFontFace(int height, int width, int weight, bool italic,
                                         const char* faceName, double ratio) {
  height = std::max(height, 1);
  width = std::max(width, 1);
  const bool plain = weight == FW_NORMAL && !italic && !(faceName && *faceName);
  const int percent = WholePercent(ratio);
  if (plain && percent && HoldsBakedFont(height, width, percent))
    return BakedFace(height, width, percent, ratio);
  if (auto face = BuildToolkitFontFace(height, width, weight, italic, faceName, ratio)) return face;
  if (const int lower = plain ? HeldPercentAtOrBelow(height, width, ratio) : 0)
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
