// SPDX-License-Identifier: MIT
// Drawing objects and the device context that draws into a window's surface.
#pragma once

#include "platform/constants.h"
#include "platform/surface.h"
#include "platform/types.h"

#include <memory>
#include <optional>
#include <string>

namespace vx {

class TFontFace; // a realized font: glyphs of one cell size, made by the font engine

class TPen {
 public:
  TPen(TColor color, int width = 1, int style = 0) : Color(color), Width(width), Style(style) {}
  TColor GetColor() const { return Color; }
  int GetWidth() const { return Width; }
  int GetStyle() const { return Style; }

 private:
  TColor Color;
  int Width;
  int Style;
};

class TBrush {
 public:
  explicit TBrush(TColor color) : Color(color) {}
  TColor GetColor() const { return Color; }

 private:
  TColor Color;
};

// A font of a given text-cell height and average character width in pixels. Without a face
// name the font engine picks the face that reads best at that cell size.
class TFont {
 public:
  TFont(int height, int width, int escapement = 0, int orientation = 0, int weight = FW_NORMAL,
        uint8 italic = 0, uint8 underline = 0, uint8 strikeOut = 0, uint8 charSet = DEFAULT_CHARSET,
        uint8 outputPrecision = 0, uint8 clipPrecision = 0, uint8 quality = 0,
        uint8 pitchAndFamily = 0, const char* faceName = nullptr);

  int GetHeight() const { return Height; }
  int GetWidth() const { return Width; }
  const std::shared_ptr<const TFontFace>& GetFace() const { return Face; }
  // The same face with its glyphs rasterized for a surface of that device pixel ratio.
  std::shared_ptr<const TFontFace> FaceAt(double ratio) const;

 private:
  int Height;
  int Width;
  int Weight;
  bool Italic;
  std::string FaceName;
  std::shared_ptr<const TFontFace> Face;
};

// Draws into a surface, touching only pixels inside the clip region. A fresh context has the
// black one-pixel pen, black text on an opaque white cell, and the current point at (0, 0).
// Coordinates are logical pixels; on a surface of device pixel ratio r a line is floor(r)
// device pixels wide, so every line has one width, and text is rasterized at device
// resolution.
class TDC {
 public:
  TDC(TSurface& surface, const TRegion& clip);
  ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  operator HDC() { return reinterpret_cast<HDC>(this); }
  static TDC& FromHandle(HDC hdc) { return *reinterpret_cast<TDC*>(hdc); }

  // Fills the clip region with the pixel before anything else is drawn: left out when the
  // first drawing covers the whole region anyway, and done at the end if nothing is drawn.
  void Erase(uint32 pixel);

  // Selecting a pen: the first pen selected after a restore remembers the pen before it.
  void SelectObject(const TPen& pen);
  void SelectObject(const TBrush& brush);
  void SelectObject(const TFont& font);
  // Reselects the remembered pen and forgets it; nothing if none is remembered.
  void RestorePen();

  TColor SetBkColor(TColor color);
  TColor SetTextColor(TColor color);
  TColor GetBkColor() const { return BkColor; }
  TColor GetTextColor() const { return TextColor; }

  // Draws text (count -1: up to the terminating zero) with its cell's top left at (x, y);
  // the cell is filled with the background colour first. Bytes are Windows-1252.
  bool TextOut(int x, int y, const char* text, int count = -1);
  // The size of the cell that TextOut would fill for this text in the current font.
  TPoint GetTextExtent(const char* text, int count = -1) const;

  // Primitives behind MoveToEx, LineTo and Rectangle.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);
  TPoint GetCurrentPosition() const { return Current; }

  TSurface& GetSurface() { return Surface; }
  // How many drawing operations have run on this device context.
  int DrawingCount() const { return Drawings; }

 private:
  // Runs the pending erase unless `covered` holds the whole clip region.
  void BeforeDrawing(const TRect& covered = TRect());
  void FillSpanH(int y, int x0, int x1, uint32 pixel); // x0..x1-1
  void FillSpanV(int x, int y0, int y1, uint32 pixel); // y0..y1-1
  void FillRectClipped(const TRect& rect, uint32 pixel);
  // Text whose glyphs stand side by side and fill its cell, drawn in one pass.
  // Whether the glyphs of text drawn at x stand side by side and fill the device cell.
  bool GlyphsTileTheCell(int x, const char* text, int n, const TRect& cell) const;
  void PutPixel(int x, int y, uint32 pixel);
  // Fills device pixels inside the clip.
  void FillDevice(const TRect& device, uint32 pixel);

  TSurface& Surface;
  int LineWidth; // device pixels
  TRegion Clip;  // device pixels
  TRect ClipBounds;
  TColor Pen = TColor::Black;
  uint32 PenPixel = 0xFF000000u; // the pen's colour as a pixel
  std::optional<TColor> RememberedPen;
  TColor Brush = TColor::White;
  std::shared_ptr<const TFontFace> Font;
  TColor BkColor = TColor::White;
  TColor TextColor = TColor::Black;
  TPoint Current;
  std::optional<uint32> PendingErase;
  int Drawings = 0;
};

bool MoveToEx(HDC hdc, int x, int y, TPoint* previous);
bool LineTo(HDC hdc, int x, int y);
bool Rectangle(HDC hdc, int left, int top, int right, int bottom);

} // namespace vx
