// SPDX-License-Identifier: MIT
// Writes the list of the help book's pictures, one line each: the worked example's name, then
// the rows of regions WIDTHxHEIGHT+LEFT+TOP (side by side, separated by commas) that
// vernalux-script cuts its picture to, one --crop option per row, separated by tabs. The
// regions come from the rule's layout on a screen 1024 pixels wide, as the book's numbers are,
// and from the values panel's place in its template.
//   vernalux-help-crops LIST
#include "platform/dialog_units.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"
#include "rule/layout.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace vx;

namespace {

using namespace RuleLayout;

constexpr int32 ScreenWidth = 1024;

// The rows of the rule a picture shows, from Top down to Bottom (excluded).
struct TBand {
  int32 Top;
  int32 Bottom;
};

// A stretch of the rule that the example is about, Width pixels from x = Left.
struct TSpan {
  int32 Left;
  int32 Width;
};

struct THelpPicture {
  const char* Name;
  TBand Band;
  std::vector<TSpan> Spans; // left to right, after the column of the scale names
  bool RightIndex;          // the strip stands by its right index: its names in the right margin
  int PanelRows;            // the rows of the values panel the example reads
};

const THelpPicture Pictures[] = {
    // From the top down to L's labels.
    {"multiplication", {0, RowL + 17}, {{285, 240}}, false, 3},
    {"division", {0, RowL + 17}, {{185, 170}}, true, 2},
    // From the top down to D's ticks; with D's tenths labels.
    {"squares", {0, RowD + 9}, {{460, 240}}, false, 1},
    {"cubes", {0, RowD + 17}, {{250, 140}}, false, 2},
    // The strip, from A's baseline down to D's ticks.
    {"reciprocals", {RowA - 3, RowD + 9}, {{145, 120}}, false, 2},
    // From C's name down to L's labels; down to T's.
    {"logarithms", {RowC - 11, RowL + 19}, {{255, 130}}, false, 2},
    {"trig", {RowC - 11, RowT + 7}, {{645, 130}}, false, 3},
    {"smallangles", {RowC - 11, RowT + 7}, {{490, 130}}, false, 3},
    {"rightindex", {0, RowL + 17}, {{55, 290}}, true, 2},
};

std::string Region(int32 left, int32 top, int32 width, int32 height) {
  return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
         std::to_string(top);
}

// The rule's row: the names' column in the left margin, the example's stretches, and the
// strip's names in the right margin where they stand.
std::string RuleRow(const THelpPicture& picture) {
  const TBand band = picture.Band;
  const int32 height = band.Bottom - band.Top;
  std::string row = Region(0, band.Top, LeftMargin, height);
  for (const TSpan& span : picture.Spans)
    row += "," + Region(span.Left, band.Top, span.Width, height);
  if (picture.RightIndex)
    row += "," + Region(StripNamesRight(RightEnd(ScreenWidth)), band.Top, NameWidth, height);
  return row;
}

// The panel's row: its first rows, 19 pixels each and one more above, inside its frame.
std::string PanelRow(const THelpPicture& picture) {
  const TDialogTemplate* panel = FindDialogTemplate(IDD_LARGE_PANEL);
  if (!panel) return std::string();
  const int32 left = DialogUnitsToPixelsX(panel->X);
  const int32 top = DialogUnitsToPixelsY(panel->Y);
  const int32 width = DialogUnitsToPixelsX(panel->Width);
  return Region(left - 2, top + 1, width - 1, 1 + 19 * picture.PanelRows);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vernalux-help-crops LIST\n");
    return 2;
  }
  std::string text;
  for (const THelpPicture& picture : Pictures) {
    const std::string panel = PanelRow(picture);
    if (panel.empty()) {
      std::fprintf(stderr, "vernalux-help-crops: the values panel has no template\n");
      return 1;
    }
    text += std::string(picture.Name) + "\t" + RuleRow(picture) + "\t" + panel + "\n";
  }
  std::FILE* list = std::fopen(argv[1], "w");
  bool written = list && std::fputs(text.c_str(), list) >= 0;
  if (list && std::fclose(list) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "vernalux-help-crops: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
