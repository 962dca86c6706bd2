// SPDX-License-Identifier: MIT
// Bakes the glyph cells of the rule's text with Qt's font engine into a source file: every
// character of the labels table and the scale names, in every font the rule draws with, at
// the device pixel ratios of resources/rule_glyphs.h. Every build draws the rule's text at those
// ratios from that table (platform/font_engine.cpp): the desktop opens no font for it, and the
// page shows the desktop's very pixels.
//   vernalux-bake-glyphs FILE   writes the table to FILE (resources/rule_glyphs.cpp)
#include "platform/constants.h"
#include "platform/font_face.h"
#include "platform/qt/startup.h"
#include "platform/types.h"
#include "resources/glyph_masks.h"
#include "resources/rule_glyphs.h"
#include "rule/labels.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace vx;

namespace {

// The fonts of the rule: the label fonts (4 pixels wide, 10 and 12 high) and the scale names'.
struct TRuleFont {
  int Height;
  int Width;
};
constexpr TRuleFont RuleFonts[] = {{10, 4}, {12, 4}, {12, 6}};

// Every character of every text of the labels table (the names included), blanks aside.
std::set<uint8> LabelCharacters() {
  TLabels labels{};
  labels.Fill();
  const char* first = reinterpret_cast<const char*>(&labels);
  std::set<uint8> characters;
  for (std::size_t i = 0; i < sizeof labels; ++i)
    if (first[i] && first[i] != ' ') characters.insert(uint8(first[i]));
  return characters;
}

// A C++ string literal of the bytes, split into lines: printable characters as they are, the
// others as three-digit octal escapes (which no following digit can lengthen).
std::string Literal(const std::string& bytes) {
  std::string rows, line;
  for (unsigned char b : bytes) {
    char piece[8];
    if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"' && b != '?')
      std::snprintf(piece, sizeof piece, "%c", b);
    else
      std::snprintf(piece, sizeof piece, "\\%03o", unsigned(b));
    if (line.size() + std::strlen(piece) > 84) {
      rows += "\n     \"" + line + '"';
      line.clear();
    }
    line += piece;
  }
  return rows + "\n     \"" + line + '"';
}

std::string Table() {
  std::ostringstream out;
  out << "// SPDX-License-Identifier: MIT\n"
         "// The rule's glyph cells as the desktop font engine draws them, made by\n"
         "// tools/bake_glyphs.cpp (vernalux-bake-glyphs): do not edit. Each mask is its\n"
         "// coverage in runs, as resources/glyph_masks.h describes them.\n"
         "#include \"resources/rule_glyphs.h\"\n\n"
         "const TBakedGlyph RuleGlyphs[] = {\n";
  int count = 0;
  for (const TRuleFont& font : RuleFonts)
    for (int permille : RuleGlyphRatioPermilles) {
      const double ratio = permille / 1000.0;
      // Drawn by Qt's font engine, not read back from the table the program has.
      const auto face =
          BuildToolkitFontFace(font.Height, font.Width, FW_NORMAL, false, nullptr, ratio);
      for (uint8 c : LabelCharacters()) {
        const TGlyph& glyph = face->Glyph(c);
        char head[96];
        std::snprintf(head, sizeof head, "    {%d, %d, %d, 0x%02X, %d, %d, %d,", font.Height,
                      font.Width, permille, unsigned(c), glyph.Advance, glyph.Width, glyph.Height);
        out << head << Literal(EncodeGlyphMask(glyph.Mask)) << "},\n";
        ++count;
      }
    }
  out << "};\n\nconst int RuleGlyphCount = " << count << ";\n";
  return out.str();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vernalux-bake-glyphs FILE\n");
    return 2;
  }
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = 1024;
  options.ScreenHeight = 768;
  int qtArgc = 1;
  if (!StartPlatform(qtArgc, argv, options)) return 2;
  const std::string table = Table();
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << table;
  file.close();
  StopPlatform();
  if (!file) {
    std::fprintf(stderr, "vernalux-bake-glyphs: cannot write %s\n", argv[1]);
    return 2;
  }
  return 0;
}
