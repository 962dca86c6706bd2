// SPDX-License-Identifier: MIT
// The glyph cells of the rule's text baked by the desktop font engine (tools/bake_glyphs.cpp):
// for each font of the rule (normal weight, upright, the default face) and device pixel
// ratio, every character the labels table and the scale names use. Written by the baker and
// read by resources/baked_glyphs.cpp alone: the program asks platform/baked_glyphs.h.
#pragma once

#include "platform/types.h"

struct TBakedGlyph {
  int Height;       // the font's cell height, in logical pixels
  int Width;        // its average character width
  int RatioPercent; // the device pixel ratio the mask is drawn for, in percent
  uint8 Byte;       // the character, Windows-1252
  int Advance;      // logical pixels the pen moves
  int MaskWidth;    // device pixels
  int MaskHeight;   // device pixels
  const char* Mask; // coverage, two hex digits a pixel, row after row
};

// The device pixel ratios baked, in percent: the whole ratios and the fractional ones that
// browsers and desktops commonly use between them.
constexpr int RuleGlyphRatioPercents[] = {100, 125, 150, 175, 200};

extern const TBakedGlyph RuleGlyphs[];
extern const int RuleGlyphCount;
