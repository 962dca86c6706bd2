// SPDX-License-Identifier: MIT
// The main window: its construction, menu, keys, view commands and first paint.
#include "platform/qt/frame_peer.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"
#include "tools/reference_windows.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

using namespace vx;

namespace {

constexpr uint32 Grey = 0xFFC0C0C0u;
constexpr uint32 Black = 0xFF000000u;
constexpr uint32 DarkMagenta = 0xFF800080u;

uint32 Pixel(TWndw& window, int x, int y) {
  return window.GetPaintCycle()->GetSurface().Pixel(x, y);
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptions(); }
  void TearDown() override {
    CloseReferenceWindows();
    ResetOptions();
  }
};

// Moved, then closed through the frame's close control with no placement between: the
// settings hold where the frame stood when the close was asked for.
TEST_F(MainWindowTest, ClosingAfterAMoveSavesTheFramesPosition) {
  auto w = MakeShownRuleWindow();
  CloseReferenceWindows();
  QWidget* frame = WidgetOf(*w);
  frame->move(200, 120);
  QApplication::processEvents();
  frame->close();
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_FALSE(w->GetHandle());
  EXPECT_EQ(w->WindowLeft, 200);
  EXPECT_EQ(w->WindowTop, 120);
  w.reset(); // the destructor saves the settings
  const std::vector<unsigned char> bytes = ReadBytes("norix.cfg");
  ASSERT_EQ(bytes.size(), 23u);
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 15, bytes.end()),
            (std::vector<unsigned char>{200, 0, 0, 0, 120, 0, 0, 0}));
  RemoveFile("norix.cfg");
}

TEST_F(MainWindowTest, ConstructionSetsTheRuleGeometryForTheScreen) {
  auto w = MakeRuleWindow();
  EXPECT_EQ(w->ScaleLength, 984);
  EXPECT_EQ(w->RightEnd, 1004);
  const std::pair<int TWndw::*, int> rows[] = {
      {&TWndw::RowK, 23},          {&TWndw::RowA, 43},
      {&TWndw::RowB, 45},          {&TWndw::RowBI, 65},
      {&TWndw::RowCI, 101},        {&TWndw::RowC, 121},
      {&TWndw::RowD, 123},         {&TWndw::RowL, 145},
      {&TWndw::RowS, 181},         {&TWndw::RowST, 201},
      {&TWndw::RowT, 221},         {&TWndw::CursorTop, 15},
      {&TWndw::CursorBottom, 151}, {&TWndw::CursorBottomTrig, 221},
  };
  for (const auto& [field, value] : rows) EXPECT_EQ((*w).*field, value);
  EXPECT_EQ(w->CursorX, 0);
  EXPECT_EQ(w->PrevStripIndexX, 20);
  EXPECT_EQ(w->StripIndexX, 20);
  EXPECT_TRUE(w->LeftIndexMode);
  EXPECT_TRUE(w->FirstPaint);
  EXPECT_EQ(w->BackColor, TColor::LtGray);
  EXPECT_STREQ(w->Labels.NoNumber(), "no number");
  EXPECT_STREQ(w->Labels.Text(TLabelGroup::HalfDegrees, 1), "2\xB3\xB0");
  EXPECT_EQ(w->Attr.W, 1024);
  EXPECT_EQ(w->Attr.X, 0);
  EXPECT_EQ(w->Attr.Y, 0);
  // As high as its first paint's panel placement will make it, so that it is shown at its
  // size: with the start-up flags, the scales S, ST and T and the values.
  EXPECT_EQ(w->Attr.H, 341);
  EXPECT_EQ(w->Attr.Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
}

TEST_F(MainWindowTest, TheMenuBarHoldsFourCommandsAndTheHelpMenu) {
  auto w = MakeShownRuleWindow();
  QMenuBar* bar = FramePeerOf(w.get())->MenuBar();
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"E&xit", "&Preferences", "&Values", "&Circles", "&Help"}));
  QMenu* help = bar->actions().back()->menu();
  ASSERT_NE(help, nullptr);
  QStringList items;
  for (QAction* a : help->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(items, (QStringList{"&Help", "-", "&Legend", "Table &M", "Table &P", "-", "&About"}));
  for (QAction* a : bar->actions()) EXPECT_FALSE(a->isCheckable());
}

TEST_F(MainWindowTest, TheFirstPaintDrawsTheFrameOfTheRuleAndOpensOneLegend) {
  auto w = MakeShownRuleWindow();
  EXPECT_FALSE(w->FirstPaint);
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 1);
  // The surface is as high as the client area (341 - 43) and the first paint covered all of
  // it, the rows the panel placement added included: the background reaches every corner.
  TFramePeer* frame = FramePeerOf(w.get());
  TPaintCycle* cycle = w->GetPaintCycle();
  EXPECT_EQ(cycle->GetSurface().Height(), 298);
  EXPECT_EQ(frame->ClientHeight(), 298);
  EXPECT_EQ(Pixel(*w, 0, 0), Grey);
  EXPECT_EQ(Pixel(*w, 1017, 0), Grey);
  EXPECT_EQ(Pixel(*w, 0, 297), Grey);
  EXPECT_EQ(Pixel(*w, 1017, 297), Grey);
  // The cursor lies over the index line at x 20, from y 15 to 220.
  for (int y = 15; y <= 220; ++y) EXPECT_EQ(Pixel(*w, 20, y), Black) << y;
  EXPECT_EQ(w->CursorX, 20);
  EXPECT_EQ(w->PrevStripIndexX, 20);
  // A later paint opens no further Legend.
  w->InvalidateRect(TRect(0, 0, 1024, 400), true);
  w->UpdateWindow();
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 1);
}

// Pixels in which the surface differs from what a full repaint would draw.
int DifferencesFromAFreshPaint(TWndw& window) {
  TPaintCycle* cycle = window.GetPaintCycle();
  const TSurface& shown = cycle->GetSurface();
  const TSurface fresh = cycle->PaintFresh();
  int differences = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) differences += shown.Pixel(x, y) != fresh.Pixel(x, y);
  return differences;
}

// While the first paint waits for the window manager, the loop's idle action draws the rule
// ahead; the first paint then draws exactly what it draws without that, and opens its Legend.
TEST_F(MainWindowTest, TheRuleDrawnAheadLeavesTheFirstPaintAsItIs) {
  TSurface plain;
  {
    auto w = MakeShownRuleWindow();
    plain = w->GetPaintCycle()->GetSurface();
    CloseReferenceWindows();
  }
  auto w = MakeRuleWindow();
  w->Create();
  TPaintCycle* cycle = w->GetPaintCycle();
  EXPECT_FALSE(w->IdleAction(0));
  ASSERT_EQ(cycle->PaintCount(), 0) << "drawn ahead, not painted";
  EXPECT_TRUE(w->FirstPaint);
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 0);
  EXPECT_EQ(Pixel(*w, 0, 0), Grey) << "the rule's background is on the surface";
  QApplication::processEvents();
  ASSERT_GT(cycle->PaintCount(), 0);
  EXPECT_FALSE(w->FirstPaint);
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 1);
  const TSurface& surface = cycle->GetSurface();
  ASSERT_EQ(surface.Width(), plain.Width());
  ASSERT_EQ(surface.Height(), plain.Height());
  int differences = 0;
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) differences += surface.Pixel(x, y) != plain.Pixel(x, y);
  EXPECT_EQ(differences, 0);
  // After the first paint the idle action leaves the surface alone.
  w->IdleAction(0);
  EXPECT_EQ(DifferencesFromAFreshPaint(*w), 0);
}

TEST_F(MainWindowTest, TheSurfaceGrowsWithTheClientAndKeepsItsRows) {
  auto w = MakeShownRuleWindow();
  TPaintCycle* cycle = w->GetPaintCycle();
  EXPECT_EQ(DifferencesFromAFreshPaint(*w), 0) << "the first paint is whole";
  // Values off makes the window lower, values on taller again: the surface keeps its rows.
  for (int height : {271, 341}) {
    w->CmValues();
    QApplication::processEvents();
    EXPECT_EQ(w->GetWindowRect().Height(), height);
    EXPECT_EQ(cycle->GetSurface().Height(), 298);
    EXPECT_EQ(DifferencesFromAFreshPaint(*w), 0) << "window height " << height;
  }
}

TEST_F(MainWindowTest, TheIndexLineAndTheCursorStandApart) {
  auto w = MakeShownRuleWindow();
  w->StripOffset = 100;
  w->StripIndexX = 120;
  w->CursorOffset = 300;
  w->TrigShown = false;
  const TSurface fresh = w->GetPaintCycle()->PaintFresh();
  for (int y = 15; y <= 150; ++y) {
    EXPECT_EQ(fresh.Pixel(120, y), DarkMagenta) << y;
    EXPECT_EQ(fresh.Pixel(320, y), Black) << y;
  }
  EXPECT_EQ(fresh.Pixel(120, 151), Grey);
  EXPECT_EQ(fresh.Pixel(320, 151), Grey);
  EXPECT_EQ(w->PrevStripIndexX, 120);
  EXPECT_EQ(w->CursorX, 320);
}

// The cells of the scale names and the colour of their letters.
struct TNameCase {
  int x, y;   // top left of the cell
  uint32 Ink; // the colour of the name's letters
  bool TrigOnly;
};

TEST_F(MainWindowTest, ScaleNamesStandInTheirCellsInTheirColours) {
  const TNameCase names[] = {
      {3, 171, Black, true},        {3, 191, Black, true},        {3, 211, Black, true},
      {3, 33, 0xFF000080u, false},  {3, 123, 0xFF000080u, false}, {3, 13, 0xFF008000u, false},
      {3, 145, 0xFF008000u, false}, {3, 90, 0xFFFF0000u, false},  {3, 63, 0xFFFF0000u, false},
      {3, 111, DarkMagenta, false}, {3, 45, DarkMagenta, false},
  };
  auto w = MakeShownRuleWindow();
  for (bool trig : {true, false}) {
    w->TrigShown = trig;
    const TSurface fresh = w->GetPaintCycle()->PaintFresh();
    for (const TNameCase& name : names) {
      int ink = 0, other = 0;
      for (int y = name.y; y < name.y + 12; ++y)
        for (int x = name.x; x < name.x + 12; ++x) {
          const uint32 p = fresh.Pixel(x, y);
          if (p == name.Ink)
            ++ink;
          else if (p != Grey)
            ++other;
        }
      const bool shown = trig || !name.TrigOnly;
      EXPECT_EQ(ink > 0, shown) << "name at y " << name.y << (trig ? " with" : " without")
                                << " the circles";
      EXPECT_EQ(other, 0) << "name at y " << name.y;
    }
  }
}

TEST_F(MainWindowTest, InRightIndexModeTheStripNamesMoveToTheRightMargin) {
  auto w = MakeShownRuleWindow();
  w->LeftIndexMode = false;
  const TSurface fresh = w->GetPaintCycle()->PaintFresh();
  auto inkIn = [&](int x0, int y0, uint32 ink) {
    int n = 0;
    for (int y = y0; y < y0 + 12; ++y)
      for (int x = x0; x < x0 + 12; ++x) n += fresh.Pixel(x, y) == ink;
    return n;
  };
  EXPECT_GT(inkIn(1006, 90, 0xFFFF0000u), 0) << "CI at RightEnd + 2";
  EXPECT_GT(inkIn(1006, 111, DarkMagenta), 0) << "C at RightEnd + 2";
  EXPECT_EQ(inkIn(3, 90, 0xFFFF0000u), 0) << "no CI at the left";
  EXPECT_GT(inkIn(3, 13, 0xFF008000u), 0) << "K stays at the left";
}

TEST_F(MainWindowTest, ValuesAndCirclesFlipTheirFlagAndInvalidateTheLowerBand) {
  auto w = MakeShownRuleWindow();
  TPaintCycle* cycle = w->GetPaintCycle();
  const std::pair<const char*, void (TWndw::*)()> commands[] = {{"Values", &TWndw::CmValues},
                                                                {"Circles", &TWndw::CmCircles}};
  for (const auto& [name, command] : commands) {
    const bool valuesBefore = w->ValuesShown, trigBefore = w->TrigShown;
    const int cursorX = w->CursorX;
    ((*w).*command)();
    EXPECT_NE(w->ValuesShown != valuesBefore, w->TrigShown != trigBefore) << name;
    // The band from RowL to the bottom of the screen, clipped to the client's surface, which
    // is as high as the client with the panel shown.
    const TRegion& update = cycle->GetUpdateRegion();
    EXPECT_EQ(update.Bounds(), TRect(0, 145, cycle->GetSurface().Width(), 298)) << name;
    EXPECT_TRUE(update.Contains(0, 145) && !update.Contains(0, 144)) << name;
    EXPECT_EQ(w->CursorX, cursorX) << name << " repaints nothing by itself";
    ((*w).*command)();
    EXPECT_EQ(w->ValuesShown, valuesBefore) << name << " twice returns";
    EXPECT_EQ(w->TrigShown, trigBefore) << name << " twice returns";
    QApplication::processEvents();
    EXPECT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << "the next paint redraws the band";
  }
}

// The items with an accelerator show it in the shortcut column and give it assistive
// technologies as their key; their texts stay the resources' own.
TEST_F(MainWindowTest, TheMenusShowTheAcceleratorsOfTheirItems) {
  auto w = MakeShownRuleWindow();
  QMenuBar* bar = FramePeerOf(w.get())->MenuBar();
  ASSERT_NE(bar, nullptr);
  QStringList keys;
  auto collect = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions)
      if (!a->isSeparator() && !a->menu())
        keys << a->text() + QLatin1Char('=') + a->shortcut().toString(QKeySequence::PortableText);
  };
  collect(bar->actions());
  QMenu* help = bar->actions().back()->menu();
  collect(help->actions());
  EXPECT_EQ(keys,
            (QStringList{"E&xit=Ctrl+X", "&Preferences=", "&Values=", "&Circles=", "&Help=F1",
                         "&Legend=Shift+L", "Table &M=Shift+M", "Table &P=Shift+P", "&About="}));
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(help);
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* legend = menu->child(2);
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->text(QAccessible::Name), QStringLiteral("Legend"));
  EXPECT_EQ(legend->text(QAccessible::Accelerator), QStringLiteral("Shift+L"));
}

TEST_F(MainWindowTest, AcceleratorKeysBecomeCommands) {
  auto w = MakeShownRuleWindow();
  CloseReferenceWindows();
  QWidget* client = ClientWidgetOf(*w);
  const std::pair<Qt::Key, int> keys[] = {
      {Qt::Key_L, IDD_LEGEND}, {Qt::Key_M, IDD_TABLEM}, {Qt::Key_P, IDD_TABLEP}};
  for (const auto& [key, templateId] : keys) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, QString());
    QApplication::sendEvent(client, &press);
    QApplication::processEvents();
    EXPECT_EQ(OpenWindows(templateId), 1) << "Shift+" << char('A' + (key - Qt::Key_A));
  }
  // Without Shift the letters are no command.
  QKeyEvent plain(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
  QApplication::sendEvent(client, &plain);
  QApplication::processEvents();
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 1);
}

// A compositor may keep the keyboard in the Legend while it is open: the main window's keys
// work there too, as in the windows it owns; a modal dialog keeps its keys.
TEST_F(MainWindowTest, AcceleratorKeysWorkInTheReferenceWindows) {
  auto w = MakeShownRuleWindow();
  CloseReferenceWindows();
  w->CmLegend();
  QApplication::processEvents();
  QWidget* legend = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->property(TemplateIdProperty).toInt() == IDD_LEGEND) legend = top;
  ASSERT_NE(legend, nullptr);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier, QString());
  QApplication::sendEvent(legend, &press);
  QApplication::processEvents();
  EXPECT_EQ(OpenWindows(IDD_TABLEM), 1);
  legend->setWindowModality(Qt::ApplicationModal);
  QApplication::sendEvent(legend, &press);
  QApplication::processEvents();
  EXPECT_EQ(OpenWindows(IDD_TABLEM), 1) << "a modal window keeps its keys";
  legend->setWindowModality(Qt::NonModal);
}

// In a reference window that keeps the keyboard, the keys it does not use are the main
// window's: the rule's keys, Ctrl+C, the menu bar's letters; Escape closes the window itself.
TEST_F(MainWindowTest, TheRulesKeysWorkInAReferenceWindowThatKeepsTheKeyboard) {
  auto w = MakeShownRuleWindow();
  CloseReferenceWindows();
  w->CmLegend();
  QApplication::processEvents();
  const auto legends = WindowsOfTemplate(IDD_LEGEND);
  ASSERT_EQ(legends.size(), 1u);
  QWidget* legend = legends[0];
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(legend, &event);
    QApplication::processEvents();
  };
  press(Qt::Key_End);
  EXPECT_EQ(w->CursorOffset, w->ScaleLength);
  press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(w->StripIndexX, w->RightEnd) << "Ctrl+Home: the left index at the cursor";
  press(Qt::Key_V, Qt::AltModifier);
  EXPECT_FALSE(w->ValuesShown) << "Alt+V chooses Values";
  press(Qt::Key_V, Qt::AltModifier);
  EXPECT_TRUE(w->ValuesShown);
  legend->setWindowModality(Qt::ApplicationModal);
  press(Qt::Key_Home);
  EXPECT_EQ(w->CursorOffset, w->ScaleLength) << "a modal window keeps its keys";
  legend->setWindowModality(Qt::NonModal);
  press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(OpenWindows(IDD_LEGEND), 0) << "Escape closes the Legend";
  EXPECT_EQ(w->CursorOffset, w->ScaleLength);
}

TEST_F(MainWindowTest, TheWindowIsAsWideAsTheScreenAndHasNoMaximizeBox) {
  auto w = MakeShownRuleWindow();
  const TRect outer = w->GetWindowRect();
  EXPECT_EQ(outer.left, 0);
  EXPECT_EQ(outer.top, 0);
  EXPECT_EQ(outer.Width(), 1024);
  EXPECT_EQ(outer.Height(), 341);
  QWidget* frame = WidgetOf(*w);
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "not resizable";
}

} // namespace
