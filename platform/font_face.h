// SPDX-License-Identifier: MIT
// A realized font: every Windows-1252 character as a coverage mask in a cell of fixed
// height and fixed advance. Made once per cell size by the font engine and shared; each
// character's mask is drawn the first time it is needed.
#pragma once

#include "platform/types.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vx {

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
  // Draws the glyph of one character; set by the font engine.
  std::function<TGlyph(uint8)> DrawGlyph;

  TFontFace() = default;
  ~TFontFace();
  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  // The glyph of a character, drawn when it is first asked for and kept.
  const TGlyph& Glyph(uint8 byte) const;

 private:
  mutable std::mutex Lock; // taken only to draw a glyph
  mutable std::array<std::atomic<const TGlyph*>, 256> Glyphs{};
};

// The shared face for a requested cell (height x average width, weight, italic, face name),
// its glyph masks rasterized for a surface of the given device pixel ratio: the cell and the
// advance stay in logical pixels, the masks are device pixels. Each face is made once, by
// BuildFontFace, and kept for the program's life.
std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName, double ratio = 1.0);

// Makes a face for RealizeFont (platform/font_engine.cpp): from the baked glyph table where it
// holds the font at the ratio, else from the toolkit's font engine.
std::shared_ptr<TFontFace> BuildFontFace(int height, int width, int weight, bool italic,
                                         const char* faceName, double ratio);

// The toolkit's font engine (platform/qt/font_engine.cpp): a face drawn by the toolkit, or null
// where the toolkit has no font engine of its own (the page).
std::shared_ptr<TFontFace> BuildToolkitFontFace(int height, int width, int weight, bool italic,
                                                const char* faceName, double ratio);

// Whether a character leaves no ink in its cell, whatever the font: the blank and the control
// characters.
constexpr bool LeavesNoInk(uint8 byte) {
  return byte < 0x21 || byte == 0x7F;
}

} // namespace vx
