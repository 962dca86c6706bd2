// SPDX-License-Identifier: MIT
// How the glyph table stores a glyph's coverage mask: as runs, one code byte each, that the
// baker writes (tools/bake_glyphs.cpp) and the font engine reads back, pixel for pixel:
//   0x00 + n - 1   n pixels of no coverage (n from 1 to 64)
//   0x40 + n - 1   n pixels of full coverage (255)
//   0x80 + n - 1   n pixels of partial coverage, their n values in the bytes that follow
// Most of a glyph's cell is empty and most of its ink whole, so a mask takes under a third of
// a byte a pixel (0.29 over the whole table).
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <string>
#include <vector>

using namespace vx;

// The code of a mask (row after row, 0 to 255 a pixel).
std::string EncodeGlyphMask(const std::vector<uint8>& mask);
// The mask of `pixels` pixels that a code holds; pixels the code lacks are left at 0.
std::vector<uint8> DecodeGlyphMask(const char* code, std::size_t pixels);
