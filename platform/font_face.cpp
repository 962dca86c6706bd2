// SPDX-License-Identifier: MIT
#include "platform/font_face.h"

#include <map>
#include <string>
#include <tuple>

namespace vx {

TFontFace::~TFontFace() {
  for (std::atomic<const TGlyph*>& glyph : Glyphs) delete glyph.load();
}

const TGlyph& TFontFace::Glyph(uint8 byte) const {
  std::atomic<const TGlyph*>& slot = Glyphs[byte];
  // A glyph already drawn is returned without the lock. The acquire pairs with the release store
  // below, so a reader that sees the pointer also sees the finished mask.
  if (const TGlyph* drawn = slot.load(std::memory_order_acquire)) return *drawn;
  std::lock_guard guard(Lock);
  // Looked at again under the lock, since another thread may have drawn it meanwhile.
  const TGlyph* glyph = slot.load(std::memory_order_relaxed);
  if (!glyph) {
    glyph = new TGlyph(DrawGlyph(byte));
    slot.store(glyph, std::memory_order_release);
  }
  return *glyph;
}

std::shared_ptr<const TFontFace> RealizeFont(int height, int width, int weight, bool italic,
                                             const char* faceName, double ratio) {
  using Key = std::tuple<int, int, int, bool, std::string, double>;
  static std::map<Key, std::shared_ptr<const TFontFace>> faces;
  static std::mutex lock;
  // A null name and an empty one share a face, while ratios must match exactly: 4/3 and 1.333 are
  // two entries.
  const Key key{height, width, weight, italic, faceName ? faceName : "", ratio};
  std::lock_guard guard(lock);
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  auto face = BuildFontFace(height, width, weight, italic, faceName, ratio);
  faces.emplace(key, face);
  return face;
}

} // namespace vx
