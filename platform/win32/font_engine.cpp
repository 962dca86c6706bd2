// SPDX-License-Identifier: MIT
// The Win32 build has no font engine of its own for the rule: its text comes from the baked
// glyph table (platform/font_engine.cpp) at the device pixel ratio the frame draws at, and a
// font or character the table lacks is drawn blank. The dialogs are Windows' own controls.
#include "platform/font_face.h"

namespace vx {

std::shared_ptr<TFontFace> BuildToolkitFontFace(int, int, int, bool, const char*, double) {
  return nullptr;
}

} // namespace vx
