#include "platform/font_face.h"

TFontFace::~TFontFace() {
  for (std::atomic<const TGlyph*>& glyph : Glyphs) delete glyph.load();
}

const TGlyph& TFontFace::Glyph(uint8 byte) const {
  std::atomic<const TGlyph*>& slot = Glyphs[byte];
  if (const TGlyph* drawn = slot.load(std::memory_order_acquire)) return *drawn;
  std::lock_guard guard(Lock);
  const TGlyph* glyph = slot.load(std::memory_order_relaxed);
  if (!glyph) {
    glyph = new TGlyph(DrawGlyph(byte));
    slot.store(glyph, std::memory_order_release);
  }
  return *glyph;
}
