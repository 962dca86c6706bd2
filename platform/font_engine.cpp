// The font mapper: turns a requested text cell (height x average width) into a realized
// face whose every character fills a cell exactly that high and that wide, drawn by Qt's
// font engine from the face that reads best at that size.
#include "platform/font_face.h"

#include "platform/qt_peer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace {

struct TFaceChoice {
  const char* Family;
  bool Antialias;
};

// Narrow cells (the rule's digits, 4 pixels a character) read best in Liberation Sans drawn
// narrower and smoothed; wider ones (the scale names) in DejaVu Sans, crisp.
TFaceChoice ChooseFace(int height, int width, const char* faceName) {
  if (faceName && *faceName) return {faceName, false};
  if (width * 2 < height) return {"Liberation Sans", true};
  return {"DejaVu Sans", false};
}

QFont MakeQFont(const TFaceChoice& choice, int pixelSize, int stretch, int weight, bool italic) {
  QFont font(QString::fromLatin1(choice.Family));
  font.setPixelSize(pixelSize);
  font.setStretch(stretch);
  font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(
      choice.Antialias ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                       : QFont::NoAntialias);
  return font;
}

// The text cell (ascent + descent) of the face at a pixel size.
int CellAt(const TFaceChoice& choice, int pixelSize, int weight, bool italic) {
  const QFontMetrics fm(MakeQFont(choice, pixelSize, 100, weight, italic));
  return fm.ascent() + fm.descent();
}

// The largest pixel size (1 at least, twice the height at most) whose ascent and descent fit
// the cell height. The cell grows with the size, so the search starts where the face's
// proportions put the answer and steps from there, loading a few sizes of the face only.
int FitPixelSize(const TFaceChoice& choice, int height, int weight, bool italic) {
  const int largest = height * 2;
  auto fits = [&](int size) { return CellAt(choice, size, weight, italic) <= height; };
  const int cell = std::max(CellAt(choice, height, weight, italic), 1);
  int size = std::clamp(height * height / cell, 1, largest);
  if (fits(size)) {
    while (size < largest && fits(size + 1)) ++size;
    return size;
  }
  while (size > 1 && !fits(size - 1)) --size;
  return std::max(size - 1, 1);
}

int DigitAdvance(const TFaceChoice& choice, int pixelSize, int stretch, int weight, bool italic) {
  const QFontMetrics fm(MakeQFont(choice, pixelSize, stretch, weight, italic));
  return fm.horizontalAdvance(QLatin1Char('0'));
}

// The stretch (in percent: 100, 95, ... 45, else 40) at which the digits' advance fits the
// cell width. The advance shrinks with the stretch, so the search starts where the advance
// at 100 % puts the answer.
int FitStretch(const TFaceChoice& choice, int pixelSize, int width, int weight, bool italic) {
  auto fits = [&](int stretch) {
    return DigitAdvance(choice, pixelSize, stretch, weight, italic) <= width;
  };
  const int full = DigitAdvance(choice, pixelSize, 100, weight, italic);
  if (full <= width) return 100;
  int stretch = std::clamp(100 * width / std::max(full, 1) / 5 * 5, 45, 95);
  if (fits(stretch)) {
    while (stretch + 5 < 100 && fits(stretch + 5)) stretch += 5;
    return stretch;
  }
  for (stretch -= 5; stretch > 40; stretch -= 5)
    if (fits(stretch)) return stretch;
  return 40;
}

// Draws one character's coverage mask, centred in its cell on the face's baseline.
void DrawGlyphMask(const QFont& font, int baseline, uint8 byte, TGlyph& glyph) {
  glyph.Mask.assign(std::size_t(glyph.Width) * std::size_t(glyph.Height), 0);
  if (byte < 0x21 || byte == 0x7F) return;
  const char c = char(byte);
  const QString text = FromAnsi(&c, 1);
  QImage image(glyph.Width, glyph.Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    painter.drawText((glyph.Width - advance) / 2, baseline, text);
  }
  for (int y = 0; y < glyph.Height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < glyph.Width; ++x)
      glyph.Mask[std::size_t(y) * std::size_t(glyph.Width) + std::size_t(x)] =
          uint8(qAlpha(row[x]));
  }
}

std::shared_ptr<TFontFace> BuildFace(int height, int width, int weight, bool italic,
                                     const char* faceName) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = std::max(height, 1);
  face->AverageWidth = std::max(width, 1);
  const TFaceChoice choice = ChooseFace(face->CellHeight, face->AverageWidth, faceName);
  const int pixelSize = FitPixelSize(choice, face->CellHeight, weight, italic);
  const int stretch = FitStretch(choice, pixelSize, face->AverageWidth, weight, italic);
  const QFont font = MakeQFont(choice, pixelSize, stretch, weight, italic);
  const QFontMetrics fm(font);
  face->Family = choice.Family;
  face->PixelSize = pixelSize;
  const int baseline = (face->CellHeight - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
  face->SetCell(face->AverageWidth, face->AverageWidth, face->CellHeight);
  // The mask drawer keeps plain values and makes its font again when it draws, so that the
  // face holds nothing of the toolkit's between draws.
  face->DrawMask = [family = face->Family, antialias = choice.Antialias, pixelSize, stretch, weight,
                    italic, baseline](uint8 byte, TGlyph& glyph) {
    const QFont font = MakeQFont({family.c_str(), antialias}, pixelSize, stretch, weight, italic);
    DrawGlyphMask(font, baseline, byte, glyph);
  };
  return face;
}

} // namespace

void TFontFace::SetCell(int advance, int width, int height) {
  for (TGlyph& glyph : Glyphs) {
    glyph.Advance = advance;
    glyph.Width = width;
    glyph.Height = height;
  }
}

void TFontFace::DrawOnce(uint8 byte) const {
  std::lock_guard guard(DrawLock);
  if (Drawn[byte].load(std::memory_order_relaxed)) return;
  if (DrawMask) DrawMask(byte, Glyphs[byte]);
  Drawn[byte].store(true, std::memory_order_release);
}

std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName) {
  using Key = std::tuple<int, int, int, bool, std::string>;
  static std::map<Key, std::shared_ptr<const TFontFace>> faces;
  static std::mutex lock;
  const Key key{height, width, weight, italic, faceName ? faceName : ""};
  std::lock_guard guard(lock);
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  auto face = BuildFace(height, width, weight, italic, faceName);
  faces.emplace(key, face);
  return face;
}
