// SPDX-License-Identifier: MIT
// The values panel: which panel a paint creates, fills or deletes, what its fields show, and
// the window height that makes room for it.
#include "platform/qt/qt_text.h"
#include "platform/qt/window_lookup.h"
#include "platform/resource.h"
#include "readings/reading_texts.h"
#include "readings/values_panel.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

using namespace vx;

namespace {

// Builds the main window, flips its view flags and reads the panels back through the toolkit's
// widgets: geometry, label texts, paints and focus. The fixture starts a test from default flags
// and a window already painted once, so the large panel exists; Show then toggles flags and
// paints, after which the panels and the window height are checked. The template test needs no
// window, and the script tests run the driver and read the same state from the facts it prints.
QWidget* PanelWidget(TDialog* panel) {
  return panel ? WidgetOf(*panel) : nullptr;
}

// The cast gives null for a missing control as for one that is no label, and both come back as
// "<no field>", so a test can also ask for a field's absence.
QString FieldText(TDialog* panel, int id) {
  auto* label = qobject_cast<QLabel*>(DialogControl(PanelWidget(panel), id));
  return label ? label->text() : QStringLiteral("<no field>");
}

// Flips the view flags to the wanted state and paints.
void Show(TWndw& w, bool trig, bool values) {
  // The commands toggle, so each is called only when its flag differs from the wanted state.
  if (w.TrigShown != trig) w.CmCircles();
  if (w.ValuesShown != values) w.CmValues();
  w.UpdateWindow();
}

class ValuesPanelTest : public ::testing::Test {
 protected:
  // Resets the flags before the window is built, since they outlive a test and an earlier one may
  // have flipped them.
  void SetUp() override {
    ResetOptions();
    Window = MakeShownRuleWindow();
  }
  int Height() const { return Window->GetWindowRect().Height(); }
  std::unique_ptr<TWndw> Window;
};

TEST_F(ValuesPanelTest, TheFirstPaintCreatesAndFillsTheLargePanel) {
  ASSERT_NE(Window->LargePanel, nullptr);
  EXPECT_EQ(Window->SmallPanel, nullptr);
  EXPECT_EQ(Height(), 341);
  QWidget* panel = PanelWidget(Window->LargePanel.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isWindow()) << "a child of the main window, without caption or frame";
  EXPECT_EQ(panel->parentWidget(), ClientWidgetOf(*Window));
  // At (5, 140) dialog units, 387 x 42.
  EXPECT_EQ(panel->geometry(), QRect(8, 228, 581, 68));
  EXPECT_EQ(FieldText(Window->LargePanel.get(), IDC_T_PRIME), QStringLiteral("5\u00B043'"))
      << "T' = slot 10";
  EXPECT_EQ(FieldText(Window->LargePanel.get(), IDC_L_PRIME), QStringLiteral("0")) << "L' = slot 7";
}

// Counts the paints of widgets.
class TPaints : public QObject {
 public:
  std::map<QObject*, int> Count;

 protected:
  // Installed on the application, the filter sees the widgets' events before they are delivered;
  // returning false lets them go on, so counting does not suppress a paint.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count[object];
    return false;
  }
};

TEST_F(ValuesPanelTest, AClickRepaintsOnlyTheFieldsWhoseTextChangedEachOnce) {
  // A click on the strip band moves the cursor: the readings at the cursor change, those at
  // the strip's index stay.
  QApplication::processEvents();
  // Pending paints have been flushed by now, so that none of them is counted as a result of the
  // click.
  QWidget* panel = PanelWidget(Window->LargePanel.get());
  std::map<QLabel*, QString> before;
  for (QLabel* label : panel->findChildren<QLabel*>()) before[label] = label->text();
  const QString c = FieldText(Window->LargePanel.get(), IDC_C);
  const QString aPrime = FieldText(Window->LargePanel.get(), IDC_A_PRIME);
  Window->EvLButtonDown(0, TPoint{400, 80});
  // Read before events are processed: the new text is set within the click and only its painting
  // comes later.
  EXPECT_NE(FieldText(Window->LargePanel.get(), IDC_C), c) << "C = reads back at once";
  EXPECT_EQ(FieldText(Window->LargePanel.get(), IDC_A_PRIME), aPrime) << "A' = stays";
  // The rule's bands were repainted within the click; what follows is the panel's repaint.
  TPaints paints;
  QApplication::instance()->installEventFilter(&paints);
  // Several turns, so that a repaint posted by another event is counted too and a second paint of
  // the same field would show.
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  QApplication::instance()->removeEventFilter(&paints);
  int changed = 0;
  for (const auto& [label, text] : before) {
    const int id = label->property(ControlIdProperty).toInt();
    const int expected = label->text() != text ? 1 : 0;
    changed += expected;
    EXPECT_EQ(paints.Count[label], expected)
        << (ReadingSlotOfField(id) < 0 ? "the label " : "the field ") << id
        << (expected ? " shows its new text once" : " keeps its picture");
  }
  EXPECT_GT(changed, 1);
  EXPECT_EQ(paints.Count[panel], 0) << "the panel's ground under the fields is not painted";
  EXPECT_EQ(paints.Count[ClientWidgetOf(*Window)], 0) << "nor the rule under the panel";
}

TEST_F(ValuesPanelTest, EveryFieldShowsItsSlotInBothPanels) {
  Window->StripOffset = 295;
  Window->StripIndexX = 315;
  Window->CursorOffset = 470;
  // The three positions are set by hand, so the texts must be worked out anew; the large panel has
  // to show them without a paint asked for in between.
  Window->ComputeReadings();
  for (int slot = 0; slot < ReadingCount; ++slot)
    EXPECT_EQ(FieldText(Window->LargePanel.get(), ReadingSlots[slot].ControlId),
              FromAnsi(ReadingTexts[slot]))
        << ReadingSlots[slot].Label;
  // The small panel did not exist when ComputeReadings ran above, and must still show the same
  // ReadingTexts.
  Show(*Window, false, true);
  ASSERT_NE(Window->SmallPanel, nullptr);
  for (int slot = 0; slot < ReadingCount; ++slot) {
    if (!ReadingSlots[slot].InSmallPanel) continue;
    EXPECT_EQ(FieldText(Window->SmallPanel.get(), ReadingSlots[slot].ControlId),
              FromAnsi(ReadingTexts[slot]))
        << ReadingSlots[slot].Label;
  }
  EXPECT_EQ(FieldText(Window->SmallPanel.get(), IDC_CI), QStringLiteral("0.66")) << "CI = slot 12";
  EXPECT_EQ(FieldText(Window->SmallPanel.get(), IDC_S), QStringLiteral("<no field>"));
}

// The templates lay the panels out: each reading field stands beside its reading's label, the
// large panel has a field for every reading, the small one for those of its two rows.
TEST(ValuesPanelTemplateTest, EachFieldStandsBesideTheLabelOfItsReading) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "small panel" : "large panel");
    const TDialogTemplate* panel = FindDialogTemplate(small ? IDD_SMALL_PANEL : IDD_LARGE_PANEL);
    ASSERT_NE(panel, nullptr);
    std::set<int> shown;
    // The last label met, waiting for its field. The walk relies on the template's order, a label
    // coming directly before the field it names; a negative slot marks an item that is no reading
    // field.
    const char* label = nullptr;
    for (const TDialogItem& item : panel->Items) {
      const int slot = ReadingSlotOfField(item.Id);
      if (slot < 0) {
        label = item.Text;
        continue;
      }
      ASSERT_NE(label, nullptr) << ReadingSlots[slot].Label;
      EXPECT_STREQ(label, ReadingSlots[slot].Label);
      shown.insert(slot);
      // Used up, so a second field without a label of its own fails the check above instead of
      // borrowing this one.
      label = nullptr;
    }
    std::set<int> expected;
    for (int slot = 0; slot < ReadingCount; ++slot)
      if (!small || ReadingSlots[slot].InSmallPanel) expected.insert(slot);
    EXPECT_EQ(shown, expected);
  }
  EXPECT_EQ(SmallPanelReadingCount, 12);
}

TEST_F(ValuesPanelTest, TheCirclesSwitchBetweenTheTwoPanels) {
  TDlgB* large = Window->LargePanel.get();
  Show(*Window, false, true);
  ASSERT_NE(Window->SmallPanel, nullptr);
  EXPECT_EQ(Window->LargePanel.get(), large) << "the large panel stays";
  EXPECT_EQ(Height(), 255);
  EXPECT_EQ(PanelWidget(Window->SmallPanel.get())->geometry(), QRect(8, 163, 581, 46));
  Show(*Window, true, true);
  EXPECT_EQ(Window->SmallPanel, nullptr) << "deleted when the circles return";
  EXPECT_EQ(Window->LargePanel.get(), large) << "no second large panel";
  EXPECT_EQ(Height(), 341);
}

TEST_F(ValuesPanelTest, ValuesOffShortensTheWindowWithoutTouchingThePanels) {
  struct TCase {
    bool Trig;
    int Height;
  };
  // Against the heights with the values shown, 341 and 255, hiding them takes away 70 with the
  // circles and 45 without.
  for (const TCase& c : {TCase{true, 271}, TCase{false, 210}}) {
    Show(*Window, false, true); // make the small panel exist
    ASSERT_NE(Window->SmallPanel, nullptr);
    TDlgB* large = Window->LargePanel.get();
    // With Trig true this flips both flags before the final paint, and the small panel goes even
    // though the values end up hidden.
    Show(*Window, c.Trig, false);
    EXPECT_EQ(Height(), c.Height) << "circles " << c.Trig;
    EXPECT_EQ(Window->LargePanel.get(), large);
    EXPECT_EQ(Window->SmallPanel != nullptr, !c.Trig) << "circles " << c.Trig;
    Show(*Window, true, true);
  }
}

TEST(ValuesPanelStartTest, NoPanelIsCreatedWhileTheValuesAreHidden) {
  ResetOptions();
  auto window = MakeRuleWindow();
  // Cleared before Create, since the first paint would otherwise make the large panel; the
  // fixture's window is already painted, so this test builds its own.
  window->ValuesShown = false;
  window->Create();
  QApplication::processEvents();
  EXPECT_EQ(window->LargePanel, nullptr);
  EXPECT_EQ(window->SmallPanel, nullptr);
  EXPECT_EQ(window->GetWindowRect().Height(), 271);
}

TEST_F(ValuesPanelTest, APlacementKeepsAndRecordsTheWindowPosition) {
  WidgetOf(*Window)->move(40, 30);
  QApplication::processEvents();
  EXPECT_EQ(Window->WindowLeft, 0) << "only a placement records the position";
  Window->ComputeReadings();
  // ComputeReadings also places the window: it records the position the window has now and keeps
  // it, so the rectangle below starts at (40, 30) with its size unchanged.
  EXPECT_EQ(Window->WindowLeft, 40);
  EXPECT_EQ(Window->WindowTop, 30);
  EXPECT_EQ(Window->GetWindowRect(), TRect(40, 30, 40 + 1024, 30 + 341));
}

TEST_F(ValuesPanelTest, ThePlacementGivesTheFocusToTheMainWindow) {
  WidgetOf(*Window->LargePanel)->setFocus();
  Window->ComputeReadings();
  EXPECT_EQ(QApplication::focusWidget(), ClientWidgetOf(*Window));
}

// A click on the panel, on one of its fields or labels, or between them reaches the panel
// alone: left, right and double clicks leave the rule as it stands.
TEST_F(ValuesPanelTest, AClickOnThePanelLeavesTheRuleAlone) {
  QWidget* panel = PanelWidget(Window->LargePanel.get());
  ASSERT_NE(panel, nullptr);
  const std::pair<QWidget*, QPoint> targets[] = {
      {panel, QPoint(300, 30)},                           // between the controls
      {DialogControl(panel, IDC_CD), QPoint(5, 5)},       // the field of C * D'
      {DialogControl(panel, IDC_CD_LABEL), QPoint(5, 5)}, // the label "C * D' ="
  };
  for (const auto& [target, at] : targets) {
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Window->StripOffset, 0) << target->metaObject()->className();
    EXPECT_EQ(Window->CursorOffset, 0);
    EXPECT_TRUE(Window->LeftIndexMode);
  }
  // The same point of the client area above the panel still moves the strip.
  QTest::mouseClick(ClientWidgetOf(*Window), Qt::LeftButton, Qt::NoModifier, QPoint(308, 30));
  // The offset ends up 20 below the clicked x, 308 - 20 = 288, the same distance as between the
  // StripOffset of 295 and the StripIndexX of 315 set in the test of the fields.
  EXPECT_EQ(Window->StripOffset, 288);
}

// The driver's clicks reach what lies under them, as a user's do.
TEST(ValuesPanelScriptTest, TheDriversClicksOnThePanelLeaveTheRuleAlone) {
  QTemporaryDir dir;
  // The large panel's corner is at (8, 228), so (308, 258) is its point (300, 30), the gap between
  // the controls clicked in the test above, and (100, 240) is its point (92, 12).
  const TScriptRun run =
      RunScript(dir.path().toStdString(), "left 308 258\nright 308 258\ndouble 100 240\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Fact(run.Output, "StripOffset"), "0");
  EXPECT_EQ(Fact(run.Output, "CursorOffset"), "0");
  EXPECT_EQ(Fact(run.Output, "LeftIndexMode"), "1");
  const TScriptRun above = RunScript(dir.path().toStdString(), "left 308 30\n");
  EXPECT_EQ(Fact(above.Output, "StripOffset"), "288");
}

TEST(ValuesPanelScriptTest, TheDriverSeesThePanelOfEachViewState) {
  QTemporaryDir dir;
  // The scripts start with circles and values both shown, and each menu line toggles one of them.
  // The last two differ only in order and must end in the same state.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "large", "341"},
      {"menu Circles\n", "small", "255"},
      {"menu Values\n", "none", "271"},
      {"menu Circles\nmenu Values\n", "none", "210"},
      {"menu Values\nmenu Circles\n", "none", "210"},
  };
  for (const auto& [script, panel, height] : cases) {
    const TScriptRun run = RunScript(dir.path().toStdString(), script);
    EXPECT_EQ(Fact(run.Output, "Panel"), panel) << script;
    EXPECT_EQ(Fact(run.Output, "WindowHeight"), height) << script;
  }
}

} // namespace
