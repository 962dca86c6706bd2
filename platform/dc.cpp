// SPDX-License-Identifier: MIT
#include "platform/dc.h"

#include "platform/font_face.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace vx {

// Draws lines, rectangles and text on a surface: callers pass logical coordinates, and the code
// converts them to device pixels and keeps them inside the clip region. Lines and rectangles end
// in FillDevice, which cuts them to the clip and the surface, while TextOut makes the same cuts
// itself and writes glyph rows directly. An erase colour stays pending until the first drawing
// call or the destructor, so a drawing method has to call BeforeDrawing before it touches pixels.
// The functions taking an HDC at the end look up the TDC behind the handle and forward to it.
TFont::TFont(int height, int width, int /*escapement*/, int /*orientation*/, int weight,
             uint8 italic, uint8 /*underline*/, uint8 /*strikeOut*/, uint8 /*charSet*/,
             uint8 /*outputPrecision*/, uint8 /*clipPrecision*/, uint8 /*quality*/,
             uint8 /*pitchAndFamily*/, const char* faceName)
    : Height(height), Width(width), Weight(weight), Italic(italic != 0),
      FaceName(faceName ? faceName : ""),
      Face(RealizeFont(height, width, weight, italic != 0, faceName)) {}

// Ratio 1 reuses the face realized in the constructor; another ratio asks RealizeFont on each
// call. An empty stored name goes on as null, because the constructor keeps a null name as an
// empty string.
std::shared_ptr<const TFontFace> TFont::FaceAt(double ratio) const {
  if (ratio == 1.0) return Face;
  return RealizeFont(Height, Width, Weight, Italic, FaceName.empty() ? nullptr : FaceName.c_str(),
                     ratio);
}

namespace {

// Cuts to the surface in logical units first, then converts rectangle by rectangle, so the result
// is in device pixels.
TRegion DeviceRegion(const TSurface& surface, const TRegion& logical) {
  const TRegion inside = logical.Intersected(surface.Bounds());
  if (surface.Ratio() == 1.0) return inside;
  TRegion device;
  for (const TRect& r : inside.GetRects()) device.Add(surface.ToDevice(r));
  return device;
}

} // namespace

// LineWidth is the ratio cut down to a whole number, at least 1: 1.5 gives 1 and 2 gives 2. The
// 1e-9 keeps a ratio a hair below a whole number from losing a pixel. ClipBounds reads Clip, so
// Clip must stay declared before it.
TDC::TDC(TSurface& surface, const TRegion& clip)
    : Surface(surface), LineWidth(std::max(1, int(surface.Ratio() + 1e-9))),
      Clip(DeviceRegion(surface, clip)), ClipBounds(Clip.Bounds()) {}

// Carries out an erase that no drawing has triggered, so a paint that draws nothing still gets its
// background.
TDC::~TDC() {
  BeforeDrawing();
}

void TDC::Erase(uint32 pixel) {
  PendingErase = pixel;
}

// The caller promises to paint every pixel of `covered`. If that rectangle encloses the clip
// bounds, the pending erase is dropped as wasted work; otherwise the whole clip is filled first.
void TDC::BeforeDrawing(const TRect& covered) {
  ++Drawings;
  if (!PendingErase) return;
  const uint32 pixel = *PendingErase;
  PendingErase.reset();
  const TRect device = Surface.ToDevice(covered);
  if (!covered.IsEmpty() && device.left <= ClipBounds.left && device.top <= ClipBounds.top &&
      device.right >= ClipBounds.right && device.bottom >= ClipBounds.bottom)
    return;
  FillDevice(ClipBounds, pixel);
}

// Only the first selection saves the old pen, so after several selections RestorePen still returns
// to the pen from before them all.
void TDC::SelectObject(const TPen& pen) {
  if (!RememberedPen) RememberedPen = Pen;
  Pen = pen.GetColor();
  PenPixel = PixelOf(Pen);
}

void TDC::SelectObject(const TBrush& brush) {
  Brush = brush.GetColor();
}

void TDC::SelectObject(const TFont& font) {
  Font = font.FaceAt(Surface.Ratio());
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

// Takes device pixels, right and bottom excluded. It does not flush a pending erase, which lets
// BeforeDrawing use it for the erase itself.
void TDC::FillDevice(const TRect& d, uint32 pixel) {
  if (d.bottom <= ClipBounds.top || d.top >= ClipBounds.bottom || d.right <= ClipBounds.left ||
      d.left >= ClipBounds.right || !Surface.Data())
    return;
  // Within the surface as it is now: a paint may have made it smaller in the toolkit's picture.
  const int width = Surface.Width(), height = Surface.Height();
  for (const TRect& r : Clip.GetRects()) {
    const int l = std::max(d.left, r.left), t = std::max(d.top, r.top);
    const int rr = std::min({d.right, r.right, width}), b = std::min({d.bottom, r.bottom, height});
    if (l < rr && t < b) Surface.FillDevice(TRect(l, t, rr, b), pixel);
  }
}

// x1 is excluded. The thickness is added in device pixels below the converted y, so it does not
// vary with the line's position.
void TDC::FillSpanH(int y, int x0, int x1, uint32 pixel) {
  const int top = Surface.ToDevice(y);
  FillDevice(TRect(Surface.ToDevice(x0), top, Surface.ToDevice(x1), top + LineWidth), pixel);
}

void TDC::FillSpanV(int x, int y0, int y1, uint32 pixel) {
  const int left = Surface.ToDevice(x);
  FillDevice(TRect(left, Surface.ToDevice(y0), left + LineWidth, Surface.ToDevice(y1)), pixel);
}

void TDC::FillRectClipped(const TRect& rect, uint32 pixel) {
  FillDevice(Surface.ToDevice(rect), pixel);
}

void TDC::PutPixel(int x, int y, uint32 pixel) {
  const int left = Surface.ToDevice(x), top = Surface.ToDevice(y);
  FillDevice(TRect(left, top, left + LineWidth, top + LineWidth), pixel);
}

void TDC::MoveTo(int x, int y) {
  Current = {x, y};
}

void TDC::LineTo(int x, int y) {
  BeforeDrawing();
  const uint32 pixel = PenPixel;
  const int x0 = Current.x, y0 = Current.y;
  if (y == y0) {
    // The start is drawn and the end is not, in either direction: 2 to 5 fills 2, 3, 4, and 5 to 2
    // fills 5, 4, 3, which is the span from 3 to 6.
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
    // dy is negative, so err balances both axes. From (0,0) to (3,1), err starts at 2 and the walk
    // draws (0,0), (1,0) and (2,1). e2 is taken before either step, so both tests see the same
    // error.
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
  // The fill includes the border, which the pen then overdraws; the last column and row are right
  // - 1 and bottom - 1.
  FillRectClipped(TRect(left, top, right, bottom), PixelOf(Brush));
  const uint32 pen = PenPixel;
  FillSpanH(top, left, right, pen);
  FillSpanH(bottom - 1, left, right, pen);
  FillSpanV(left, top, bottom, pen);
  FillSpanV(right - 1, top, bottom, pen);
}

// A negative count means zero-terminated text. Bytes go through uint8 so that those above 127 do
// not become negative glyph indexes.
TPoint TDC::GetTextExtent(const char* text, int count) const {
  if (!Font || !text) return {0, 0};
  int n = count < 0 ? int(std::strlen(text)) : count;
  int width = 0;
  for (int i = 0; i < n; ++i) width += Font->Glyph(uint8(text[i])).Advance;
  return {width, Font->CellHeight};
}

// False if a mask stops short of the next glyph's origin or the cell's bottom. With an origin at
// 10, a width of 7 and the next origin at 18, column 17 would keep its old pixels.
bool TDC::GlyphsTileTheCell(int x, const char* text, int n, const TRect& cell) const {
  int penX = x;
  for (int i = 0; i < n; ++i) {
    const TGlyph& glyph = Font->Glyph(uint8(text[i]));
    if (Surface.ToDevice(penX) + glyph.Width < Surface.ToDevice(penX + glyph.Advance) ||
        cell.top + glyph.Height < cell.bottom)
      return false;
    penX += glyph.Advance;
  }
  return true;
}

namespace {

// The text colour laid over the background colour at each coverage 0 ... 255.
const uint32* TextShades(uint32 ink, uint32 back) {
  // The last few colour pairs' tables, kept: a paint uses four or five pairs over and over.
  struct TShades {
    uint32 Ink = 0, Back = 0;
    bool Made = false;
    std::array<uint32, 256> Pixels;
  };
  // Per thread, so no lock is needed. Slots are reused in turn, so a returned pointer holds only
  // until later new pairs reach its slot.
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
    // Adding 127 rounds to nearest: ink 200 over 100 at coverage 130 gives 38627 / 255 = 151,
    // where plain division would give 150.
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

} // namespace

bool TDC::TextOut(int x, int y, const char* text, int count) {
  if (!text) return false;
  BeforeDrawing();
  // Must come before the measuring, since GetTextExtent returns zero without a font.
  if (!Font) Font = RealizeFont(16, 7, FW_NORMAL, false, nullptr, Surface.Ratio());
  const int n = count < 0 ? int(std::strlen(text)) : count;
  const TPoint extent = GetTextExtent(text, n);
  const TRect cell = Surface.ToDevice(TRect(x, y, x + extent.x, y + extent.y));
  if (cell.right <= ClipBounds.left || cell.left >= ClipBounds.right ||
      cell.bottom <= ClipBounds.top || cell.top >= ClipBounds.bottom || !Surface.Data())
    return true; // nothing of it lies in the region being painted
  // Glyphs that fill the cell side by side are drawn in one pass: each pixel is the text
  // colour laid over the background by its coverage. Others go over the filled cell.
  const uint32* shades = GlyphsTileTheCell(x, text, n, cell)
                             ? TextShades(PixelOf(TextColor), PixelOf(BkColor))
                             : nullptr;
  if (!shades) FillDevice(cell, PixelOf(BkColor));

  const uint32 ink = PixelOf(TextColor);
  const uint32 ir = (ink >> 16) & 0xFF, ig = (ink >> 8) & 0xFF, ib = ink & 0xFF;
  int penX = x;
  for (int i = 0; i < n; ++i) {
    const TGlyph& glyph = Font->Glyph(uint8(text[i]));
    // The glyph's mask starts at its cell's device origin and stays inside the cell.
    const int left = Surface.ToDevice(penX);
    // A mask wider than its advance is cut at the next glyph's origin, so it cannot overwrite the
    // neighbour.
    const TRect box(left, cell.top,
                    std::min(left + glyph.Width, Surface.ToDevice(penX + glyph.Advance)),
                    std::min(cell.top + glyph.Height, cell.bottom));
    for (const TRect& r : Clip.GetRects()) {
      int l = std::max(box.left, r.left), t = std::max(box.top, r.top);
      int rr = std::min({box.right, r.right, Surface.Width()});
      int b = std::min({box.bottom, r.bottom, Surface.Height()});
      if (l >= rr || t >= b) continue;
      for (int py = t; py < b; ++py) {
        // Mask rows are glyph.Width bytes apart and count from the cell's top, so clipping changes
        // the starting row and column but not the alignment.
        const uint8* mask = glyph.Mask.data() + std::size_t(py - cell.top) * glyph.Width;
        uint32* row = Surface.Row(py);
        if (shades) {
          for (int px = l; px < rr; ++px) row[px] = shades[mask[px - left]];
          continue;
        }
        for (int px = l; px < rr; ++px) {
          const uint32 a = mask[px - left];
          if (a == 0) continue;
          if (a == 255) {
            row[px] = ink;
            continue;
          }
          // Blends with the pixel already there, so the cell's background must have been filled
          // beforehand.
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
  // Read before MoveTo replaces the position.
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

} // namespace vx
