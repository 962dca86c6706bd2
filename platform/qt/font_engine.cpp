// SPDX-License-Identifier: MIT
// The font mapper: turns a requested text cell (height x average width) into a realized
// face whose every character fills a cell exactly that high and that wide, drawn by Qt's
// font engine from the face that reads best at that size.
#include "platform/qt/font_engine.h"

#include "platform/qt/qt_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#ifdef VERNALUX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <thread>
#endif

namespace vx {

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
// proportions at the height put the answer, rounded up, and steps from there: every size
// tried is a font engine loaded, and the one at the height is often the next size up.
int FitPixelSize(const TFaceChoice& choice, int height, int weight, bool italic) {
  const int largest = height * 2;
  auto fits = [&](int size) { return CellAt(choice, size, weight, italic) <= height; };
  const int cell = std::max(CellAt(choice, height, weight, italic), 1);
  int size = std::clamp((height * height + cell - 1) / cell, 1, largest);
  if (fits(size)) {
    while (size < largest && fits(size + 1)) ++size;
    return size;
  }
  while (size > 1 && !fits(size - 1)) --size;
  return std::max(size - 1, 1);
}

// A character drawn with its baseline origin at `origin` of a cell width x height, on a
// scratch area `margin` pixels larger on every side, and the bounding box of its ink in cell
// coordinates (it may reach outside the cell; empty when the character leaves no ink).
struct TDrawn {
  QImage Image;
  int Margin = 0;
  QRect Ink;
};

TDrawn Draw(const QFont& font, const QString& text, QPointF origin, int width, int height,
            int margin) {
  TDrawn drawn{QImage(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32_Premultiplied),
               margin, QRect()};
  drawn.Image.fill(Qt::transparent);
  {
    QPainter painter(&drawn.Image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin + QPointF(margin, margin), text);
  }
  // The ink's bounds, row by row: its first and last inked columns.
  const int imageWidth = drawn.Image.width(), imageHeight = drawn.Image.height();
  for (int y = 0; y < imageHeight; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(drawn.Image.constScanLine(y));
    int first = 0, last = imageWidth - 1;
    while (first < imageWidth && !qAlpha(row[first])) ++first;
    if (first == imageWidth) continue;
    while (!qAlpha(row[last])) --last;
    drawn.Ink |= QRect(first - margin, y - margin, last - first + 1, 1);
  }
  return drawn;
}

// Wide enough around a cell to hold any ink a character may spill.
int ScratchMargin(int width, int height) {
  return std::max(width, height);
}

// A character's origin when its advance is centred in the cell on the common baseline.
QPointF CentredOrigin(const QFont& font, const QString& text, int width, int baseline) {
  return QPointF((width - QFontMetrics(font).horizontalAdvance(text)) / 2, baseline);
}

int DigitAdvance(const TFaceChoice& choice, int pixelSize, int stretch, int weight, bool italic) {
  const QFontMetrics fm(MakeQFont(choice, pixelSize, stretch, weight, italic));
  return fm.horizontalAdvance(QLatin1Char('0'));
}

// The stretch (in percent: 100, 95, ... 45, else 40) at which the digits' advance fits the
// cell width. The advance shrinks with the stretch, so the search starts where the advance
// at 100 percent puts the answer, rounded up to a step.
int FitStretch(const TFaceChoice& choice, int pixelSize, int width, int weight, bool italic) {
  auto fits = [&](int stretch) {
    return DigitAdvance(choice, pixelSize, stretch, weight, italic) <= width;
  };
  const int full = DigitAdvance(choice, pixelSize, 100, weight, italic);
  if (full <= width) return 100;
  int stretch = std::clamp((100 * width / std::max(full, 1) + 4) / 5 * 5, 45, 95);
  if (fits(stretch)) {
    while (stretch + 5 < 100 && fits(stretch + 5)) stretch += 5;
    return stretch;
  }
  for (stretch -= 5; stretch > 40; stretch -= 5)
    if (fits(stretch)) return stretch;
  return 40;
}

// How a requested cell is drawn: the face, its size and stretch, and where the baseline lies.
struct TFaceSetting {
  TFaceChoice Choice;
  int PixelSize;
  int Stretch;
  int Weight;
  bool Italic;
  int Baseline; // from the top of the cell
};

TFaceSetting SettingFor(int height, int width, int weight, bool italic, const char* faceName) {
  const TFaceChoice choice = ChooseFace(height, width, faceName);
  const int pixelSize = FitPixelSize(choice, height, weight, italic);
  const int stretch = FitStretch(choice, pixelSize, width, weight, italic);
  const QFontMetrics fm(MakeQFont(choice, pixelSize, stretch, weight, italic));
  const int baseline = (height - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
  return {choice, pixelSize, stretch, weight, italic, baseline};
}

// How one character is drawn in its cell: the font, the baseline origin and, when the fit
// has drawn it there already, the drawing on a scratch area.
struct TCharacterFit {
  QFont Font;
  QPointF Origin;
  std::optional<TDrawn> Drawn;
};

// The device pixels a glyph's mask covers (the cell where it covers most) and those its ink
// may take: a cell covers fewer device columns and rows at some places than at others, and
// its text is cut to what it covers where it stands. At ratio 1 the two are the same.
struct TDeviceCell {
  int Width, Height;       // the mask
  int InkWidth, InkHeight; // the ink, from the mask's top left
};

// The character drawn with the font moved just inside the cell's ink area, or nothing when its
// ink is wider than that.
std::optional<TCharacterFit> PlaceInside(const QFont& font, const QString& text,
                                         const TDeviceCell& cell, int baseline) {
  const QPointF placed = CentredOrigin(font, text, cell.Width, baseline);
  TDrawn drawn =
      Draw(font, text, placed, cell.Width, cell.Height, ScratchMargin(cell.Width, cell.Height));
  const QRect ink = drawn.Ink;
  if (ink.width() > cell.InkWidth) return std::nullopt;
  if (ink.isEmpty() || QRect(0, 0, cell.InkWidth, cell.InkHeight).contains(ink))
    return TCharacterFit{font, placed, std::move(drawn)};
  // Just inside across, and up or down as little as it can.
  QPointF origin = placed;
  if (ink.left() < 0) origin.rx() -= ink.left();
  if (ink.right() >= cell.InkWidth) origin.rx() -= ink.right() - (cell.InkWidth - 1);
  if (ink.height() <= cell.InkHeight) {
    if (ink.top() < 0) origin.ry() -= ink.top();
    if (ink.bottom() >= cell.InkHeight) origin.ry() -= ink.bottom() - (cell.InkHeight - 1);
  }
  return TCharacterFit{font, origin, std::nullopt};
}

// A character stands in its cell as the face places it. One whose ink would reach past the
// cell is moved just inside; one too wide for the cell is drawn at the widest stretch (in
// steps of 5 percent) at which it fits.
TCharacterFit FitCharacter(const TFaceSetting& setting, const QString& text,
                           const TDeviceCell& cell) {
  auto fontAt = [&](int stretch) {
    return MakeQFont(setting.Choice, setting.PixelSize, stretch, setting.Weight, setting.Italic);
  };
  const QFont face = fontAt(setting.Stretch);
  if (auto fit = PlaceInside(face, text, cell, setting.Baseline)) return *fit;
  // Narrower step by step from the face's stretch: the first that fits is the widest, and
  // it lies a step or two below (every stretch tried is a font engine and a drawing).
  for (int stretch = setting.Stretch - 5; stretch >= 5; stretch -= 5)
    if (auto fit = PlaceInside(fontAt(stretch), text, cell, setting.Baseline)) return *fit;
  return {face, CentredOrigin(face, text, cell.Width, setting.Baseline), std::nullopt};
}

// The coverage of one character in a cell of width x height, drawn on a scratch area
// `margin` pixels larger on every side (0: the cell itself).
std::vector<uint8> DrawCharacter(const TFaceSetting& setting, int width, int height, uint8 byte,
                                 int margin) {
  const int w = width + 2 * margin, h = height + 2 * margin;
  std::vector<uint8> mask(std::size_t(w) * std::size_t(h), 0);
  if (LeavesNoInk(byte)) return mask;
  const char c = char(byte);
  const QString text = FromAnsi(&c, 1);
  TCharacterFit fit = FitCharacter(setting, text, {width, height, width, height});
  if (!fit.Drawn || fit.Drawn->Margin < margin)
    fit.Drawn = Draw(fit.Font, text, fit.Origin, width, height, margin);
  const int skip = fit.Drawn->Margin - margin;
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(fit.Drawn->Image.constScanLine(y + skip));
    for (int x = 0; x < w; ++x)
      mask[std::size_t(y) * std::size_t(w) + std::size_t(x)] = uint8(qAlpha(row[x + skip]));
  }
  return mask;
}

// The device pixels a logical length covers at the ratio, rounded up: where it covers most.
int DeviceLength(int logical, double ratio) {
  return int(std::ceil(double(logical) * ratio - 1e-9));
}

// The device pixels it covers where it covers fewest: from the origin, as the surface maps a
// logical coordinate to the device pixel where it begins (a small allowance keeps products
// such as 4 * 1.75 = 7 whole).
int NarrowestDeviceLength(int logical, double ratio) {
  return int(std::floor(double(logical) * ratio + 1e-9));
}

// The character drawn at the device's pixel size into a cell of device pixels: the same face,
// hinted and rasterized there (drawing the logical font through a scaled painter would thin
// its strokes away at fractional ratios).
std::vector<uint8> DrawCharacterAt(const TFaceSetting& setting, int width, int height, uint8 byte,
                                   double ratio, int margin) {
  const int w = DeviceLength(width, ratio), h = DeviceLength(height, ratio);
  const int mw = w + 2 * margin, mh = h + 2 * margin;
  std::vector<uint8> mask(std::size_t(mw) * std::size_t(mh), 0);
  if (LeavesNoInk(byte)) return mask;
  const char c = char(byte);
  const QString text = FromAnsi(&c, 1);
  // The same fitting rules at the device's size: the character hinted there stays whole in
  // its cell of device pixels, wherever the cell stands.
  TFaceSetting device = setting;
  device.PixelSize = int(std::lround(setting.PixelSize * ratio));
  device.Baseline = int(std::lround(setting.Baseline * ratio));
  const TDeviceCell cell{w, h, NarrowestDeviceLength(width, ratio),
                         NarrowestDeviceLength(height, ratio)};
  const TCharacterFit fit = FitCharacter(device, text, cell);
  const TDrawn drawn = Draw(fit.Font, text, fit.Origin, w, h, margin);
  for (int y = 0; y < mh; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(drawn.Image.constScanLine(y));
    for (int x = 0; x < mw; ++x)
      mask[std::size_t(y) * std::size_t(mw) + std::size_t(x)] = uint8(qAlpha(row[x]));
  }
  return mask;
}

} // namespace

std::shared_ptr<TFontFace> BuildToolkitFontFace(int height, int width, int weight, bool italic,
                                                const char* faceName, double ratio) {
  auto face = std::make_shared<TFontFace>();
  face->CellHeight = std::max(height, 1);
  face->AverageWidth = std::max(width, 1);
  const TFaceSetting setting =
      SettingFor(face->CellHeight, face->AverageWidth, weight, italic, faceName);
  face->Family = setting.Choice.Family;
  face->PixelSize = setting.PixelSize;
  face->DrawGlyph = [setting, width = face->AverageWidth, height = face->CellHeight,
                     ratio](uint8 byte) {
    TGlyph glyph;
    glyph.Advance = width;
    glyph.Width = DeviceLength(width, ratio);
    glyph.Height = DeviceLength(height, ratio);
    glyph.Mask = ratio == 1.0 ? DrawCharacter(setting, width, height, byte, 0)
                              : DrawCharacterAt(setting, width, height, byte, ratio, 0);
    return glyph;
  };
  return face;
}

TGlyph DrawGlyphWithMargin(int height, int width, int weight, bool italic, const char* faceName,
                           uint8 byte, int margin, double ratio) {
  height = std::max(height, 1);
  width = std::max(width, 1);
  margin = std::max(margin, 0);
  const TFaceSetting setting = SettingFor(height, width, weight, italic, faceName);
  TGlyph glyph;
  glyph.Advance = width;
  glyph.Width = DeviceLength(width, ratio) + 2 * margin;
  glyph.Height = DeviceLength(height, ratio) + 2 * margin;
  glyph.Mask = ratio == 1.0 ? DrawCharacter(setting, width, height, byte, margin)
                            : DrawCharacterAt(setting, width, height, byte, ratio, margin);
  return glyph;
}

#ifdef VERNALUX_HAVE_FONTCONFIG
namespace {

// The thread reading the font configuration.
std::thread* ConfigurationReader = nullptr;

} // namespace
#endif

void StartReadingFontConfiguration() {
#ifdef VERNALUX_HAVE_FONTCONFIG
  // FcInit reads the configuration files and the caches of every font directory, which takes
  // several milliseconds; Qt's own first FcInit then finds them read. Fontconfig keeps them for
  // the process's life and may be set up from any thread. An exit before the wait below waits
  // too, so that nothing is left half made.
  if (ConfigurationReader) return;
  ConfigurationReader = new std::thread([] { FcInit(); });
  std::atexit(WaitForFontConfiguration);
#endif
}

void WaitForFontConfiguration() {
#ifdef VERNALUX_HAVE_FONTCONFIG
  if (ConfigurationReader && ConfigurationReader->joinable()) ConfigurationReader->join();
#endif
}

} // namespace vx
