// SPDX-License-Identifier: MIT
// The Preferences dialog: clicks change the options at once, OK keeps them, Cancel (and
// Escape, and the caption's close control) put back the options it opened with.
#include "app/options.h"
#include "platform/qt/window_lookup.h"
#include "readings/reading_texts.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace vx;

namespace {

// Writes one digit per flag in array order, so a test can compare all the options at once.
// Positions 0-3 are the input decimals, 4-7 the output decimals, 8-10 the rounding, 11 degrees and
// minutes, 12 seconds. "0100010010010" thus means two input decimals, two output decimals,
// nearest, degrees and minutes on, seconds off.
std::string OptionString() {
  std::string s;
  for (uint8 flag : Options) s += char('0' + flag);
  return s;
}

// The inverse of OptionString. It reads OptionCount characters without looking for the terminator,
// so a shorter string would be read past its end. Only the array changes, not a dialog or a
// reading, so call it before RunPreferences.
void SetOptions(const char* flags) {
  for (int i = 0; i < OptionCount; ++i) Options[i] = uint8(flags[i] - '0');
}

// Null when the control found is not a button, since the cast then fails.
QAbstractButton* Control(QWidget* dialog, int id) {
  return qobject_cast<QAbstractButton*>(DialogControl(dialog, id));
}

// The ASSERT leaves only this helper, so after a missing control the calling test goes on with the
// failure recorded.
void ClickControl(QWidget* dialog, int id) {
  QAbstractButton* button = Control(dialog, id);
  ASSERT_NE(button, nullptr) << "control " << id;
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The check marks of the thirteen option controls, as a string like the options.
std::string Marks(QWidget* dialog) {
  // The order must be that of the Options array: the tests compare this string with option strings
  // position by position.
  const int ids[OptionCount] = {IDC_INPUT1,        IDC_INPUT2,   IDC_INPUT3,     IDC_INPUT4,
                                IDC_OUTPUT1,       IDC_OUTPUT2,  IDC_OUTPUT3,    IDC_OUTPUT4,
                                IDC_ROUND_NEAREST, IDC_ROUND_UP, IDC_ROUND_DOWN, IDC_DEGMIN,
                                IDC_SECONDS};
  std::string s;
  // A missing control counts as unchecked, so it shows up as a wrong string and not as a crash.
  for (int id : ids) s += Control(dialog, id) && Control(dialog, id)->isChecked() ? '1' : '0';
  return s;
}

// Runs the Preferences command; `whileOpen` acts on the open dialog and must close it.
void RunPreferences(TWndw& window, const std::function<void(QWidget*)>& whileOpen) {
  // Stays false when the timer finds no modal dialog, because the ASSERT below leaves only the
  // lambda. The check after the command then reports that `whileOpen` never ran.
  bool ran = false;
  // Must be queued before the command starts: CmPreferences returns only once the dialog is
  // closed, and the timer fires in the event loop that runs meanwhile. That blocking also keeps
  // the locals captured by reference alive.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    ran = true;
    whileOpen(dialog);
    // Cancels a dialog that `whileOpen` left open, be it because it only looked at the marks or
    // because an ASSERT ended it early; otherwise CmPreferences would never return. Only the
    // pointer is compared first, as a closed dialog may no longer be usable.
    if (QApplication::activeModalWidget() == dialog) ClickControl(dialog, IDCANCEL);
  });
  window.CmPreferences();
  EXPECT_TRUE(ran);
}

// The options are global, so each test gets them reset on both sides of its run, together with a
// shown window of its own.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the window is made, so that the window starts with the start-up options and not
    // with what ran earlier.
    ResetOptions();
    Window = MakeShownRuleWindow();
  }
  void TearDown() override {
    Window.reset();
    ResetOptions();
  }
  std::unique_ptr<TWndw> Window;
};

TEST_F(PreferencesTest, TheDialogShowsTheOptionsItOpensWith) {
  // Four input decimals, one output decimal, rounding down, degrees and minutes on. These differ
  // from the start-up choice in three groups, so a dialog that ignored the options would fail.
  // Seconds is off but enabled, because degrees and minutes is on.
  SetOptions("0001100000110");
  RunPreferences(*Window, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(Marks(dialog), "0001100000110");
    EXPECT_TRUE(Control(dialog, IDC_SECONDS)->isEnabled());
  });
}

TEST_F(PreferencesTest, CancelAfterAClickPutsBackTheInputDecimals) {
  const std::pair<const char*, const char*> starts[] = {{"start-up options", "0100010010010"},
                                                        {"four input decimals", "0001010010010"}};
  for (const auto& [what, start] : starts) {
    SetOptions(start);
    RunPreferences(*Window, [](QWidget* dialog) {
      ClickControl(dialog, IDC_INPUT3);
      EXPECT_EQ(Options[2], 1) << "the click changes the options at once";
      ClickControl(dialog, IDCANCEL);
    });
    EXPECT_EQ(OptionString(), start) << what;
    // Opening again shows that the dialog takes its marks from the restored options. The capture
    // makes a named copy because a structured binding cannot be captured directly before C++20.
    RunPreferences(*Window, [start = std::string(start)](QWidget* dialog) {
      EXPECT_EQ(Marks(dialog), start) << "the marks next time";
    });
  }
}

TEST_F(PreferencesTest, EscapeAndTheCloseControlActAsCancel) {
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_ROUND_DOWN);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(OptionString(), "0100010010010") << "Escape";
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_INPUT4);
    dialog->close();
    // Lets anything still queued by the close run before RunPreferences looks for an open dialog.
    // Its fallback Cancel would otherwise restore the options and hide a close control that does
    // not.
    QApplication::processEvents();
  });
  EXPECT_EQ(OptionString(), "0100010010010") << "close control";
}

// Return presses the default button: the focused push button while it has the focus, OK
// otherwise. Space presses the focused button.
TEST_F(PreferencesTest, ReturnPressesTheDefaultButtonAndSpaceTheFocusedOne) {
  // Focus is given only once the dialog is the active window: until then
  // QApplication::focusWidget() would not return the button, and `press` sends its key to whatever
  // that returns.
  auto focus = [](QWidget* dialog, int id) {
    QAbstractButton* button = Control(dialog, id);
    QApplication::processEvents(); // paints the main window still owes
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), button) << "control " << id;
  };
  auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  RunPreferences(*Window, [&](QWidget* dialog) {
    // Makes the two outcomes differ: OK would leave "0010010010010", while Cancel goes back to
    // "0100010010010".
    ClickControl(dialog, IDC_INPUT3);
    focus(dialog, IDCANCEL);
    press(Qt::Key_Return);
    EXPECT_NE(QApplication::activeModalWidget(), dialog) << "Return on Cancel closes";
  });
  EXPECT_EQ(OptionString(), "0100010010010") << "Return on Cancel cancels";

  RunPreferences(*Window, [&](QWidget* dialog) {
    focus(dialog, IDC_DEFAULT);
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::activeModalWidget(), dialog) << "Return on Default stays open";
    EXPECT_EQ(Marks(dialog), "0100000110010") << "and runs Default";
    // Setting the focus from code must not check the button: the options after OK still have two
    // input decimals, not one.
    focus(dialog, IDC_INPUT1);
    press(Qt::Key_Return);
    EXPECT_NE(QApplication::activeModalWidget(), dialog) << "Return on a radio button is OK";
  });
  EXPECT_EQ(OptionString(), "0100000110010") << "OK kept what Default set";

  // OK has just kept Default's result. Without the reset, the marks would match below even if
  // Space did nothing.
  ResetOptions();
  RunPreferences(*Window, [&](QWidget* dialog) {
    focus(dialog, IDC_DEFAULT);
    press(Qt::Key_Space);
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_EQ(Marks(dialog), "0100000110010") << "Space on Default runs Default";
    focus(dialog, IDOK);
    press(Qt::Key_Space);
    EXPECT_NE(QApplication::activeModalWidget(), dialog) << "Space on OK is OK";
  });
  EXPECT_EQ(OptionString(), "0100000110010");
}

// The groups as the template carries them: each radio group a box that holds its buttons, one
// Tab stop per group at its checked button, the arrow keys within it, checking as they go; the
// focus shows from the start, on the first Tab stop.
TEST_F(PreferencesTest, TheKeyboardGoesFromGroupToGroupAndTheArrowsWithinOne) {
  RunPreferences(*Window, [](QWidget* dialog) {
    // One control from each group is enough to find the box, which must be its direct parent.
    const std::pair<int, const char*> groups[] = {{IDC_INPUT1, "Input"},
                                                  {IDC_OUTPUT4, "Output"},
                                                  {IDC_ROUND_UP, "Round"},
                                                  {IDC_SECONDS, "Angles"}};
    for (const auto& [id, box] : groups) {
      auto* group = qobject_cast<QGroupBox*>(Control(dialog, id)->parentWidget());
      ASSERT_NE(group, nullptr) << id;
      EXPECT_EQ(group->title(), QLatin1String(box));
    }
    QApplication::processEvents();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(QApplication::focusWidget(), Control(dialog, IDC_INPUT2)) << "Input's checked one";
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus shows";

    // Tab once round: each group once, at its checked button, then the buttons.
    std::vector<int> stops;
    // The first pass records where the focus already is, so nine entries take eight Tabs. The last
    // entry repeats the first, which proves that the round closes.
    for (int i = 0; i < 9; ++i) {
      if (i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      stops.push_back(QApplication::focusWidget()->property(ControlIdProperty).toInt());
    }
    EXPECT_EQ(stops, (std::vector<int>{IDC_INPUT2, IDC_OUTPUT2, IDC_ROUND_NEAREST, IDC_DEGMIN,
                                       IDC_SECONDS, IDOK, IDCANCEL, IDC_DEFAULT, IDC_INPUT2}));

    // Down twice in Output: 4 DP is checked, and is the group's Tab stop from then on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Control(dialog, IDC_OUTPUT2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Control(dialog, IDC_OUTPUT4));
    // Two steps down from the second output button reach the fourth: the flag moves from position
    // 5 to position 7, and the options follow without a click.
    EXPECT_EQ(OptionString(), "0100000110010");
    EXPECT_EQ(Marks(dialog), "0100000110010");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(OptionString(), "0100001010010") << "Up goes back";
    // Leaves the group and comes back. The focus must land on the third button, checked by the Up
    // key, and not on the second, where the group was first entered.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(dialog, IDC_OUTPUT3));
    // The arrows stay in their group: Down from the last button goes round to the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // From the third button the first Down reaches the fourth and this one wraps round. Only the
    // parent box is checked, so the test pins the group and not the exact button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(),
              Control(dialog, IDC_OUTPUT1)->parentWidget());
    // A sum of 1 means that exactly one input flag is on; the next check says it is still the
    // second.
    EXPECT_EQ(Options[0] + Options[1] + Options[2] + Options[3], 1) << "Input untouched";
    EXPECT_EQ(Options[1], 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
}

// The options' controls as assistive technologies see them: radio buttons in named groups.
TEST_F(PreferencesTest, TheRadioButtonsAreRadioButtonsInNamedGroups) {
  RunPreferences(*Window, [](QWidget* dialog) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Preferences"));
    std::vector<std::pair<QString, int>> groups; // name, radio buttons in it
    for (int k = 0; k < iface->childCount(); ++k) {
      QAccessibleInterface* child = iface->child(k);
      // Passes over children that are not group boxes, such as the push buttons. The groups are
      // compared in child order, so a reordered dialog fails too.
      if (child->role() != QAccessible::Grouping) continue;
      int radios = 0;
      for (int j = 0; j < child->childCount(); ++j)
        radios += child->child(j)->role() == QAccessible::RadioButton;
      groups.emplace_back(child->text(QAccessible::Name), radios);
    }
    // Angles counts 0 because its two controls are independent switches and not radio buttons.
    EXPECT_EQ(groups, (std::vector<std::pair<QString, int>>{{QStringLiteral("Input"), 4},
                                                            {QStringLiteral("Output"), 4},
                                                            {QStringLiteral("Round"), 3},
                                                            {QStringLiteral("Angles"), 0}}));
  });
}

TEST_F(PreferencesTest, DefaultThenOkGivesFourOutputDecimals) {
  SetOptions("1000100100101");
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_DEFAULT);
    EXPECT_EQ(Marks(dialog), "0100000110010");
    ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(OptionString(), "0100000110010");
  // Tells the settings apart: two decimals would give 3.14 and rounding down 3.1415, so 3.1416
  // needs four output decimals and nearest.
  EXPECT_DOUBLE_EQ(Window->RoundValue(3.14159, false), 3.1416);
}

TEST_F(PreferencesTest, EveryRadioButtonChangesOnlyItsOwnGroup) {
  // Each button is clicked while it is off: from the start-up options, or for the three that
  // are on there, from 4 input and 4 output decimals, rounding down.
  constexpr const char* StartUp = "0100010010010";
  constexpr const char* Fours = "0001000100110";
  struct TCase {
    int Id;
    const char* Start;
    const char* Expected;
  };
  // Each expected string moves one flag within one group. IDC_INPUT2 from Fours, for example,
  // clears position 3 and sets position 1, giving "0100000100110", while the 4 output decimals and
  // rounding down stay.
  const TCase cases[] = {
      {IDC_INPUT1, StartUp, "1000010010010"},      {IDC_INPUT2, Fours, "0100000100110"},
      {IDC_INPUT3, StartUp, "0010010010010"},      {IDC_INPUT4, StartUp, "0001010010010"},
      {IDC_OUTPUT1, StartUp, "0100100010010"},     {IDC_OUTPUT2, Fours, "0001010000110"},
      {IDC_OUTPUT3, StartUp, "0100001010010"},     {IDC_OUTPUT4, StartUp, "0100000110010"},
      {IDC_ROUND_NEAREST, Fours, "0001000110010"}, {IDC_ROUND_UP, StartUp, "0100010001010"},
      {IDC_ROUND_DOWN, StartUp, "0100010000110"},
  };
  for (const TCase& c : cases) {
    // Needed on every pass, since OK kept the previous case's options.
    SetOptions(c.Start);
    RunPreferences(*Window, [&c](QWidget* dialog) {
      ClickControl(dialog, c.Id);
      EXPECT_EQ(Marks(dialog), c.Expected) << "after clicking " << c.Id;
      ClickControl(dialog, c.Id); // a second click keeps it on
      EXPECT_EQ(Marks(dialog), c.Expected) << "after clicking " << c.Id << " twice";
      ClickControl(dialog, IDOK);
    });
    EXPECT_EQ(OptionString(), c.Expected) << "after clicking " << c.Id;
  }
}

TEST_F(PreferencesTest, DegreesAndMinutesOffGreysShowSecondsAndKeepsItsMark) {
  // Both angle flags start on, so the test can tell a greyed control that keeps its mark from one
  // that is cleared.
  SetOptions("0100010010011");
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_DEGMIN);
    EXPECT_EQ(Options[11], 0);
    EXPECT_FALSE(Control(dialog, IDC_SECONDS)->isEnabled());
    EXPECT_TRUE(Control(dialog, IDC_SECONDS)->isChecked());
    ClickControl(dialog, IDC_SECONDS); // greyed: the click does nothing
    EXPECT_EQ(Options[12], 1);
    ClickControl(dialog, IDC_DEGMIN);
    EXPECT_TRUE(Control(dialog, IDC_SECONDS)->isEnabled());
    EXPECT_TRUE(Control(dialog, IDC_SECONDS)->isChecked());
    ClickControl(dialog, IDC_SECONDS);
    EXPECT_EQ(Options[12], 0);
    EXPECT_FALSE(Control(dialog, IDC_SECONDS)->isChecked());
    ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(OptionString(), "0100010010010");
}

TEST_F(PreferencesTest, TheReadingsFollowWhenTheDialogCloses) {
  Window->StripOffset = 295;
  Window->StripIndexX = 315;
  Window->CursorOffset = 470;
  // Setting the fields does not refresh the texts. C * D' is 1.51 x 2 = 3.02, and L is its base-10
  // logarithm, 0.48.
  Window->ComputeReadings();
  constexpr int CD = SlotOf("C * D' ="), L = SlotOf("L =");
  EXPECT_STREQ(ReadingTexts[CD], "3.02");
  EXPECT_STREQ(ReadingTexts[L], "0.48");
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_OUTPUT1);
    ClickControl(dialog, IDOK);
  });
  EXPECT_STREQ(ReadingTexts[CD], "3") << "one output decimal after OK";
  EXPECT_STREQ(ReadingTexts[L], "0.5") << "one output decimal after OK";
  RunPreferences(*Window, [](QWidget* dialog) {
    ClickControl(dialog, IDC_OUTPUT4);
    ClickControl(dialog, IDCANCEL);
  });
  // With the four decimals that were clicked the text would be 3.02, so "3" shows that the reading
  // uses the restored single decimal.
  EXPECT_STREQ(ReadingTexts[CD], "3") << "recomputed after Cancel too";
}

// Works through RunScript and the facts in its output, not through the fixture's window. The rows
// cover OK, Cancel and Escape after a change, Default kept by OK, and a dialog left open.
TEST(PreferencesScriptTest, TheDriverWorksTheDialogAsAUserWould) {
  struct TCase {
    const char* Script;
    const char* Options;
    const char* Open;
  };
  // In the scripts `dialog 1` keeps the changes and `dialog 2` puts them back. The last row never
  // closes the dialog, so its Preferences fact is "1", and the cleared flag at position 11 shows
  // that a click counts before OK.
  const TCase cases[] = {
      {"menu Preferences\ndialog 103\ndialog 1\n", "0010010010010", "0"},
      {"menu Preferences\ndialog 103\ndialog 2\n", "0100010010010", "0"},
      {"menu Preferences\ndialog 9\nescape\n", "0100010010010", "0"},
      {"menu Preferences\ndialog 9\ndialog 1\n", "0100000110010", "0"},
      {"menu Preferences\ndialog 110\n", "0100010010000", "1"},
  };
  QTemporaryDir dir;
  for (const TCase& c : cases) {
    const TScriptRun run = RunScript(dir.path().toStdString(), c.Script);
    EXPECT_EQ(run.ExitCode, 0) << c.Script << run.Errors;
    EXPECT_EQ(Fact(run.Output, "Options"), c.Options) << c.Script;
    EXPECT_EQ(Fact(run.Output, "Preferences"), c.Open) << c.Script;
  }
}

} // namespace
