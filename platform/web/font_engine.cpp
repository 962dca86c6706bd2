// SPDX-License-Identifier: MIT
// The page has no font engine of its own: the rule's text comes from the baked glyph table
// (platform/font_engine.cpp), and a font or character the table lacks is drawn blank.
#include "platform/font_face.h"

namespace vx {

std::shared_ptr<TFontFace> BuildToolkitFontFace(int, int, int, bool, const char*, double) {
  return nullptr;
}

} // namespace vx
