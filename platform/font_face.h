// A realized font: every Windows-1252 character as a coverage mask in a cell of fixed
// height and fixed advance. Made once per cell size by the font engine and shared; each
// mask is drawn the first time its character is.
#pragma once

#include "platform/types.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct TGlyph {
  int Advance = 0;         // pixels the pen moves right after this character
  int Width = 0;           // mask width
  int Height = 0;          // mask height (the cell height)
  std::vector<uint8> Mask; // Width x Height coverage, 0 (none) to 255 (full)
};

class TFontFace {
 public:
  int CellHeight = 0;
  int AverageWidth = 0;
  std::string Family; // the face the engine chose
  int PixelSize = 0;  // the size it was drawn at
  // Draws the mask of a glyph whose sizes are set: the font engine's, kept for the glyphs not
  // drawn yet, since a face shows only a few of its characters.
  std::function<void(uint8 byte, TGlyph& glyph)> DrawMask;

  // The glyph of a Windows-1252 byte, its mask drawn when it is first asked for.
  const TGlyph& Glyph(uint8 byte) const {
    if (!Drawn[byte].load(std::memory_order_acquire)) DrawOnce(byte);
    return Glyphs[byte];
  }
  // Sets every glyph's sizes; the masks are drawn later.
  void SetCell(int advance, int width, int height);

 private:
  void DrawOnce(uint8 byte) const;

  mutable std::array<TGlyph, 256> Glyphs;
  mutable std::array<std::atomic<bool>, 256> Drawn{};
  mutable std::mutex DrawLock;
};

// The shared face for a requested cell (height x average width, weight, italic, face name).
std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName);
