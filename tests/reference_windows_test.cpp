// SPDX-License-Identifier: MIT
// The Help menu's windows: the reference windows, the About box and the help viewer.
#include "app/app.h"
#include "dialogs/reference_windows.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/window_lookup.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"
#include "tools/reference_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

using namespace vx;

namespace {

void CloseAll() {
  CloseReferenceWindows();
  CloseHelpViewer();
  QApplication::processEvents();
  QApplication::processEvents();
}

// The text pane of the open help viewer, or null.
QTextBrowser* HelpBrowser() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QStringLiteral("helpViewer"))
      return w->findChild<QTextBrowser*>();
  return nullptr;
}

class ReferenceWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    Window = MakeShownRuleWindow();
    CloseAll(); // the Legend of the first paint
  }
  void TearDown() override {
    CloseAll();
    Window.reset();
  }
  std::unique_ptr<TWndw> Window;
};

TEST_F(ReferenceWindowsTest, EachCommandOpensOneMoreWindowAtTheSamePlace) {
  const std::pair<void (TWndw::*)(), int> commands[] = {{&TWndw::CmLegend, IDD_LEGEND},
                                                        {&TWndw::CmTableM, IDD_TABLEM},
                                                        {&TWndw::CmTableP, IDD_TABLEP}};
  for (const auto& [command, templateId] : commands) {
    ((*Window).*command)();
    ((*Window).*command)();
    QApplication::processEvents();
    const auto windows = WindowsOfTemplate(templateId);
    ASSERT_EQ(windows.size(), 2u) << templateId;
    EXPECT_EQ(windows[0]->geometry(), windows[1]->geometry()) << templateId;
    // At (200, 0) dialog units from the main window's client area.
    const QPoint clientOrigin = ClientWidgetOf(*Window)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(windows[0]->frameGeometry().topLeft(), clientOrigin + QPoint(300, 0)) << templateId;
  }
}

// The main window's children draw into its own surface: none may become a native window of
// its own (Qt's Wayland backing store would present such a child's damage at the wrong place).
TEST_F(ReferenceWindowsTest, OpeningWindowsMakesNoChildOfTheMainWindowNative) {
  Window->CmLegend();
  Window->CmTableM();
  Window->CmTableP();
  Window->CmHelp();
  QApplication::processEvents();
  QWidget* frame = WidgetOf(*Window);
  const auto children = frame->findChildren<QWidget*>();
  ASSERT_FALSE(children.empty());
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    EXPECT_FALSE(child->internalWinId()) << child->metaObject()->className();
  }
}

TEST_F(ReferenceWindowsTest, TheFocusReturnsToTheMainWindow) {
  Window->CmTableM();
  QApplication::processEvents();
  QWidget* client = ClientWidgetOf(*Window);
  EXPECT_EQ(QApplication::focusWidget(), client);
  EXPECT_EQ(QApplication::activeWindow(), client->window());
}

TEST_F(ReferenceWindowsTest, TheLegendListsTheScalesAndTheirFunctions) {
  Window->CmLegend();
  QApplication::processEvents();
  const auto windows = WindowsOfTemplate(IDD_LEGEND);
  ASSERT_EQ(windows.size(), 1u);
  QWidget* legend = windows[0];
  EXPECT_EQ(legend->windowTitle(), QStringLiteral("Legend"));
  EXPECT_EQ(legend->size(), QSize(95, 185)) << "63 x 114 dialog units";
  const std::pair<int, const char*> texts[] = {
      {105, "K"}, {114, "= x\u00B3"}, {126, "BI"}, {117, "= 1/x\u00B2"}, {124, "= arctan(0.1*x)"}};
  for (const auto& [id, text] : texts) {
    auto* label = qobject_cast<QLabel*>(DialogControl(legend, id));
    ASSERT_NE(label, nullptr) << id;
    EXPECT_EQ(label->text(), QString::fromUtf8(text)) << id;
  }
  // Closing a reference window affects nothing else.
  legend->close();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(WindowsOfTemplate(IDD_LEGEND).empty());
  EXPECT_TRUE(Window->GetHandle());
}

// Assistive technologies read a reference window row by row, each name before its formula or
// value (the templates list all names first, or in the order of their ids).
TEST_F(ReferenceWindowsTest, TheReferenceWindowsAreReadRowByRow) {
  auto read = [](int templateId, std::size_t count) {
    const auto windows = WindowsOfTemplate(templateId);
    EXPECT_EQ(windows.size(), 1u);
    QStringList texts;
    if (windows.empty()) return texts;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(windows[0]);
    for (int k = 0; k < window->childCount() && std::size_t(texts.size()) < count; ++k)
      if (QString name = window->child(k)->text(QAccessible::Name); !name.isEmpty())
        texts.push_back(name);
    return texts;
  };
  Window->CmLegend();
  Window->CmTableM();
  Window->CmTableP();
  QApplication::processEvents();
  EXPECT_EQ(read(IDD_LEGEND, 6).join(QLatin1Char('|')),
            QString::fromUtf8("K|= x\u00B3|A|= x\u00B2|B|= x\u00B2"));
  EXPECT_EQ(read(IDD_TABLEM, 6).join(QLatin1Char('|')),
            QStringLiteral("e|= 2.7183|1/e|= 0.3679|PI|= 3.1416"));
  // The exponent, set higher than its row, stays in it.
  EXPECT_EQ(read(IDD_TABLEP, 8).join(QLatin1Char('|')),
            QStringLiteral("h|= 6.6262 * 10|-34|Js|c|= 2.9979 * 10|8|m/s"));
  QAccessibleInterface* legend =
      QAccessible::queryAccessibleInterface(WindowsOfTemplate(IDD_LEGEND)[0]);
  EXPECT_EQ(legend->role(), QAccessible::Dialog);
  EXPECT_EQ(legend->text(QAccessible::Name), QStringLiteral("Legend"));
}

// Close requests that reach a window in one pass of the event loop close it once: a reference
// window is deleted once, and the main window's frame is destroyed once.
TEST_F(ReferenceWindowsTest, ManyCloseRequestsCloseAWindowOnce) {
  struct TCountedLegend : TDlgD {
    TCountedLegend(TWindow* parent, int* deletions)
        : TDlgD(parent, IDD_LEGEND), Deletions(deletions) {}
    ~TCountedLegend() override { ++*Deletions; }
    int* Deletions;
  };
  int deletions = 0;
  auto* legend = new TCountedLegend(Window.get(), &deletions);
  ASSERT_TRUE(legend->Create());
  QWidget* widget = WidgetOf(*legend);
  widget->close();
  widget->close();
  widget->close();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(WindowsOfTemplate(IDD_LEGEND).empty());

  QWidget* frame = WidgetOf(*Window);
  frame->close();
  frame->close();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(Window->GetHandle());
}

TEST_F(ReferenceWindowsTest, AboutShowsItsBoxUntilOk) {
  TApp app; // the message box belongs to the application object
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), QStringLiteral(" Vernalux"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    const QStringList lines = box->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("Version 1.0 "));
    EXPECT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[6].isEmpty());
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(box->buttons().size(), 1);
    QAbstractButton* ok = box->buttons().first();
    EXPECT_EQ(ok->property(ControlIdProperty).toInt(), IDOK);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  const int strip = Window->StripOffset;
  Window->CmAbout();
  EXPECT_TRUE(seen);
  EXPECT_EQ(Window->StripOffset, strip);
}

TEST_F(ReferenceWindowsTest, HelpOpensTheBookAtItsContents) {
  Window->CmHelp();
  QApplication::processEvents();
  ASSERT_TRUE(IsHelpViewerOpen());
  QTextBrowser* browser = HelpBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->documentTitle(), QStringLiteral("Vernalux Help"));
  EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Vernalux Help")));
  EXPECT_EQ(browser->textCursor().position(), 0) << "opened at the contents";
}

TEST_F(ReferenceWindowsTest, TheViewerReportsAFileItCannotFind) {
  OpenHelpViewer(Window.get(), "MISSING.HLP");
  QApplication::processEvents();
  ASSERT_TRUE(IsHelpViewerOpen());
  QTextBrowser* browser = HelpBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("MISSING.HLP cannot be found")));
}

TEST(HelpSearchPathTest, TheCurrentDirectoryComesFirstThenTheInstallation) {
  const std::vector<std::string> places = HelpSearchPath("NORIX_E.HLP");
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places.front(), (QDir::currentPath() + "/NORIX_E.HLP").toStdString());
  EXPECT_EQ(places.back(), std::string(VERNALUX_DATA_DIR_FOR_TESTS) + "/NORIX_E.HLP");
}

TEST(HelpScriptTest, TheDriverReportsTheWindowsItOpened) {
  QTemporaryDir dir;
  struct TCase {
    const char* Script;
    const char* Legend;
    const char* About;
    const char* Help;
  };
  const TCase cases[] = {
      {"", "1", "0", "0"},
      {"key Shift+L\nmenu Legend\n", "3", "0", "0"},
      {"menu About\n", "1", "1", "0"},
      {"menu About\nleft 300 30\ndialog 1\n", "1", "0", "0"},
      {"key F1\n", "1", "0", "1"},
  };
  for (const TCase& c : cases) {
    const TScriptRun run = RunScript(dir.path().toStdString(), c.Script);
    EXPECT_EQ(run.ExitCode, 0) << c.Script << run.Errors;
    EXPECT_EQ(Fact(run.Output, "Legend"), c.Legend) << c.Script;
    EXPECT_EQ(Fact(run.Output, "About"), c.About) << c.Script;
    EXPECT_EQ(Fact(run.Output, "Help"), c.Help) << c.Script;
  }
  // While the About box is open the rule takes no clicks.
  const TScriptRun blocked = RunScript(dir.path().toStdString(), "menu About\nleft 300 30\n");
  EXPECT_EQ(Fact(blocked.Output, "StripOffset"), "0");
}

// Closing the main window while the About box, Preferences or the help viewer is open ends the
// program as any close does: a modal run ends (its window is not deleted under it), nothing runs
// on in the closed window, and the settings hold the frame's place.
TEST(HelpScriptTest, ClosingTheMainWindowOverAnOpenWindowEndsTheProgram) {
  const std::pair<const char*, const char*> opened[] = {
      {"menu About", "About"}, {"menu Preferences", "Preferences"}, {"menu Help", "Help"}};
  for (const auto& [open, fact] : opened) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    const TScriptRun run = RunScript(path, "move 0 37\n" + std::string(open) + "\nclose\n");
    EXPECT_EQ(run.ExitCode, 0) << open << "\n" << run.Errors;
    EXPECT_EQ(Fact(run.Output, fact), "1") << open << ": open when the window closed";
    const std::vector<unsigned char> bytes = ReadBytes(path + "/norix.cfg");
    EXPECT_EQ(bytes.size(), 23u) << open;
    if (bytes.size() == 23) {
      EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 15, bytes.end()),
                (std::vector<unsigned char>{0, 0, 0, 0, 37, 0, 0, 0}))
          << open << ": the frame's place";
    }
  }
}

} // namespace
