// SPDX-License-Identifier: MIT
// Ctrl+C: the readings the panel shows, as lines of text on the clipboard.
#include "platform/qt/window_lookup.h"
#include "support/files.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

using namespace vx;

namespace {

// The report lines Clipboard<TAB>text, in order.
std::vector<std::string> ClipboardLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  // Searching from position 0 matches only at the start of the line, so other report lines are
  // skipped. The ten characters cut off are the nine of the word and the tab.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Clipboard\t", 0) == 0) lines.push_back(line.substr(10));
  return lines;
}

// The left index over 2 on D, the cursor over 1.51 on C (the book's multiplication).
constexpr const char* Multiplication = "left 316 30\nleft 492 80\n";

// The order counts: the first twelve entries are also what the small panel shows, so Rows can cut
// them off. The values follow from D' = 2 and C = 1.51: their product 3.02 squared gives A' * B =
// 9.12 and cubed K = 27.54, and CI is 1 / 1.51 = 0.66.
const std::vector<std::string> LargePanelLines = {
    "A' = 4",     "B = 2.28",   "A' * B = 9.12", "C = 1.51",    "D' = 2",     "C * D' = 3.02",
    "K = 27.54",  "L = 0.48",   "K' = 8",        "L' = 0.3",    "CI = 0.66",  "BI = 0.44",
    "S = 17°35'", "ST = 1°44'", "T = 16°48'",    "S' = 11°32'", "ST' = 1°9'", "T' = 11°19'",
};

// The first count lines; count must not exceed the number of lines, since nothing checks it.
std::vector<std::string> Rows(const std::vector<std::string>& lines, std::size_t count) {
  return std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(count));
}

TEST(CopyReadingsTest, CtrlCCopiesTheFieldsThePanelShowsRowByRow) {
  QTemporaryDir dir;
  const TScriptRun run =
      RunScript(dir.path().toStdString(), std::string(Multiplication) + "key Ctrl+C\nclipboard\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(ClipboardLines(run.Output), LargePanelLines);
}

TEST(CopyReadingsTest, WithTheCirclesHiddenOnlyTheSmallPanelsTwoRows) {
  QTemporaryDir dir;
  // Hiding the panel itself keeps the set of its view: the readings are still there to take.
  const TScriptRun run =
      RunScript(dir.path().toStdString(), std::string(Multiplication) +
                                              "menu Circles\nkey Ctrl+C\nclipboard\n"
                                              "menu Values\nkey Ctrl+C\nclipboard\n"
                                              "menu Circles\nkey Ctrl+C\nclipboard\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // The report gathers all three copies in order: twelve lines without the circles, the same
  // twelve with the panel hidden too, then all eighteen once the circles are back while the panel
  // stays hidden, 42 in all.
  const std::vector<std::string> small = Rows(LargePanelLines, 12);
  std::vector<std::string> expected = small;
  expected.insert(expected.end(), small.begin(), small.end());
  expected.insert(expected.end(), LargePanelLines.begin(), LargePanelLines.end());
  EXPECT_EQ(ClipboardLines(run.Output), expected);
}

TEST(CopyReadingsTest, ReadingsOffTheStripAreCopiedAsNoNumber) {
  QTemporaryDir dir;
  const TScriptRun run =
      RunScript(dir.path().toStdString(), std::string(Multiplication) +
                                              "left 200 80\nkey Ctrl+C\nclipboard\n"
                                              "menu Circles\nkey Ctrl+C\nclipboard\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // The cursor now stands at 200, left of the strip's index at 316, so what is read on the strip,
  // and both products, have no number. K, L, S, ST and T follow the cursor on the stock, and the
  // primed readings keep their values because the index has not moved.
  const std::vector<std::string> large = {
      "A' = 4",     "B = no number",      "A' * B = no number", "C = no number",
      "D' = 2",     "C * D' = no number", "K = 3.58",           "L = 0.18",
      "K' = 8",     "L' = 0.3",           "CI = no number",     "BI = no number",
      "S = 8°48'",  "ST = 0°53'",         "T = 8°42'",          "S' = 11°32'",
      "ST' = 1°9'", "T' = 11°19'",
  };
  std::vector<std::string> expected = large;
  // Rows without a number still count, so the small panel's copy has twelve lines here too.
  const std::vector<std::string> small = Rows(large, 12);
  expected.insert(expected.end(), small.begin(), small.end());
  EXPECT_EQ(ClipboardLines(run.Output), expected);
}

TEST(CopyReadingsTest, TheClipboardHoldsUtf8LinesAndOnlyCtrlCFillsIt) {
  auto w = MakeShownRuleWindow();
  // The state that the clicks of Multiplication lead to, set directly, so the same lines are
  // expected. Both offsets are 20 less than the clicked places: 316 - 20 = 296 and 492 - 20 = 472.
  w->StripOffset = 296;
  w->StripIndexX = 316;
  w->CursorOffset = 472;
  w->InvalidateRect(TRect(0, 0, 1024, 768), true);
  w->UpdateWindow();
  QClipboard* clipboard = QGuiApplication::clipboard();
  QWidget* client = ClientWidgetOf(*w);
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // sendEvent delivers the key before it returns, so the clipboard can be checked right after a
    // press.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(client, &event);
  };
  // A known text shows whether a press wrote anything: C alone, or with Shift or Alt besides Ctrl,
  // must leave it in place.
  clipboard->setText(QStringLiteral("before"));
  press(Qt::Key_C, Qt::NoModifier);
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
  press(Qt::Key_C, Qt::ControlModifier);
  // The raw bytes rather than text(), so that the encoding and the line ends are compared as well.
  const QByteArray bytes = clipboard->mimeData()->data(QStringLiteral("text/plain"));
  std::string expected;
  // The last line ends with a newline too.
  for (const std::string& line : LargePanelLines) expected += line + "\n";
  EXPECT_EQ(bytes.toStdString(), expected);
  // The literal is split after the degree sign's bytes because a hex escape takes in every hex
  // digit that follows, and would swallow the 35.
  EXPECT_NE(bytes.indexOf("S = 17\xC2\xB0"
                          "35'\n"),
            -1)
      << "the degree sign as UTF-8";
}

} // namespace
