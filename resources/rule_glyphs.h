// SPDX-License-Identifier: MIT
// The glyph cells of the rule's text baked by the desktop font engine (tools/bake_glyphs.cpp):
// for each font of the rule (normal weight, upright, the default face) and device pixel
// ratio, every character the labels table and the scale names use. Written by the baker and
// read by resources/baked_glyphs.cpp alone: the program asks platform/baked_glyphs.h.
#pragma once

#include "platform/types.h"

#include <cstdint>

using namespace vx;

struct TBakedGlyph {
  uint8 Height;                // the font's cell height, in logical pixels
  uint8 Width;                 // its average character width
  std::uint16_t RatioPermille; // the device pixel ratio the mask is drawn for, in thousandths
  uint8 Byte;                  // the character, Windows-1252
  uint8 Advance;               // logical pixels the pen moves
  uint8 MaskWidth;             // device pixels
  uint8 MaskHeight;            // device pixels
  const char* Mask;            // coverage, row after row, in runs (resources/glyph_masks.h)
};

// The device pixel ratios baked, in thousandths, ascending: those that desktops set (1.25 to 3.5
// in quarters and halves), that most phones have (2, 2.625, 2.75, 3, 3.5, 4), that a browser's
// zoom gives at ratio 1 (Chromium's 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4; Firefox's 1.2 and 1.333)
// and at ratio 2 (2.2 at 110 %, 1.333 at 67 %). Between two of them the lower one's glyphs are
// drawn.
constexpr int RuleGlyphRatioPermilles[] = {1000, 1100, 1200, 1250, 1333, 1500, 1750, 2000,
                                           2200, 2250, 2500, 2625, 2750, 3000, 3500, 4000};

extern const TBakedGlyph RuleGlyphs[];
extern const int RuleGlyphCount;
