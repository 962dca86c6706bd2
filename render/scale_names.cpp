// SPDX-License-Identifier: MIT
// The names of the scales, in their colours, at the left (and, for the strip placed by its
// right index, the right) end of the rule.
#include "app/wndw.h"
#include "rule/layout.h"

namespace {

enum class TNameColumn { Stock, Strip };

struct TScaleName {
  int LabelIndex; // in the scale-name group of the labels
  bool TrigOnly;  // drawn only while the trigonometric scales are shown
  TNameColumn Column;
  int TWndw::*Row;
  int RowOffset;
  COLORREF SetColor; // 0: keep the text colour
};

constexpr int NameL = 0, NameD = 1, NameC = 2, NameCI = 3, NameB = 4, NameA = 5, NameK = 6,
              NameT = 7, NameST = 8, NameS = 9, NameBI = 10;

const TScaleName ScaleNames[] = {
    {NameS, true, TNameColumn::Stock, &TWndw::RowS, -10, 0},
    {NameST, true, TNameColumn::Stock, &TWndw::RowST, -10, 0},
    {NameT, true, TNameColumn::Stock, &TWndw::RowT, -10, 0},
    {NameA, false, TNameColumn::Stock, &TWndw::RowA, -10, PALETTEINDEX(4)},
    {NameD, false, TNameColumn::Stock, &TWndw::RowD, 0, 0},
    {NameK, false, TNameColumn::Stock, &TWndw::RowK, -10, PALETTEINDEX(2)},
    {NameL, false, TNameColumn::Stock, &TWndw::RowL, 0, 0},
    {NameCI, false, TNameColumn::Strip, &TWndw::RowCI, -11, PALETTEINDEX(13)},
    {NameBI, false, TNameColumn::Strip, &TWndw::RowBI, -2, 0},
    {NameC, false, TNameColumn::Strip, &TWndw::RowC, -10, PALETTEINDEX(5)},
    {NameB, false, TNameColumn::Strip, &TWndw::RowB, 0, 0},
};

} // namespace

void TWndw::DrawScaleNames(TDC& dc) {
  dc.SetBkColor(BackColor);
  TFont font(12, 6, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
  dc.SelectObject(font);
  const int stripColumn =
      LeftIndexMode ? RuleLayout::NamesLeft : RuleLayout::StripNamesRight(RightEnd);
  for (const TScaleName& name : ScaleNames) {
    if (name.TrigOnly && !TrigShown) continue;
    if (name.SetColor) dc.SetTextColor(TColor(name.SetColor));
    const int x = name.Column == TNameColumn::Stock ? RuleLayout::NamesLeft : stripColumn;
    dc.TextOut(x, this->*name.Row + name.RowOffset,
               Labels.Text(TLabelGroup::ScaleNames, name.LabelIndex), -1);
  }
}
