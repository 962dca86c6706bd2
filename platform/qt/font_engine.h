// SPDX-License-Identifier: MIT
// The font engine on Qt: the faces that BuildToolkitFontFace (platform/font_face.h) makes,
// drawn by Qt from the face that reads best at each cell size. The program draws the fonts the
// baked glyph table holds from the table; this engine draws the others, and the table itself.
#pragma once

#include "platform/font_face.h"

namespace vx {

// Starts reading the font configuration and the font caches (what Qt's font database does on
// its first use) in a thread of its own, while the window system is being opened; a no-op
// where fontconfig is not used.
void StartReadingFontConfiguration();
// Waits until that is done: called before anything uses a font, for two set-ups running at
// once would each read everything and one of them be thrown away.
void WaitForFontConfiguration();

// The character as the face for that cell draws it, on a scratch area `margin` pixels larger
// than the cell on every side: coverage outside the middle cell is ink the cell cuts off. At a
// device pixel ratio the cell and the margin are in device pixels, the cell as large as it is
// where it covers most; at other places it covers a column or a row fewer, and the ink keeps
// out of those too.
TGlyph DrawGlyphWithMargin(int height, int width, int weight, bool italic, const char* faceName,
                           uint8 byte, int margin, double ratio = 1.0);

} // namespace vx
