// SPDX-License-Identifier: MIT
// The program as assistive technologies see it through Qt's accessibility: the rule with its
// strip and cursor, the readings panel, the announcement of changed readings, the Preferences
// dialog's groups and Tab stops, the reference windows' reading order and the menus' keys.
#include "app/options.h"
#include "platform/qt/window_lookup.h"
#include "readings/reading_texts.h"
#include "resources/resource_ids.h"
#include "support/test_window.h"
#include "tools/mouse.h"
#include "tools/reference_windows.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using namespace vx;

namespace {

// Qt tells assistive technologies of changes only where the platform has a bridge to them (the
// end-to-end test listens there); here the objects themselves are looked at.
class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    Window = MakeShownRuleWindow();
    CloseReferenceWindows();
  }
  void TearDown() override {
    Window.reset();
    QApplication::processEvents();
    ResetOptions();
  }

  QWidget* Client() const { return ClientWidgetOf(*Window); }
  QAccessibleInterface* Rule() const { return QAccessible::queryAccessibleInterface(Client()); }
  QAccessibleInterface* Part(const char* name) const {
    QAccessibleInterface* rule = Rule();
    for (int k = 0; k < rule->childCount(); ++k)
      if (rule->child(k)->text(QAccessible::Name) == QLatin1String(name)) return rule->child(k);
    return nullptr;
  }
  QString Words(const char* part) const { return Part(part)->text(QAccessible::Description); }
  int Value(const char* part) const { return Part(part)->valueInterface()->currentValue().toInt(); }
  QAccessibleInterface* Panel() const {
    for (int k = 0; k < Rule()->childCount(); ++k)
      if (Rule()->child(k)->role() == QAccessible::Grouping) return Rule()->child(k);
    return nullptr;
  }
  // What the panel's status line announced last.
  QString Announced() const {
    QAccessibleInterface* panel = Panel();
    QAccessibleInterface* line = panel->child(panel->childCount() - 1);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    return line->text(QAccessible::Name);
  }
  void ClickAt(int x, int y) { Click(Client(), Qt::LeftButton, QPoint(x, y)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Client(), key, modifiers);
  }

  std::unique_ptr<TWndw> Window;
};

TEST_F(AccessibilityTest, TheRuleIsANamedObjectWithTheStripAndTheCursorAsSliders) {
  QAccessibleInterface* rule = Rule();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->text(QAccessible::Name), QStringLiteral("Slide rule"));
  EXPECT_TRUE(rule->text(QAccessible::Description).contains(QStringLiteral("Ctrl+End")));
  EXPECT_TRUE(rule->state().focusable);
  for (const char* name : {"Strip", "Cursor"}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* part = Part(name);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->role(), QAccessible::Slider);
    EXPECT_EQ(part->parent(), rule);
    EXPECT_EQ(rule->child(rule->indexOfChild(part)), part);
    QAccessibleValueInterface* value = part->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 984);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
  }

  // The example of the readings: the strip's index at 295, the cursor at 470.
  ClickAt(315, 30);
  ClickAt(490, 80);
  EXPECT_EQ(Value("Strip"), 295);
  EXPECT_EQ(Value("Cursor"), 470);
  EXPECT_EQ(Words("Strip"), QStringLiteral("left index at 2 on D"));
  EXPECT_EQ(Words("Cursor"), QStringLiteral("3.02 on D, 1.51 on C"));
  EXPECT_EQ(Part("Cursor")->text(QAccessible::Value), Words("Cursor"));
  // Where it is drawn: the hairline's columns, the strip's band from index to index.
  const QPoint origin = Client()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Part("Cursor")->rect(), QRect(origin + QPoint(489, 15), QSize(3, 206)));
  EXPECT_EQ(Part("Strip")->rect().left(), origin.x() + 315);
  EXPECT_EQ(rule->childAt(origin.x() + 490, origin.y() + 100), Part("Cursor"));

  // Off the strip, the cursor reads D itself; by its right index, the strip says so.
  ClickAt(120, 80);
  EXPECT_EQ(Words("Cursor"), QStringLiteral("1.27 on D, off the strip"));
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Value("Strip"), 100) << "the right index at the cursor";
  EXPECT_EQ(Words("Strip"), QStringLiteral("right index at 1.27 on D"));
}

TEST_F(AccessibilityTest, SettingAValueMovesThePartHeldOnTheScales) {
  Part("Cursor")->valueInterface()->setCurrentValue(100);
  EXPECT_EQ(Window->CursorOffset, 100);
  Part("Strip")->valueInterface()->setCurrentValue(5000);
  EXPECT_EQ(Window->StripIndexX, Window->RightEnd);
  EXPECT_EQ(Window->StripOffset, 984);
  Key(Qt::Key_End, Qt::ControlModifier);
  Part("Strip")->valueInterface()->setCurrentValue(-3);
  EXPECT_FALSE(Window->LeftIndexMode) << "by the index it stands by";
  EXPECT_EQ(Window->StripIndexX, Window->LeftMargin);
}

TEST_F(AccessibilityTest, ThePartThatMovesHasTheFocusOfTheRule) {
  Client()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Rule()->focusChild(), nullptr) << "nothing has moved yet";
  Key(Qt::Key_Right);
  EXPECT_EQ(Rule()->focusChild(), Part("Cursor"));
  EXPECT_TRUE(Part("Cursor")->state().focused);
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Rule()->focusChild(), Part("Strip"));
  EXPECT_FALSE(Part("Cursor")->state().focused);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Rule()->focusChild(), Part("Strip"));
}

TEST_F(AccessibilityTest, TheReadingsAreANamedGroupOfFieldsNamedByTheirLabels) {
  QAccessibleInterface* panel = nullptr;
  for (int k = 0; k < Rule()->childCount(); ++k)
    if (Rule()->child(k)->role() == QAccessible::Grouping) panel = Rule()->child(k);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Readings"));
  ClickAt(315, 30);
  ClickAt(490, 80);
  std::vector<std::pair<QString, QString>> fields;
  for (int k = 0; k < panel->childCount(); ++k) {
    QAccessibleInterface* field = panel->child(k);
    if (field->role() != QAccessible::EditableText) continue;
    EXPECT_TRUE(field->state().readOnly);
    ASSERT_NE(field->textInterface(), nullptr);
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), field->text(QAccessible::Name));
    fields.emplace_back(field->text(QAccessible::Name), field->textInterface()->text(0, -1));
  }
  ASSERT_EQ(fields.size(), 18u);
  // Row by row, as the panel shows them.
  EXPECT_EQ(fields[0], std::make_pair(QStringLiteral("A' ="), QStringLiteral("4")));
  EXPECT_EQ(fields[5], std::make_pair(QStringLiteral("C * D' ="), QStringLiteral("3.02")));
  EXPECT_EQ(fields[17], std::make_pair(QStringLiteral("T' ="), QStringLiteral("11\u00B019'")));
}

TEST_F(AccessibilityTest, TheReadingsAChangeChangedAreAnnouncedOnceItHasSettled) {
  Window->ChangeSettled();
  EXPECT_EQ(Announced(), QString()) << "the readings at the start are no news";
  ClickAt(315, 30);
  ClickAt(490, 80);
  Window->ChangeSettled();
  // All eighteen changed, and are said as the panel shows them, row by row.
  EXPECT_EQ(Announced(),
            QStringLiteral("A' = 4, B = 2.28, A' * B = 9.12, C = 1.51, D' = 2, C * D' = 3.02, "
                           "K = 27.54, L = 0.48, K' = 8, L' = 0.3, CI = 0.66, BI = 0.44, "
                           "S = 17\u00B035', ST = 1\u00B044', T = 16\u00B048', "
                           "S' = 11\u00B032', ST' = 1\u00B09', T' = 11\u00B019'"));

  // A drag has settled when its button is let go; then only what changed since is said.
  SendMouse(Client(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(490, 80));
  SendMouse(Client(), QEvent::MouseMove, Qt::LeftButton, QPoint(480, 80));
  Window->ChangeSettled();
  EXPECT_TRUE(Announced().startsWith(QStringLiteral("A' = 4"))) << "the button is still held";
  SendMouse(Client(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(480, 80));
  Window->ChangeSettled();
  EXPECT_TRUE(Announced().startsWith(QStringLiteral("B = "))) << Announced().toStdString();
  EXPECT_FALSE(Announced().contains(QStringLiteral("A' ="))) << "the strip stayed";
  const QString drag = Announced();
  Window->ChangeSettled();
  EXPECT_EQ(Announced(), drag) << "nothing new, nothing said";

  // With the small panel, its readings alone; without a panel, nothing.
  Window->CmCircles();
  Window->UpdateWindow();
  Key(Qt::Key_Right, Qt::ControlModifier);
  Window->ChangeSettled();
  QAccessibleInterface* small = Panel();
  EXPECT_EQ(small->text(QAccessible::Name), QStringLiteral("Readings"));
  EXPECT_FALSE(Announced().contains(QStringLiteral("S' ="))) << Announced().toStdString();
  EXPECT_TRUE(Announced().contains(QStringLiteral("D' ="))) << Announced().toStdString();
  Window->CmValues();
  Window->UpdateWindow();
  const QString before = Announced();
  Key(Qt::Key_Right, Qt::ControlModifier);
  Window->ChangeSettled();
  EXPECT_EQ(Announced(), before);
}

} // namespace
