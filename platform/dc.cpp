#include "platform/dc.h"

#include "platform/font_face.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

TFont::TFont(int height, int width, int /*escapement*/, int /*orientation*/, int weight,
             uint8 italic, uint8 /*underline*/, uint8 /*strikeOut*/, uint8 /*charSet*/,
             uint8 /*outputPrecision*/, uint8 /*clipPrecision*/, uint8 /*quality*/,
             uint8 /*pitchAndFamily*/, const char* faceName)
    : Height(height), Width(width),
      Face(RealizeFont(height, width, weight, italic != 0, faceName)) {}

TDC::TDC(TSurface& surface, const TRegion& clip)
    : Surface(surface), Clip(clip.Intersected(surface.Bounds())), ClipBounds(Clip.Bounds()) {}

TDC::~TDC() {
  BeforeDrawing();
}

void TDC::Erase(uint32 pixel) {
  PendingErase = pixel;
}

void TDC::BeforeDrawing(const TRect& covered) {
  if (!PendingErase) return;
  const uint32 pixel = *PendingErase;
  PendingErase.reset();
  if (covered.left <= ClipBounds.left && covered.top <= ClipBounds.top &&
      covered.right >= ClipBounds.right && covered.bottom >= ClipBounds.bottom)
    return;
  for (const TRect& r : Clip.GetRects()) Surface.Fill(r, pixel);
}

void TDC::SelectObject(const TPen& pen) {
  if (!RememberedPen) RememberedPen = Pen;
  Pen = pen.GetColor();
  PenPixel = PixelOf(Pen);
}

void TDC::SelectObject(const TBrush& brush) {
  Brush = brush.GetColor();
}

void TDC::SelectObject(const TFont& font) {
  Font = font.GetFace();
}

void TDC::RestorePen() {
  if (!RememberedPen) return;
  Pen = *RememberedPen;
  PenPixel = PixelOf(Pen);
  RememberedPen.reset();
}

TColor TDC::SetBkColor(TColor color) {
  TColor old = BkColor;
  BkColor = color;
  return old;
}

TColor TDC::SetTextColor(TColor color) {
  TColor old = TextColor;
  TextColor = color;
  return old;
}

void TDC::FillSpanH(int y, int x0, int x1, uint32 pixel) {
  if (y < ClipBounds.top || y >= ClipBounds.bottom || x1 <= ClipBounds.left ||
      x0 >= ClipBounds.right)
    return;
  uint32* row = Surface.Row(y);
  for (const TRect& r : Clip.GetRects()) {
    if (y < r.top || y >= r.bottom) continue;
    int a = std::max(x0, r.left), b = std::min(x1, r.right);
    if (a < b) FillPixels(row + a, std::size_t(b - a), pixel);
  }
}

void TDC::FillSpanV(int x, int y0, int y1, uint32 pixel) {
  if (x < ClipBounds.left || x >= ClipBounds.right || y1 <= ClipBounds.top ||
      y0 >= ClipBounds.bottom)
    return;
  for (const TRect& r : Clip.GetRects()) {
    if (x < r.left || x >= r.right) continue;
    const int a = std::max(y0, r.top), b = std::min(y1, r.bottom);
    if (a >= b) continue;
    const std::size_t stride = std::size_t(Surface.Width());
    uint32* p = Surface.Row(a) + x;
    for (int y = a; y < b; ++y, p += stride) *p = pixel;
  }
}

void TDC::FillRectClipped(const TRect& rect, uint32 pixel) {
  for (const TRect& r : Clip.GetRects()) {
    const TRect part(std::max(rect.left, r.left), std::max(rect.top, r.top),
                     std::min(rect.right, r.right), std::min(rect.bottom, r.bottom));
    if (!part.IsEmpty()) Surface.Fill(part, pixel);
  }
}

void TDC::PutPixel(int x, int y, uint32 pixel) {
  if (Clip.Contains(x, y)) Surface.Row(y)[x] = pixel;
}

void TDC::MoveTo(int x, int y) {
  Current = {x, y};
}

void TDC::LineTo(int x, int y) {
  BeforeDrawing();
  const uint32 pixel = PenPixel;
  const int x0 = Current.x, y0 = Current.y;
  if (y == y0) {
    if (x > x0)
      FillSpanH(y, x0, x, pixel);
    else if (x < x0)
      FillSpanH(y, x + 1, x0 + 1, pixel);
  } else if (x == x0) {
    if (y > y0)
      FillSpanV(x, y0, y, pixel);
    else
      FillSpanV(x, y + 1, y0 + 1, pixel);
  } else {
    // Any other direction: the pixels of a Bresenham walk, end point excluded.
    int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy, px = x0, py = y0;
    while (px != x || py != y) {
      PutPixel(px, py, pixel);
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        px += sx;
      }
      if (e2 <= dx) {
        err += dx;
        py += sy;
      }
    }
  }
  Current = {x, y};
}

void TDC::Rectangle(int left, int top, int right, int bottom) {
  if (right - left < 1 || bottom - top < 1) return;
  // Outline and fill together take every pixel of the rectangle.
  BeforeDrawing(TRect(left, top, right, bottom));
  FillRectClipped(TRect(left, top, right, bottom), PixelOf(Brush));
  const uint32 pen = PenPixel;
  FillSpanH(top, left, right, pen);
  FillSpanH(bottom - 1, left, right, pen);
  FillSpanV(left, top, bottom, pen);
  FillSpanV(right - 1, top, bottom, pen);
}

TPoint TDC::GetTextExtent(const char* text, int count) const {
  if (!Font || !text) return {0, 0};
  int n = count < 0 ? int(std::strlen(text)) : count;
  int width = 0;
  for (int i = 0; i < n; ++i) width += Font->Glyph(uint8(text[i])).Advance;
  return {width, Font->CellHeight};
}

bool TDC::GlyphsTileTheCell(const char* text, int n, int cellHeight) const {
  for (int i = 0; i < n; ++i) {
    const TGlyph& glyph = Font->Glyph(uint8(text[i]));
    if (glyph.Width != glyph.Advance || glyph.Height != cellHeight) return false;
  }
  return true;
}

// The text colour laid over the background colour at each coverage 0 ... 255.
static const uint32* TextShades(uint32 ink, uint32 back) {
  // The last few colour pairs' tables, kept: a paint uses four or five pairs over and over.
  struct TShades {
    uint32 Ink = 0, Back = 0;
    bool Made = false;
    std::array<uint32, 256> Pixels;
  };
  static thread_local std::array<TShades, 8> tables;
  static thread_local std::size_t next = 0;
  for (const TShades& t : tables)
    if (t.Made && t.Ink == ink && t.Back == back) return t.Pixels.data();
  TShades& t = tables[next];
  next = (next + 1) % tables.size();
  const uint32 ir = (ink >> 16) & 0xFF, ig = (ink >> 8) & 0xFF, ib = ink & 0xFF;
  const uint32 br = (back >> 16) & 0xFF, bg = (back >> 8) & 0xFF, bb = back & 0xFF;
  t.Pixels[0] = back;
  for (uint32 a = 1; a < 255; ++a) {
    const uint32 nr = (ir * a + br * (255 - a) + 127) / 255;
    const uint32 ng = (ig * a + bg * (255 - a) + 127) / 255;
    const uint32 nb = (ib * a + bb * (255 - a) + 127) / 255;
    t.Pixels[a] = 0xFF000000u | (nr << 16) | (ng << 8) | nb;
  }
  t.Pixels[255] = ink;
  t.Ink = ink;
  t.Back = back;
  t.Made = true;
  return t.Pixels.data();
}

void TDC::DrawTiledText(const TRect& cell, const char* text, int n) {
  // The glyphs lie side by side and fill the cell: each pixel of the cell is the text colour
  // laid over the background colour by its glyph's coverage, in one pass.
  const uint32* shades = TextShades(PixelOf(TextColor), PixelOf(BkColor));
  for (const TRect& r : Clip.GetRects()) {
    const int l = std::max(cell.left, r.left), rr = std::min(cell.right, r.right);
    const int t = std::max(cell.top, r.top), b = std::min(cell.bottom, r.bottom);
    if (l >= rr || t >= b) continue;
    int penX = cell.left;
    for (int i = 0; i < n && penX < rr; ++i) {
      const TGlyph& glyph = Font->Glyph(uint8(text[i]));
      const int gl = std::max(penX, l), gr = std::min(penX + glyph.Width, rr);
      for (int py = t; gl < gr && py < b; ++py) {
        const uint8* mask = glyph.Mask.data() + std::size_t(py - cell.top) * glyph.Width;
        uint32* row = Surface.Row(py) + penX;
        for (int px = gl - penX; px < gr - penX; ++px) row[px] = shades[mask[px]];
      }
      penX += glyph.Advance;
    }
  }
}

bool TDC::TextOut(int x, int y, const char* text, int count) {
  if (!text) return false;
  BeforeDrawing();
  if (!Font) Font = RealizeFont(16, 7, FW_NORMAL, false, nullptr);
  const int n = count < 0 ? int(std::strlen(text)) : count;
  const TPoint extent = GetTextExtent(text, n);
  const TRect cell(x, y, x + extent.x, y + extent.y);
  if (cell.right <= ClipBounds.left || cell.left >= ClipBounds.right ||
      cell.bottom <= ClipBounds.top || cell.top >= ClipBounds.bottom)
    return true; // nothing of it lies in the region being painted
  if (GlyphsTileTheCell(text, n, extent.y)) {
    DrawTiledText(cell, text, n);
    return true;
  }
  FillRectClipped(cell, PixelOf(BkColor));

  const uint32 ink = PixelOf(TextColor);
  const uint32 ir = (ink >> 16) & 0xFF, ig = (ink >> 8) & 0xFF, ib = ink & 0xFF;
  int penX = x;
  for (int i = 0; i < n; ++i) {
    const TGlyph& glyph = Font->Glyph(uint8(text[i]));
    const TRect box(penX, y, penX + glyph.Width, y + glyph.Height);
    for (const TRect& r : Clip.GetRects()) {
      int l = std::max(box.left, r.left), t = std::max(box.top, r.top);
      int rr = std::min(box.right, r.right), b = std::min(box.bottom, r.bottom);
      if (l >= rr || t >= b) continue;
      for (int py = t; py < b; ++py) {
        const uint8* mask = glyph.Mask.data() + std::size_t(py - y) * glyph.Width;
        uint32* row = Surface.Row(py);
        for (int px = l; px < rr; ++px) {
          const uint32 a = mask[px - penX];
          if (a == 0) continue;
          if (a == 255) {
            row[px] = ink;
            continue;
          }
          const uint32 d = row[px];
          const uint32 dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
          const uint32 nr = (ir * a + dr * (255 - a) + 127) / 255;
          const uint32 ng = (ig * a + dg * (255 - a) + 127) / 255;
          const uint32 nb = (ib * a + db * (255 - a) + 127) / 255;
          row[px] = 0xFF000000u | (nr << 16) | (ng << 8) | nb;
        }
      }
    }
    penX += glyph.Advance;
  }
  return true;
}

bool MoveToEx(HDC hdc, int x, int y, TPoint* previous) {
  TDC& dc = TDC::FromHandle(hdc);
  if (previous) *previous = dc.GetCurrentPosition();
  dc.MoveTo(x, y);
  return true;
}

bool LineTo(HDC hdc, int x, int y) {
  TDC::FromHandle(hdc).LineTo(x, y);
  return true;
}

bool Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  TDC::FromHandle(hdc).Rectangle(left, top, right, bottom);
  return true;
}
