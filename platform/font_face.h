// A realized font: every Windows-1252 character as a coverage mask in a cell of fixed
// height and fixed advance. Made once per cell size by the font engine and shared.
#pragma once

#include "platform/types.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct TGlyph {
  int Advance = 0;         // pixels the pen moves right after this character
  int Width = 0;           // mask width in device pixels
  int Height = 0;          // mask height in device pixels (the cell height)
  std::vector<uint8> Mask; // Width x Height coverage, 0 (none) to 255 (full)
};

class TFontFace {
 public:
  int CellHeight = 0;
  int AverageWidth = 0;
  std::string Family; // the face the engine chose
  int PixelSize = 0;  // the size it was drawn at
  std::array<TGlyph, 256> Glyphs;

  const TGlyph& Glyph(uint8 byte) const { return Glyphs[byte]; }
};

// The shared face for a requested cell (height x average width, weight, italic, face name),
// its glyph masks rasterized for a surface of the given device pixel ratio: the cell and the
// advance stay in logical pixels, the masks are device pixels.
std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName, double ratio = 1.0);
