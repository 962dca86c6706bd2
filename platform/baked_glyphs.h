// SPDX-License-Identifier: MIT
// The glyph table baked into the program: the rule's text as the toolkit's font engine draws
// it, for a few fonts at a few device pixel ratios. The core's font engine draws those fonts
// from it, so that no font is looked for or opened for them; how the table is stored is known
// only where it is defined (resources/), whose functions these are (outside the core's
// namespace).
#pragma once

#include "platform/font_face.h"
#include "platform/types.h"

#include <span>

// The device pixel ratios the table holds, in thousandths, ascending.
std::span<const int> BakedRatioPermilles();

// Whether the table holds the font of that cell (height x average width, normal weight,
// upright, no face name) at the ratio.
bool HoldsBakedFont(int height, int width, int ratioPermille);

// The glyph of one character of such a font, as the toolkit's font engine draws it; false when
// the table has none for the character.
bool FindBakedGlyph(int height, int width, int ratioPermille, vx::uint8 byte, vx::TGlyph& glyph);
