// SPDX-License-Identifier: MIT
// The resource set checked once against the dialogs, menus and keys the program is meant to
// have: the dialog templates, the menus and accelerator tables, and the icons. The expected
// tables are written as the dialogs read (rows of a panel, rows of the Legend, columns of names
// and values) and expanded here into template items.
#include "platform/constants.h"
#include "platform/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vx;

namespace {

using enum TControlKind;

// ---------------------------------------------------------------------------------------
// Dialog templates

// What one control must be. Look is the part of its style that shows: SS_RIGHT for
// right-aligned statics, WS_EX_STATICEDGE for sunken ones.
struct Item {
  int Id;
  TControlKind Kind;
  std::string Text;
  int X, Y, W, H;
  // Zero is the look of an ordinary left-aligned control with no sunken edge, so table rows that
  // leave this field out demand that neither style bit is set.
  uint32 Look = 0;
  // Compares the fields one after another, so a single EXPECT_EQ on two items covers id, kind,
  // text, place, size and look at once.
  bool operator==(const Item&) const = default;
};

// Makes a text printable in failure messages: printable ASCII passes through and any other byte
// becomes a hex escape, so the superscript in "= x\xB3" shows as the four characters \xB3. The
// loop variable is unsigned because a negative char would be widened to an int and printed as
// FFFFFFB3.
std::string Escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// GoogleTest finds this function by its name and argument type and calls it when a comparison of
// items fails. It switches back to decimal at the end because std::hex would otherwise stay in
// force for whatever is written to the stream next.
void PrintTo(const Item& item, std::ostream* os) {
  *os << "{" << item.Id << ", kind " << int(item.Kind) << ", \"" << Escaped(item.Text) << "\", "
      << item.X << ", " << item.Y << ", " << item.W << " x " << item.H << ", look 0x" << std::hex
      << item.Look << std::dec << "}";
}

// One dialog template as it should be. The builders below fill it by position, so the order of its
// fields must match their initializers.
struct Expected {
  int Id;
  const char* Caption; // null: none
  int X, Y, W, H;
  uint32 Style;
  // True compares the items index by index as listed. False sorts both sides by id first, so that
  // a panel passes whatever order its controls are in.
  bool Ordered; // the order of the items is fixed
  std::vector<Item> Items;
};

// The test compares a template's style as a whole, so an extra flag fails it just as a missing one
// does. The reference windows differ from Preferences by DS_3DLOOK alone.
constexpr uint32 PanelStyle = WS_CHILD | WS_VISIBLE;
constexpr uint32 PreferencesStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr uint32 ReferenceStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;

// std::sort may swap items with equal ids, so the result is definite only while the ids within a
// template are distinct, as they are in the tables below.
void SortById(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Id < b.Id; });
}

// The values panels, templates 2 and 3.
Expected PanelTemplate(int id) {
  // Template 2 has three rows of cells and is 42 units high; template 3 has the first two rows and
  // is 28 high. They also sit at different heights, y 140 and y 100.
  const bool large = id == 2;
  // The layout table of the Part: row y, label with its x and width, then its field's x.
  struct Cell {
    int Y;
    const char* Label;
    int LabelX, LabelWidth, FieldX;
  };
  // A cell expands to two items, a label and its field, so these 18 cells give 36 items in
  // template 2. The 12 cells of the first two rows give 24 in template 3.
  const Cell cells[] = {
      {4, "A' =", 5, 12, 20},     {4, "B =", 60, 18, 80},      {4, "A' * B =", 125, 25, 152},
      {4, "C =", 196, 18, 216},   {4, "D' =", 256, 18, 276},   {4, "C * D' =", 316, 25, 344},
      {16, "K =", 5, 12, 20},     {16, "L =", 60, 18, 80},     {16, "K' =", 132, 18, 152},
      {16, "L' =", 196, 18, 216}, {16, "CI =", 256, 18, 276},  {16, "BI =", 323, 18, 344},
      {28, "S =", 5, 12, 20},     {28, "ST =", 60, 18, 80},    {28, "T =", 132, 18, 152},
      {28, "S' =", 196, 18, 216}, {28, "ST' =", 256, 18, 276}, {28, "T' =", 323, 18, 344},
  };
  // Label ids of template 2 ("CI =" is 108 in template 3) and the field of each label.
  struct Ids {
    const char* Label;
    int LabelId, FieldId;
  };
  const Ids ids[] = {
      {"A' =", 101, 118}, {"B =", 102, 119},      {"A' * B =", 103, 120}, {"C =", 104, 121},
      {"D' =", 105, 122}, {"C * D' =", 106, 123}, {"S' =", 107, 124},     {"ST' =", 108, 125},
      {"T' =", 109, 126}, {"K' =", 110, 127},     {"L' =", 111, 128},     {"S =", 112, 129},
      {"ST =", 113, 130}, {"T =", 114, 131},      {"K =", 115, 132},      {"L =", 116, 133},
      {"BI =", 117, 136}, {"CI =", 135, 134},
  };
  // The panels have no caption and are the one kind of template built here whose item order is
  // left open.
  Expected e{id, nullptr, 5, large ? 140 : 100, 387, large ? 42 : 28, PanelStyle, false, {}};
  for (const Cell& cell : cells) {
    if (!large && cell.Y == 28) continue;
    const std::string label = cell.Label;
    // The comparison is by content, since label is a std::string. The result is dereferenced
    // without a check for the end, so a label added to the cells needs a row in ids too.
    const Ids* found = std::find_if(std::begin(ids), std::end(ids),
                                    [&](const Ids& i) { return i.Label == label; });
    // In template 2 the id 108 belongs to "ST' =", which stands in the third row. Template 3 has
    // no such row, and there 108 is the label of "CI =". The field of "CI =" is 134 in both.
    const int labelId = (!large && label == "CI =") ? 108 : found->LabelId;
    const int labelHeight = label == "B =" ? 12 : 10;
    e.Items.push_back(
        {labelId, Static, label, cell.LabelX, cell.Y, cell.LabelWidth, labelHeight, SS_RIGHT});
    // The field is expected with an empty text, not a missing one: the test turns a null text into
    // "<null>", which would not match.
    e.Items.push_back({found->FieldId, Static, "", cell.FieldX, cell.Y, 40, 10, WS_EX_STATICEDGE});
  }
  return e;
}

// Preferences, templates 7 (English) and 1 (German), in their listed order.
Expected PreferencesTemplate(int id) {
  const bool german = id == 1;
  // The literal is split because a hex escape takes in all the hex digits that follow it. Written
  // in one piece, the "c" after \xE4 would be read as part of the number.
  const char* naechste = "N\xE4"
                         "chste";
  struct Row {
    int Id;
    TControlKind Kind;
    const char* English;
    const char* German;
    int X, Y, W, H;
  };
  // The order of the rows is part of the expectation. It does not follow the ids (106, 108, 107 in
  // the rounding group), so this table must not be sorted.
  const Row rows[] = {
      {105, GroupBox, "Input", "Eingabe", 8, 8, 50, 84},
      {101, AutoRadioButton, "1 DP", "1 NK", 20, 20, 32, 10},
      {102, RadioButton, "2 DP", "2 NK", 20, 39, 32, 10},
      {103, RadioButton, "3 DP", "3 NK", 20, 57, 32, 10},
      {104, RadioButton, "4 DP", "4 NK", 20, 76, 32, 10},
      {111, GroupBox, "Output", "Ausgabe", 77, 8, 50, 84},
      {112, AutoRadioButton, "1 DP", "1 NK", 88, 20, 32, 12},
      {113, AutoRadioButton, "2 DP", "2 NK", 88, 39, 32, 12},
      {114, AutoRadioButton, "3 DP", "3 NK", 88, 57, 32, 12},
      {115, AutoRadioButton, "4 DP", "4 NK", 88, 74, 32, 12},
      {109, GroupBox, "Round", "Rundung", 147, 8, 52, 84},
      {106, RadioButton, "Nearest", naechste, 156, 24, 40, 12},
      {108, RadioButton, "Down", "Ab", 156, 46, 38, 12},
      {107, RadioButton, "Up", "Auf", 156, 68, 32, 12},
      {116, GroupBox, "Angles", "Winkel", 8, 100, 192, 25},
      {110, CheckBox, "in degrees and minutes", " in Graden und Minuten", 16, 110, 88, 10},
      {118, AutoCheckBox, "show seconds", "Sekunden zeigen", 116, 110, 72, 12},
      {1, PushButton, "OK", "OK", 215, 15, 50, 14},
      {2, PushButton, "Cancel", "Abbruch", 215, 40, 50, 14},
      {9, PushButton, "Default", "Default", 215, 68, 50, 14},
  };
  const char* caption = german ? " Einstellungen" : "Preferences";
  Expected e{id, caption, 0, 0, 282, 133, PreferencesStyle, true, {}};
  for (const Row& r : rows) {
    Item item{r.Id, r.Kind, german ? r.German : r.English, r.X, r.Y, r.W, r.H};
    // Kinds and widths in the table are those of the English dialog; these three lines hold where
    // the German one departs from it. Its first input button is a plain RadioButton, "Ab" is 32
    // wide instead of 38, and "Auf" 28 instead of 32.
    if (german && r.Id == 101) item.Kind = RadioButton;
    if (german && r.Id == 108) item.W = 32;
    if (german && r.Id == 107) item.W = 28;
    e.Items.push_back(item);
  }
  return e;
}

// The Legend: templates 8 (English) and 4 (German), the same controls.
Expected LegendTemplate(int id) {
  struct Row {
    int Y;
    int LetterId, LetterX, LetterW;
    const char* Letter;
    int FormulaId, FormulaX, FormulaW;
    const char* Formula;
  };
  // Rows are listed from top to bottom as the window reads, 10 units apart. The ids do not follow
  // that order: the top letter, "K", is 105 and the one below it, "A", is 101.
  const Row rows[] = {
      {2, 105, 2, 10, "K", 114, 12, 15, "= x\xB3"},
      {12, 101, 2, 10, "A", 115, 12, 17, "= x\xB2"},
      {22, 102, 2, 15, "B", 116, 12, 17, "= x\xB2"},
      {32, 126, 2, 10, "BI", 117, 12, 23, "= 1/x\xB2"},
      {42, 107, 2, 10, "CI", 118, 12, 22, "= 1/x"},
      {52, 103, 2, 10, "C", 119, 12, 15, "= x"},
      {62, 104, 2, 10, "D", 120, 12, 15, "= x"},
      {72, 106, 2, 5, "L", 121, 12, 23, "= lg(x)"},
      {82, 108, 2, 10, "S", 122, 12, 45, "= arcsin(0.1*x)"},
      {92, 109, 2, 10, "ST", 123, 12, 43, "= arc(0.01*x)"},
      {102, 110, 2, 10, "T", 124, 12, 52, "= arctan(0.1*x)"},
  };
  // Letters and formulas are gathered and sorted apart. A single sort over both would put the
  // letter "BI", id 126, behind the last formula, 124, instead of between the two groups.
  std::vector<Item> letters, formulas;
  for (const Row& r : rows) {
    letters.push_back({r.LetterId, Static, r.Letter, r.LetterX, r.Y, r.LetterW, 8});
    formulas.push_back({r.FormulaId, Static, r.Formula, r.FormulaX, r.Y, r.FormulaW, 8});
  }
  // Letters 101 to 110, then 126; then the formulas 114 to 124.
  SortById(letters);
  SortById(formulas);
  // The expected items start as a copy of the sorted letters; the formulas are then appended, 22
  // items in all.
  Expected e{id, id == 8 ? "Legend" : "Skalen", 200, 0, 63, 114, ReferenceStyle, true, letters};
  e.Items.insert(e.Items.end(), formulas.begin(), formulas.end());
  return e;
}

// The mathematical constants: templates 9 (English) and 5 (German).
Expected TableMTemplate(int id) {
  const bool german = id == 5;
  struct Row {
    int Y;
    int NameId, NameW;
    const char* English;
    const char* German; // null: same
    int ValueId;
    const char* Value;
  };
  const Row left[] = {
      {5, 102, 30, "e", nullptr, 101, "= 2.7183"},
      {20, 103, 25, "PI", nullptr, 104, "= 3.1416"},
      {35, 109, 25, "C", nullptr, 110, "= 0.5772"},
      {50, 119, 10, "G", nullptr, 120, "= 0.6180"},
      {65, 116, 35, "sqrt(2)", "Wurzel(2)", 126, "= 1.4142"},
      {80, 117, 35, "sqrt(3)", "Wurzel(3)", 127, "= 1.7321"},
      {95, 118, 35, "sqrt(5)", "Wurzel(5)", 128, "= 2.2361"},
  };
  // The right column has its own y values because from the third row on it stands one unit higher
  // than the left: 34 beside 35, 49 beside 50, and so on to 94 beside 95.
  const Row right[] = {
      {5, 105, 50, "1/e", nullptr, 106, "= 0.3679"},
      {20, 114, 50, "lg(e)", nullptr, 122, "= 0.4343"},
      {34, 113, 50, "ln(10)", nullptr, 121, "= 2.3026"},
      {49, 107, 50, "1/PI", nullptr, 108, "= 0.3183"},
      {64, 111, 50, "PI/4", nullptr, 112, "= 0.7854"},
      {79, 115, 50, "sqrt(2*PI)", "Wurzel(2*PI)", 123, "= 2.5066"},
      {94, 124, 50, "1/sqrt(2*PI)", "1/Wurzel(2*PI)", 125, "= 0.3989"},
  };
  const char* caption = german ? " Mathematische Konstanten" : " Mathematic Constants";
  Expected e{id, caption, 200, 0, 205, 106, ReferenceStyle, true, {}};
  // Turns a row into its name and its value on the same y. For template 5 the row of "sqrt(2)"
  // gives item 116, "Wurzel(2)" at (15, 65), 35 wide, and item 126, "= 1.4142" at (50, 65), 29
  // wide. A null German text falls back to the English one.
  auto add = [&](const Row& r, int nameX, int valueX) {
    const char* name = german && r.German ? r.German : r.English;
    e.Items.push_back({r.NameId, Static, name, nameX, r.Y, r.NameW, 8});
    e.Items.push_back({r.ValueId, Static, r.Value, valueX, r.Y, 29, 8});
  };
  for (const Row& r : left) add(r, 15, 50);
  for (const Row& r : right) add(r, 110, 160);
  // A line one unit wide between the columns: the left values end at x 79 and the right names
  // begin at 110. Its text is the same in both languages.
  e.Items.push_back({129, EtchedFrame, "Rahmen2", 95, 5, 1, 100});
  // The items were added row by row, but the template is expected in id order. The 29 items take
  // the ids 101 to 129 without a gap.
  SortById(e.Items);
  return e;
}

// The physical quantities: templates 10 (English) and 6 (German).
Expected TablePTemplate(int id) {
  const bool german = id == 6;
  // Symbols at x 15, mantissas at x 40 and units at x 105, each on its row y.
  struct Cell {
    int Y, Id, W;
    const char* Text;
  };
  // The language changes one text in this window besides the caption, the symbol at y 85. \xFC is
  // a single byte, so the expected texts are in a one-byte encoding, not UTF-8.
  const Cell symbols[] = {
      {10, 104, 27, "h"},   {25, 103, 27, "c"},       {40, 102, 27, "G"},
      {55, 101, 27, "e"},   {70, 110, 27, "Epsilon"}, {85, 111, 27, german ? "M\xFC" : "Mu"},
      {100, 106, 27, "L"},  {115, 112, 27, "k"},      {130, 107, 14, "Me"},
      {145, 108, 12, "Mp"}, {160, 109, 14, "Mn"},     {175, 105, 9, "g"},
  };
  // The last value, "= 9.8067", has no power of ten, which is why there are 12 mantissas but 11
  // exponents.
  const Cell mantissas[] = {
      {10, 113, 47, "= 6.6262 * 10"},  {25, 116, 47, "= 2.9979 * 10"},
      {40, 119, 47, "= 6.6732 * 10"},  {55, 122, 47, "= 1.6022 * 10"},
      {70, 125, 47, "= 8.8542 * 10"},  {85, 128, 47, "= 1.2566 * 10"},
      {100, 130, 47, "= 6.0220 * 10"}, {115, 134, 47, "= 1.3807 * 10"},
      {130, 139, 48, "= 9.1095 * 10"}, {145, 142, 43, "= 1.6726 * 10"},
      {160, 144, 48, "= 1.6749 * 10"}, {175, 137, 35, "= 9.8067"},
  };
  const Cell units[] = {
      {10, 114, 33, "Js"},     {25, 118, 33, "m/s"},   {40, 121, 33, "Nm\xB2/kg\xB2"},
      {55, 124, 33, "As"},     {70, 127, 33, "As/Vm"}, {85, 129, 33, "Vs/Am"},
      {100, 133, 33, "1/mol"}, {115, 136, 33, "J/k"},  {130, 141, 13, "kg"},
      {145, 146, 13, "kg"},    {160, 147, 13, "kg"},   {175, 138, 16, "m/s\xB2"},
  };
  // Exponents 5 units above their rows; the first eight right-aligned at x 84.
  struct Exponent {
    int Id, X, Y, W;
    bool Right;
    const char* Text;
  };
  // The exponent of the row at y 10 is therefore at y 5, that of the row at 25 at y 20. The last
  // three start at x 85 and are left-aligned.
  const Exponent exponents[] = {
      {115, 84, 5, 10, true, "-34"},    {117, 84, 20, 10, true, "8"},
      {120, 84, 35, 10, true, "-11"},   {123, 84, 50, 10, true, "-19"},
      {126, 84, 65, 10, true, "-12"},   {131, 84, 80, 10, true, "-6"},
      {132, 84, 95, 10, true, "23"},    {135, 84, 110, 10, true, "-23"},
      {140, 85, 125, 15, false, "-31"}, {143, 85, 140, 10, false, "-27"},
      {145, 85, 155, 10, false, "-27"},
  };
  const char* caption = german ? " Physikalische Konstanten" : " Physical Quantities";
  Expected e{id, caption, 200, 0, 143, 191, ReferenceStyle, true, {}};
  for (const Cell& c : symbols) e.Items.push_back({c.Id, Static, c.Text, 15, c.Y, c.W, 8});
  for (const Cell& c : mantissas) e.Items.push_back({c.Id, Static, c.Text, 40, c.Y, c.W, 8});
  for (const Cell& c : units) e.Items.push_back({c.Id, Static, c.Text, 105, c.Y, c.W, 8});
  for (const Exponent& x : exponents)
    e.Items.push_back({x.Id, Static, x.Text, x.X, x.Y, x.W, 8, x.Right ? SS_RIGHT : 0u});
  // Symbols, mantissas, units and exponents were added group by group; sorting mixes them into the
  // expected order. Together they are 47 items with the ids 101 to 147.
  SortById(e.Items);
  return e;
}

// Picks the builder for a template id; the two ids of a case are the two languages or, for 2 and
// 3, the two panels. The default stands for 6 and 10, so it relies on callers passing ids from 1
// to 10.
Expected ExpectedTemplate(int id) {
  switch (id) {
  case 1:
  case 7:
    return PreferencesTemplate(id);
  case 2:
  case 3:
    return PanelTemplate(id);
  case 4:
  case 8:
    return LegendTemplate(id);
  case 5:
  case 9:
    return TableMTemplate(id);
  default:
    return TablePTemplate(id);
  }
}

class DialogTemplateTest : public testing::TestWithParam<int> {};

// Builds the expectation for the id under test, checks the template's own fields, then converts
// its items to the same Item form and compares the two lists.
TEST_P(DialogTemplateTest, MatchesItsDialog) {
  const Expected e = ExpectedTemplate(GetParam());
  const TDialogTemplate* t = FindDialogTemplate(e.Id);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Id, e.Id);
  // A null caption means the template must have none at all; an empty string would fail here.
  if (e.Caption == nullptr)
    EXPECT_EQ(t->Caption, nullptr);
  else
    EXPECT_STREQ(t->Caption, e.Caption);
  EXPECT_EQ(t->X, e.X);
  EXPECT_EQ(t->Y, e.Y);
  EXPECT_EQ(t->Width, e.W);
  EXPECT_EQ(t->Height, e.H);
  EXPECT_EQ(t->Style, e.Style);
  EXPECT_STREQ(t->FontFace, "MS Sans Serif");
  EXPECT_EQ(t->FontPoints, 8);

  std::vector<Item> actual;
  // Look keeps two bits of the styles, so differences in the others go unnoticed here. The mask is
  // applied to controls of any kind, so buttons and group boxes, expected with look 0, must have
  // both bits clear.
  for (const TDialogItem& d : t->Items)
    actual.push_back({d.Id, d.Kind, d.Text ? d.Text : "<null>", d.X, d.Y, d.Width, d.Height,
                      (d.Style & SS_RIGHT) | (d.ExStyle & WS_EX_STATICEDGE)});
  std::vector<Item> expected = e.Items;
  // Both lists are sorted, since the expected panel items are in layout order and not in id order
  // either.
  if (!e.Ordered) {
    SortById(actual);
    SortById(expected);
  }
  // Stops the test on a different count, so that the loop below indexes both lists within their
  // bounds.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "item " << i;
}

// The end of testing::Range is exclusive, so this runs templates 1 to 10. The generator names the
// cases by id, as in "Template7".
INSTANTIATE_TEST_SUITE_P(Resources, DialogTemplateTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& param) {
                           return "Template" + std::to_string(param.param);
                         });

// ---------------------------------------------------------------------------------------
// Menus and accelerators

struct MenuRow {
  const char* Text; // null: separator
  uint Command;
};

// A menu bar of four plain items followed by one drop-down of seven. The array sizes are fixed: a
// list with fewer rows would be filled up with zeroed ones, which the test reads as separators.
struct ExpectedMenu {
  int Id;
  MenuRow Bar[4];
  const char* DropDown;
  MenuRow Help[7];
};

TEST(ResourcesTest, MenusHaveTheirTextsOrderAndCommands) {
  // Menu 1 is German and menu 2 English. The commands are the same at the same positions, so a
  // choice does the same in either language.
  const ExpectedMenu menus[] = {
      {1,
       {{"&Beenden", 11842}, {"&Einstellungen", 11843}, {"&Werte", 11848}, {"&Kreise", 11847}},
       "&Hilfe",
       {{"&Hilfe", 11845},
        {nullptr, 0},
        {"&Legende", 11846},
        {"Tafel &M", 11849},
        {"Tafel &P", 11850},
        {nullptr, 0},
        {"H&ersteller", 11844}}},
      {2,
       {{"E&xit", 11842}, {"&Preferences", 11843}, {"&Values", 11848}, {"&Circles", 11847}},
       "&Help",
       {{"&Help", 11845},
        {nullptr, 0},
        {"&Legend", 11846},
        {"Table &M", 11849},
        {"Table &P", 11850},
        {nullptr, 0},
        {"&About", 11844}}},
  };
  // Checks a plain item or a separator, neither of which may have a popup; a separator must also
  // have command 0. A failed ASSERT_NE leaves just this lambda, so the remaining items are still
  // checked.
  auto expectItem = [](const TMenuItem& item, const MenuRow& row) {
    if (row.Text == nullptr) {
      EXPECT_EQ(item.Text, nullptr) << "separator";
    } else {
      ASSERT_NE(item.Text, nullptr) << row.Text;
      EXPECT_STREQ(item.Text, row.Text);
    }
    EXPECT_EQ(item.Command, row.Command) << (row.Text ? row.Text : "separator");
    EXPECT_TRUE(item.Popup.empty()) << (row.Text ? row.Text : "separator");
  };
  for (const ExpectedMenu& m : menus) {
    SCOPED_TRACE("menu " + std::to_string(m.Id));
    const TMenuResource* menu = FindMenuResource(m.Id);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Id, m.Id);
    // Four plain items and the drop-down. The count must hold before the fixed indices below are
    // used.
    ASSERT_EQ(menu->Items.size(), 5u);
    for (int i = 0; i < 4; ++i) expectItem(menu->Items[i], m.Bar[i]);
    const TMenuItem& dropDown = menu->Items[4];
    ASSERT_NE(dropDown.Text, nullptr);
    EXPECT_STREQ(dropDown.Text, m.DropDown);
    ASSERT_EQ(dropDown.Popup.size(), 7u);
    for (int i = 0; i < 7; ++i) expectItem(dropDown.Popup[i], m.Help[i]);
  }
}

TEST(ResourcesTest, AcceleratorTablesHaveTheirOrderAndKeys) {
  struct Row {
    uint8 Flags;
    std::uint16_t Key;
    std::uint16_t Command;
  };
  // The commands are those of the menu items: 11845 is Help, 11846 the Legend, 11849 and 11850 the
  // two tables, 11842 Exit. A key and its menu item must keep the same number.
  const Row f1{FVIRTKEY, 0x70, 11845};
  const Row shiftL{FVIRTKEY | FSHIFT, 'L', 11846};
  const Row shiftM{FVIRTKEY | FSHIFT, 'M', 11849};
  const Row shiftP{FVIRTKEY | FSHIFT, 'P', 11850};
  const Row ctrlX{FVIRTKEY | FCONTROL, 'X', 11842};
  // Both tables hold the same five keys, but Ctrl+X is last in table 1 and first in table 2. The
  // entries are compared by index, so this order counts.
  const struct {
    int Id;
    std::vector<Row> Rows;
  } tables[] = {
      {1, {f1, shiftL, shiftM, shiftP, ctrlX}},
      {2, {ctrlX, f1, shiftL, shiftM, shiftP}},
  };
  for (const auto& expected : tables) {
    SCOPED_TRACE("accelerator table " + std::to_string(expected.Id));
    const TAcceleratorTable* table = FindAcceleratorTable(expected.Id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Id, expected.Id);
    ASSERT_EQ(table->Entries.size(), expected.Rows.size());
    for (size_t i = 0; i < expected.Rows.size(); ++i) {
      EXPECT_EQ(table->Entries[i].Flags, expected.Rows[i].Flags) << "entry " << i;
      EXPECT_EQ(table->Entries[i].Key, expected.Rows[i].Key) << "entry " << i;
      EXPECT_EQ(table->Entries[i].Command, expected.Rows[i].Command) << "entry " << i;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Icons

TEST(ResourcesTest, IconsHaveTheirSizesAndAreWellFormedXpm) {
  const struct { int Id, Width, Height; } icons[] = {{1, 70, 40}, {2, 32, 32}};
  for (const auto& expected : icons) {
    SCOPED_TRACE("icon " + std::to_string(expected.Id));
    const TIconResource* icon = FindIconResource(expected.Id);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Id, expected.Id);
    EXPECT_EQ(icon->Width, expected.Width);
    EXPECT_EQ(icon->Height, expected.Height);
    ASSERT_FALSE(icon->Xpm.empty());
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    // The first string of an XPM holds width, height, number of colours and characters per pixel.
    // The variables start at 0, so a header that cannot be read fails the checks below.
    std::istringstream(icon->Xpm[0]) >> width >> height >> colours >> charsPerPixel;
    EXPECT_EQ(width, expected.Width);
    EXPECT_EQ(height, expected.Height);
    EXPECT_GE(colours, 1);
    EXPECT_LE(colours, 256);
    // This has to stop the test: with 0 characters per pixel the keys and pixel codes would all be
    // empty and match each other.
    ASSERT_GE(charsPerPixel, 1);
    // One header, one line per colour and one per pixel row: a 32 x 32 icon with 4 colours has 37
    // strings. The loops below index by these counts and depend on this check.
    ASSERT_EQ(icon->Xpm.size(), size_t(1 + colours + height));
    std::vector<std::string> keys;
    // Keeps the pixel code at the start of a colour line and drops the colour definition after it.
    for (int i = 1; i <= colours; ++i) keys.push_back(std::string(icon->Xpm[i], charsPerPixel));
    for (int y = 0; y < height; ++y) {
      const std::string row = icon->Xpm[1 + colours + y];
      // The exact length keeps substr below within the row; with 2 characters per pixel a row of
      // 32 pixels is 64 long.
      ASSERT_EQ(row.size(), size_t(width * charsPerPixel)) << "row " << y;
      // Cuts the row into codes and looks each one up among the keys, so a pixel that uses an
      // undeclared colour is reported with its position.
      for (int x = 0; x < width; ++x)
        EXPECT_NE(std::find(keys.begin(), keys.end(), row.substr(x * charsPerPixel, charsPerPixel)),
                  keys.end())
            << "pixel " << x << ", " << y;
    }
  }
}

// The ids lie just outside those tested above: 0 and 11 around the dialog templates 1 to 10, and 3
// after the two menus, accelerator tables and icons. A lookup must answer null rather than some
// nearby resource.
TEST(ResourcesTest, UnknownIdsFindNothing) {
  EXPECT_EQ(FindDialogTemplate(0), nullptr);
  EXPECT_EQ(FindDialogTemplate(11), nullptr);
  EXPECT_EQ(FindMenuResource(3), nullptr);
  EXPECT_EQ(FindAcceleratorTable(3), nullptr);
  EXPECT_EQ(FindIconResource(3), nullptr);
}

} // namespace
