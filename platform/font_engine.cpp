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
#include <cmath>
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

// The largest pixel size whose ascent and descent fit the cell height.
int FitPixelSize(const TFaceChoice& choice, int height, int weight, bool italic) {
  int best = 1;
  for (int size = 1; size <= height * 2; ++size) {
    QFontMetrics fm(MakeQFont(choice, size, 100, weight, italic));
    if (fm.ascent() + fm.descent() <= height)
      best = size;
    else
      break;
  }
  return best;
}

// The stretch (in percent) at which the digits' advance fits the cell width.
int FitStretch(const TFaceChoice& choice, int pixelSize, int width, int weight, bool italic) {
  for (int stretch = 100; stretch > 40; stretch -= 5) {
    QFontMetrics fm(MakeQFont(choice, pixelSize, stretch, weight, italic));
    if (fm.horizontalAdvance(QLatin1Char('0')) <= width) return stretch;
  }
  return 40;
}

// The device pixels a logical length covers at the ratio, rounded up.
int DeviceLength(int logical, double ratio) {
  return int(std::ceil(double(logical) * ratio - 1e-9));
}

std::shared_ptr<TFontFace> BuildFace(int height, int width, int weight, bool italic,
                                     const char* faceName, double ratio) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = std::max(height, 1);
  face->AverageWidth = std::max(width, 1);
  const TFaceChoice choice = ChooseFace(face->CellHeight, face->AverageWidth, faceName);
  const int pixelSize = FitPixelSize(choice, face->CellHeight, weight, italic);
  const int stretch = FitStretch(choice, pixelSize, face->AverageWidth, weight, italic);
  const QFont font = MakeQFont(choice, pixelSize, stretch, weight, italic);
  face->Family = choice.Family;
  face->PixelSize = pixelSize;
  const QFont deviceFont = ratio == 1.0 ? font
                                        : MakeQFont(choice, int(std::lround(pixelSize * ratio)),
                                                    stretch, weight, italic);
  const QFontMetrics deviceMetrics(deviceFont);
  const int deviceBaseline =
      (DeviceLength(face->CellHeight, ratio) - (deviceMetrics.ascent() + deviceMetrics.descent())) /
          2 +
      deviceMetrics.ascent();

  for (int byte = 0; byte < 256; ++byte) {
    TGlyph& glyph = face->Glyphs[std::size_t(byte)];
    glyph.Advance = face->AverageWidth;
    glyph.Width = DeviceLength(face->AverageWidth, ratio);
    glyph.Height = DeviceLength(face->CellHeight, ratio);
    glyph.Mask.assign(std::size_t(glyph.Width) * std::size_t(glyph.Height), 0);
    if (byte < 0x21 || byte == 0x7F) continue;
    const char c = char(byte);
    const QString text = FromAnsi(&c, 1);
    // The same face at the device's pixel size, hinted and rasterized there: drawing the
    // logical font through a scaled painter would thin its strokes away at fractional ratios.
    QImage image(glyph.Width, glyph.Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setFont(deviceFont);
      painter.setPen(Qt::black);
      const int advance = deviceMetrics.horizontalAdvance(text);
      painter.drawText((glyph.Width - advance) / 2, deviceBaseline, text);
    }
    for (int y = 0; y < glyph.Height; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < glyph.Width; ++x)
        glyph.Mask[std::size_t(y) * std::size_t(glyph.Width) + std::size_t(x)] =
            uint8(qAlpha(row[x]));
    }
  }
  return face;
}

} // namespace

std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName, double ratio) {
  using Key = std::tuple<int, int, int, bool, std::string, double>;
  static std::map<Key, std::shared_ptr<const TFontFace>> faces;
  static std::mutex lock;
  const Key key{height, width, weight, italic, faceName ? faceName : "", ratio};
  std::lock_guard guard(lock);
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  auto face = BuildFace(height, width, weight, italic, faceName, ratio);
  faces.emplace(key, face);
  return face;
}
