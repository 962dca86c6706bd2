// SPDX-License-Identifier: MIT
// The help viewer as people expect of one, on an 800 x 600 screen: its size, Back, Forward
// and Contents after following links, Escape and Ctrl+W, finding text, and F1.
#include "platform/qt/help_viewer.h"
#include "support/test_window.h"
#include "tools/reference_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include <fstream>
#include <functional>
#include <utility>

using namespace vx;

namespace {

// Drives the help viewer through its real widgets with simulated keys and clicks, then reads back
// page, scroll position and text cursor. The viewer is looked up afresh among the visible
// top-level windows, and Browser, Action, Fragment and Scrolled all build on that lookup, so they
// follow whichever viewer is open. The fixture writes a small book to a temporary directory, and
// OpenBook must run before a test follows links in it. The geometry test needs no window: it calls
// HelpViewerGeometry directly with made-up screens and frames.
QWidget* Viewer() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QStringLiteral("helpViewer")) return w;
  return nullptr;
}

// Null while no viewer is visible, which OpenBook relies on to notice a failed opening.
QTextBrowser* Browser() {
  QWidget* viewer = Viewer();
  return viewer ? viewer->findChild<QTextBrowser*>() : nullptr;
}

// Finds an action by its object name, not by its visible text; the result is null without a viewer
// or for an unknown name.
QAction* Action(const char* name) {
  QWidget* viewer = Viewer();
  return viewer ? viewer->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// Where the page shows: its anchor (empty at the contents) and how far it is scrolled.
QString Fragment() {
  return Browser()->source().fragment();
}
// Like Fragment, this uses Browser() unchecked, so a viewer must be open. 0 is the top of the
// page.
int Scrolled() {
  return Browser()->verticalScrollBar()->value();
}

// A book of three topics, long enough to scroll, with links from the contents to each.
const char FixtureBook[] = R"(<html><head><meta charset="utf-8"><title>Fixture Book</title>
</head><body><h1><a name="contents"></a>Fixture Book</h1>
<ul><li><a href="#first">First topic</a></li><li><a href="#second">Second topic</a></li></ul>
<p><img src="pictures/dot.png"></p>
%FILL%<h2><a name="first"></a>First</h2><p>A needle here.</p><p><a href="#second">On to the
second</a></p>%FILL%<h2><a name="second"></a>Second</h2><p>Another needle there.</p>%FILL%
</body></html>)";

// Owns the main window, the temporary directory and the book in it. The directory is deleted with
// the fixture, after TearDown has closed the viewer that reads from it.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window = MakeShownRuleWindow();
    // A viewer left open earlier would be found by Viewer() in place of the one under test.
    CloseWindows();
    std::string book = FixtureBook;
    std::string fill;
    // Sixty paragraphs at each of three places keep the topics far enough apart for every jump to
    // change the scroll position.
    for (int i = 0; i < 60; ++i) fill += "<p>Filling line.</p>";
    // Ends because the filling does not itself contain the marker being replaced.
    for (std::size_t at; (at = book.find("%FILL%")) != std::string::npos;)
      book.replace(at, 6, fill);
    BookPath = (Dir.path() + "/FIXTURE.HLP").toStdString();
    // The unnamed stream is destroyed at the end of the statement, so the book is flushed and
    // closed before anything opens it.
    std::ofstream(BookPath) << book;
    // Must come before the picture is saved, as QImage::save does not create directories.
    QDir(Dir.path()).mkdir(QStringLiteral("pictures"));
    QImage dot(3, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    dot.save(Dir.path() + "/pictures/dot.png");
  }
  // The viewer was opened with Window as its argument, so it is closed while that window still
  // exists.
  void TearDown() override {
    CloseWindows();
    Window.reset();
  }
  static void CloseWindows() {
    CloseReferenceWindows();
    CloseHelpViewer();
    QApplication::processEvents();
    // A second pass gives events raised while handling the first ones their turn.
    QApplication::processEvents();
  }
  void OpenBook() {
    OpenHelpViewer(Window.get(), BookPath);
    QApplication::processEvents();
    // A fatal check ends only this function; the calling test carries on after it.
    ASSERT_NE(Browser(), nullptr);
  }
  // Clicks a link of the page as the user does, by the text it shows.
  void ClickLink(const QString& text) {
    QTextBrowser* browser = Browser();
    // Takes the first match from the start of the document, so the text passed in must not occur
    // earlier outside the link.
    const QTextCursor link = browser->document()->find(text);
    ASSERT_FALSE(link.isNull()) << text.toStdString();
    QTextCursor inside(browser->document());
    // One character into the link, so that the point clicked lies within its text and not on its
    // leading edge.
    inside.setPosition(link.selectionStart() + 1);
    browser->setTextCursor(inside);
    // Must precede cursorRect, which gives viewport coordinates: a link scrolled out of sight
    // would yield a point outside the viewport.
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
  }
  QWidget* MainFrame() { return WidgetOf(*Window)->window(); }

  QTemporaryDir Dir;
  std::string BookPath;
  std::unique_ptr<TWndw> Window;
};

TEST_F(HelpViewerTest, OpensAtItsUsualSizeInsideTheScreen) {
  OpenBook();
  QWidget* viewer = Viewer();
  const QRect available = viewer->screen()->availableGeometry();
  // The size expected below holds only on this screen, so anything else stops the test here.
  ASSERT_EQ(available.size(), QSize(800, 600));
  EXPECT_EQ(viewer->size(), QSize(680, 600));
  EXPECT_TRUE(available.contains(viewer->frameGeometry())) << "the whole window is on the screen";
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Fixture Book")) << "titled by the book";
}

TEST_F(HelpViewerTest, ShowsThePicturesBesideTheBook) {
  OpenBook();
  // The relative name is the one the page uses, so it has to be resolved against the book's
  // location. A size of 3 x 2 identifies the picture drawn in SetUp.
  const QVariant picture = Browser()->loadResource(QTextDocument::ImageResource,
                                                   QUrl(QStringLiteral("pictures/dot.png")));
  QImage image;
  ASSERT_TRUE(image.loadFromData(picture.toByteArray()));
  EXPECT_EQ(image.size(), QSize(3, 2));
}

TEST(HelpViewerGeometryTest, TheUsualSizeWhereItFitsSmallerWhereNotAlwaysOnTheScreen) {
  // Wanted is the top left corner of the frame, whereas Client is the area inside it: wanting 120,
  // 60 with a frame of 4 left and 24 on top gives a client area at 124, 84.
  struct TCase {
    QRect Available;
    QMargins Frame;
    QPoint Wanted;
    QRect Client;
  };
  const QMargins frame(4, 24, 4, 4);
  // On 800 x 600 the height is 600 - 24 - 4 = 572. The framed width is 688, so the frame moves
  // left from 120 to 112 and the client area starts at 116. On the second screen the left edge is
  // 2048 - 680 = 1368.
  const TCase cases[] = {
      // Room to spare: the usual size where it was wanted.
      {{0, 0, 1920, 1080}, frame, {120, 60}, {124, 84, 680, 600}},
      // 800 x 600: as wide as usual, as high as the frame lets it, moved up and left onto the
      // screen.
      {{0, 0, 800, 600}, frame, {120, 60}, {116, 24, 680, 572}},
      // A panel takes the top 32 rows: the window stays below it.
      {{0, 32, 800, 568}, frame, {120, 60}, {116, 56, 680, 540}},
      // Narrower than the usual width: the window fills the width.
      {{0, 0, 640, 480}, frame, {120, 60}, {4, 24, 632, 452}},
      // Wanted beyond the right edge of a second screen: moved back onto it.
      {{1024, 0, 1024, 768}, {}, {1900, 100}, {1368, 100, 680, 600}},
      // No frame.
      {{0, 0, 800, 600}, {}, {120, 60}, {120, 0, 680, 600}},
  };
  for (const TCase& c : cases) {
    const QRect client = HelpViewerGeometry(c.Available, c.Frame, c.Wanted);
    EXPECT_EQ(client, c.Client) << "available " << c.Available.width() << "x"
                                << c.Available.height() << " at " << c.Available.y();
    EXPECT_TRUE(c.Available.contains(client.marginsAdded(c.Frame)));
  }
}

// Walks one history of contents, first and second: back twice, forward twice, then Contents. Back
// and Forward must be disabled exactly at the ends, and going back must restore the scroll
// position as well as the anchor.
TEST_F(HelpViewerTest, BackForwardAndContentsAfterFollowingLinks) {
  OpenBook();
  EXPECT_FALSE(Action("back")->isEnabled());
  EXPECT_FALSE(Action("forward")->isEnabled());
  ClickLink(QStringLiteral("First topic"));
  ASSERT_EQ(Fragment(), QStringLiteral("first"));
  const int atFirst = Scrolled();
  EXPECT_GT(atFirst, 0);
  ClickLink(QStringLiteral("On to the"));
  ASSERT_EQ(Fragment(), QStringLiteral("second"));
  EXPECT_GT(Scrolled(), atFirst);
  EXPECT_TRUE(Action("back")->isEnabled());

  QTest::keyClick(Browser(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Fragment(), QStringLiteral("first"));
  EXPECT_EQ(Scrolled(), atFirst);
  EXPECT_TRUE(Action("forward")->isEnabled());
  QTest::keyClick(Browser(), Qt::Key_Backspace);
  EXPECT_EQ(Fragment(), QString()) << "Backspace goes back to the contents";
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(Action("back")->isEnabled());
  QTest::keyClick(Browser(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Fragment(), QStringLiteral("first"));
  QTest::keyClick(Browser(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Fragment(), QStringLiteral("second"));
  EXPECT_FALSE(Action("forward")->isEnabled());

  Action("home")->trigger(); // the toolbar's Contents button
  EXPECT_EQ(Fragment(), QString());
  EXPECT_EQ(Scrolled(), 0);
  // The text cursor returns to the start too, not just the scroll bar.
  EXPECT_EQ(Browser()->textCursor().position(), 0);
  QTest::keyClick(Browser(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Fragment(), QStringLiteral("second")) << "Contents is a step in the history";
}

// Forward after Back shows the topic where it was read, however Forward is given, not the
// contents at the link that led to it.
TEST_F(HelpViewerTest, ForwardAfterBackShowsTheTopicAgain) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the toolbar's button",
       [] {
         // Clicks the button the toolbar made for the action, so the whole path of a mouse click
         // is covered and not just the action's trigger.
         QWidget* button = Viewer()->findChild<QToolBar*>()->widgetForAction(Action("forward"));
         ASSERT_NE(button, nullptr);
         QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
       }},
      {"Alt+Right", [] { QTest::keyClick(Browser(), Qt::Key_Right, Qt::AltModifier); }},
  };
  for (const auto& [way, forward] : ways) {
    // Each way starts with a new viewer; otherwise the history of the previous round would still
    // be there.
    CloseWindows();
    OpenBook();
    ClickLink(QStringLiteral("First topic"));
    ASSERT_EQ(Fragment(), QStringLiteral("first"));
    const int atFirst = Scrolled();
    ASSERT_GT(atFirst, 0);
    QTest::keyClick(Browser(), Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(Fragment(), QString());
    EXPECT_EQ(Scrolled(), 0) << way;
    forward();
    EXPECT_EQ(Fragment(), QStringLiteral("first")) << way;
    EXPECT_EQ(Scrolled(), atFirst) << way << ": the topic, not the contents at its link";
    EXPECT_FALSE(Action("forward")->isEnabled()) << way;
  }
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseIt) {
  const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                  QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
  for (const QKeyCombination key : keys) {
    // Opened again for each key, since the key before has closed it.
    OpenBook();
    QTest::keyClick(Browser(), key.key(), key.keyboardModifiers());
    QApplication::processEvents();
    EXPECT_FALSE(IsHelpViewerOpen()) << QKeySequence(key).toString().toStdString();
  }
}

TEST_F(HelpViewerTest, CtrlFFindsTextInThePageGoingRoundItsEnd) {
  OpenBook();
  QTest::keyClick(Browser(), Qt::Key_F, Qt::ControlModifier);
  auto* field = Viewer()->findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->isVisible());
  // No Return is pressed yet: typing alone must already select the first match.
  QTest::keyClicks(field, QStringLiteral("needle"));
  const QTextCursor first = Browser()->textCursor();
  EXPECT_EQ(first.selectedText(), QStringLiteral("needle"));
  QTest::keyClick(field, Qt::Key_Return);
  const QTextCursor second = Browser()->textCursor();
  EXPECT_EQ(second.selectedText(), QStringLiteral("needle"));
  EXPECT_GT(second.position(), first.position());
  // The book holds the word twice, so a third match can only be the first one again.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Browser()->textCursor().position(), first.position()) << "round the end";

  // Leaves a step in the history, so a Backspace that reached the page would go back and empty the
  // fragment. The click also takes the focus to the page, hence setFocus before typing.
  ClickLink(QStringLiteral("First topic"));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), QStringLiteral("needl")) << "Backspace edits the text to find";
  EXPECT_EQ(Fragment(), QStringLiteral("first")) << "and does not go back";

  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_TRUE(IsHelpViewerOpen()) << "Escape first puts the find bar away";
  EXPECT_FALSE(field->isVisible());
  QTest::keyClick(Browser(), Qt::Key_Escape);
  EXPECT_FALSE(IsHelpViewerOpen());
}

TEST_F(HelpViewerTest, F1RaisesAndFocusesTheOpenViewerAtItsContents) {
  // The program's own book, as F1 in the main window opens it.
  QTest::keyClick(ClientWidgetOf(*Window), Qt::Key_F1);
  QApplication::processEvents();
  ASSERT_TRUE(IsHelpViewerOpen());
  QWidget* viewer = Viewer();
  EXPECT_EQ(viewer->windowTitle(), Browser()->documentTitle());
  EXPECT_FALSE(viewer->windowTitle().isEmpty());
  // Activation is up to the window system and may come late, so it is waited for, up to five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == viewer; }, 5000));

  // Reading further down, then back to the main window.
  Browser()->verticalScrollBar()->setValue(Browser()->verticalScrollBar()->maximum() / 2);
  // Moves the cursor as well as the scroll bar off the start, so the checks after F1 prove that
  // both were reset.
  Browser()->moveCursor(QTextCursor::End);
  MainFrame()->activateWindow();
  // The main window must really be active first, or the later check that F1 activated the viewer
  // would prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == MainFrame(); }, 5000));

  QTest::keyClick(ClientWidgetOf(*Window), Qt::Key_F1);
  QApplication::processEvents();
  EXPECT_EQ(Viewer(), viewer) << "the same viewer";
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == viewer; }, 5000));
  EXPECT_TRUE(Browser()->hasFocus());
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(Browser()->textCursor().position(), 0);

  // F1 inside the viewer goes to the contents too.
  Browser()->verticalScrollBar()->setValue(Browser()->verticalScrollBar()->maximum() / 2);
  QTest::keyClick(Browser(), Qt::Key_F1);
  EXPECT_EQ(Scrolled(), 0);
}

} // namespace
