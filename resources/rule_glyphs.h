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
  uint8 Height;               // the font's cell height, in logical pixels
  uint8 Width;                // its average character width
  std::uint16_t RatioPercent; // the device pixel ratio the mask is drawn for, in percent
  uint8 Byte;                 // the character, Windows-1252
  uint8 Advance;              // logical pixels the pen moves
  uint8 MaskWidth;            // device pixels
  uint8 MaskHeight;           // device pixels
  const char* Mask;           // coverage, row after row, in runs (resources/glyph_masks.h)
};

// The device pixel ratios baked, in percent, ascending: those that desktops set (1.25 to 3.5 in
// quarters and halves), that most phones have (2, 2.75, 3, 3.5, 4) and that a browser's zoom
// gives at ratio 1 (1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4). Between two of them the lower one's
// glyphs are drawn.
constexpr int RuleGlyphRatioPercents[] = {100, 110, 125, 150, 175, 200,
                                          225, 250, 275, 300, 350, 400};

extern const TBakedGlyph RuleGlyphs[];
extern const int RuleGlyphCount;
