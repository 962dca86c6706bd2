// SPDX-License-Identifier: MIT
#include "platform/qt/help_viewer.h"

#include "platform/qt/help_find_bar.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_lookup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// Shows a help book in a single browser window, held in a file-wide guarded pointer.
// OpenHelpViewer creates the window if there is none, places it beside its owner and loads the
// book; while the window exists, later calls reuse it. Load tries the paths from HelpSearchPath in
// order and shows either the first file that exists or a page listing them all. Closing the window
// schedules its deletion, after which the pointer reads null and the next call builds a new one.
constexpr int UsualWidth = 680;
constexpr int UsualHeight = 600;
// Where the viewer opens relative to its owner's frame.
const QPoint OffsetFromOwner(120, 60);

// The name and the paths are escaped because the page is HTML: in a name such as a<b.htm the rest
// would otherwise be read as a tag.
QString MissingFilePage(const std::string& fileName, const std::vector<std::string>& places) {
  QString page = QStringLiteral("<h2>Help file not found</h2><p>The help file <b>%1</b> cannot "
                                "be found. These places were searched:</p><ul>")
                     .arg(QString::fromStdString(fileName).toHtmlEscaped());
  for (const std::string& place : places)
    page += QStringLiteral("<li><code>%1</code></li>")
                .arg(QString::fromStdString(place).toHtmlEscaped());
  return page + QStringLiteral("</ul>");
}

// The first place that holds a regular file wins, and a directory of that name is passed over. An
// empty result means that no place has the book.
QString FindBook(const std::vector<std::string>& places) {
  for (const std::string& place : places)
    if (QFileInfo(QString::fromStdString(place)).isFile()) return QString::fromStdString(place);
  return QString();
}

class THelpViewer : public QWidget {
 public:
  explicit THelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("helpViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tools);
    Browser = new QTextBrowser(this);
    Browser->setOpenExternalLinks(true);
    layout->addWidget(Browser, 1);
    FindBar = new THelpFindBar(*Browser, this);
    FindBar->hide();
    layout->addWidget(FindBar);

    QAction* back =
        AddAction(tools, "back", "Back", QStyle::SP_ArrowBack,
                  {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace)},
                  [this] { Browser->backward(); });
    QAction* forward =
        AddAction(tools, "forward", "Forward", QStyle::SP_ArrowForward,
                  {QKeySequence(Qt::ALT | Qt::Key_Right)}, [this] { Browser->forward(); });
    AddAction(tools, "home", "Contents", QStyle::SP_DirHomeIcon,
              {QKeySequence(Qt::ALT | Qt::Key_Home), QKeySequence(Qt::Key_F1)},
              [this] { ShowContents(); });
    AddAction(tools, "find", "Find", QStyle::SP_FileDialogContentsView, {QKeySequence::Find},
              [this] { FindBar->Open(); });
    // With the bar hidden the key opens it instead of searching, so the text to find is seen
    // first. The cast to void gives both branches of the conditional the same type.
    AddAction(nullptr, "findNext", "Find Next", QStyle::SP_ArrowDown, {QKeySequence::FindNext},
              [this] { FindBar->isVisible() ? void(FindBar->Find(false)) : FindBar->Open(); });
    AddAction(nullptr, "findPrevious", "Find Previous", QStyle::SP_ArrowUp,
              {QKeySequence::FindPrevious},
              [this] { FindBar->isVisible() ? void(FindBar->Find(true)) : FindBar->Open(); });
    // Escape first puts the find bar away when the text to find is being typed.
    AddAction(nullptr, "close", "Close", QStyle::SP_DialogCloseButton,
              {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] {
                // Only focus in the field counts: with the page focused, either key closes the
                // viewer even while the bar is shown. Ctrl+W takes the same path as Escape.
                if (FindBar->HasFocus())
                  FindBar->Close();
                else
                  close();
              });
    // A new browser has no history to move through; from here on the two signals below keep these
    // actions in step with it.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
      ShowTitle();
      LeaveLinkBehind();
    });
  }

  // Shows the book (or the page that says it is missing) at its contents.
  void Load(const std::string& fileName) {
    const std::vector<std::string> places = HelpSearchPath(fileName);
    const QString found = FindBook(places);
    if (found.isEmpty()) {
      // An empty Book marks the missing-file page: ShowContents then only scrolls to its top, and
      // the next Load that finds a file sees a different URL and reads it afresh.
      Book = QUrl();
      Browser->setHtml(MissingFilePage(fileName, places));
      Browser->clearHistory();
      setProperty("helpFile", QString());
      ShowTitle();
      ShowTop();
      return;
    }
    const QUrl book = QUrl::fromLocalFile(found);
    if (book != Book) {
      // Another book (or the book after the page that said it was missing): read it afresh,
      // with a history of its own.
      Book = book;
      Browser->setSource(Book, QTextDocument::HtmlResource);
      // The browser may still have this URL as its source from before the missing-file page;
      // reload reads the file in either case.
      Browser->reload();
      Browser->clearHistory();
    }
    setProperty("helpFile", found);
    ShowContents();
  }

  void ShowContents() {
    if (Book.isEmpty()) {
      ShowTop();
      return;
    }
    Browser->setSource(Book, QTextDocument::HtmlResource);
    ShowTop();
  }

  void PlaceBeside(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : this->screen();
    // Without an owner the viewer's own screen serves, and without any screen a fixed area stands
    // in.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The window manager's frame is not known before the window is shown: the owner's, drawn
    // by the same window manager, stands for it.
    QMargins frame;
    QPoint wanted = available.topLeft() + OffsetFromOwner;
    if (owner) {
      const QRect outer = owner->frameGeometry(), inner = owner->geometry();
      // Both rectangles count their right and bottom edges the same way, so the differences are
      // the border widths. An outer frame from x 100 to 509 around a client from 104 to 505 gives
      // 4 on the left and 4 on the right.
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
      wanted = outer.topLeft() + OffsetFromOwner;
    }
    const QRect client = HelpViewerGeometry(available, frame, wanted);
    resize(client.size());
    // For a window, move places the corner of the frame while resize sets the client size, so the
    // margins come off again: a client at (224, 184) with a frame of 4 left and 24 top moves to
    // (220, 160).
    move(client.topLeft() - QPoint(frame.left(), frame.top()));
  }

 private:
  // Registers the action on the window itself, so its keys work without a tool bar button; a null
  // tools makes an action that exists only as keys. The window takes ownership through the parent
  // argument.
  template <typename F>
  QAction* AddAction(QToolBar* tools, const char* name, const char* text,
                     QStyle::StandardPixmap icon, const QList<QKeySequence>& keys, F&& run) {
    auto* action = new QAction(style()->standardIcon(icon), QString::fromLatin1(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The tool tip names only the first key, so the order of the list decides which one the user
    // is told.
    if (!keys.isEmpty())
      action->setToolTip(QStringLiteral("%1 (%2)").arg(
          action->text(), keys.first().toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, std::forward<F>(run));
    addAction(action);
    if (tools) tools->addAction(action);
    return action;
  }

  // The text cursor moves along with the view because the find bar searches from the cursor; after
  // this, Find Next starts at the top of the page.
  void ShowTop() {
    Browser->moveCursor(QTextCursor::Start);
    Browser->verticalScrollBar()->setValue(0);
  }

  // A link leaves the text cursor on itself, marked. The book is one page, so the link may lie
  // far from the place it led to, and the history would bring a return to this place back to
  // the link: the cursor goes to the top of what is shown instead, unmarked.
  void LeaveLinkBehind() { Browser->setTextCursor(Browser->cursorForPosition(QPoint(0, 0))); }

  void ShowTitle() {
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
  }

  QTextBrowser* Browser = nullptr;
  THelpFindBar* FindBar = nullptr;
  QUrl Book;
};

// Guarded because the viewer can go away without a call from here: the user closes it, or its
// owner's window, which is its parent, is destroyed.
QPointer<THelpViewer> Viewer;

} // namespace

// Cuts the client size to what the area can hold, then shifts the whole frame inside. With an area
// of 1024 x 768 at (0, 0), a frame of 4, 24, 4, 4 and a wanted corner of (500, 300), the client
// stays 680 x 600 and the outer size is 688 x 628. The outer corner moves to (336, 140), and the
// result is the client at (340, 164).
QRect HelpViewerGeometry(const QRect& available, const QMargins& frame, const QPoint& wanted) {
  const QSize room = available.size().shrunkBy(frame);
  // The size never drops below 1 x 1, even where the frame alone is larger than the area.
  const QSize client(std::max(1, std::min(UsualWidth, room.width())),
                     std::max(1, std::min(UsualHeight, room.height())));
  QRect outer(wanted, client.grownBy(frame));
  // Left and top are checked last, so a frame too large for the area runs over on the right and at
  // the bottom while its top left corner stays in view.
  if (outer.right() > available.right()) outer.moveRight(available.right());
  if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
  if (outer.left() < available.left()) outer.moveLeft(available.left());
  if (outer.top() < available.top()) outer.moveTop(available.top());
  return outer.marginsRemoved(frame);
}

std::vector<std::string> HelpSearchPath(const std::string& fileName) {
  // Only a bare file name is looked up; a name with a directory part stands as given.
  const QString name = QString::fromStdString(fileName);
  if (name.contains(QLatin1Char('/'))) return {fileName};
  QStringList dirs{QDir::currentPath()};
  const QString appDir = QCoreApplication::applicationDirPath();
  if (!appDir.isEmpty()) {
    dirs << appDir << QDir(appDir).absoluteFilePath(QStringLiteral("../share/vernalux"));
  }
  dirs << QStringLiteral(VERNALUX_DATA_DIR);
  std::vector<std::string> places;
  for (const QString& dir : dirs) {
    // The path is cleaned before it is compared, so one file reached by two routes is listed once.
    // A program started from its own directory has equal current and application directories, and
    // the second is dropped.
    const std::string place = QDir::cleanPath(QDir(dir).absoluteFilePath(name)).toStdString();
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
  return places;
}

// The owner matters only when the viewer is created; an existing viewer keeps its parent and its
// position. The result is true even when the book is missing, since a page saying so is shown.
bool OpenHelpViewer(TWindow* owner, const std::string& fileName) {
  QWidget* ownerFrame = owner ? WidgetOf(*owner) : nullptr;
  QWidget* ownerWidget = ownerFrame ? ownerFrame->window() : nullptr;
  if (!Viewer) {
    Viewer = new THelpViewer(ownerWidget);
    Viewer->PlaceBeside(ownerWidget);
  }
  Viewer->Load(fileName);
  Viewer->show();
  Viewer->raise();
  Viewer->activateWindow();
  // The page takes the focus even if the find field had it, so the keys scroll the text at once.
  Viewer->findChild<QTextBrowser*>()->setFocus();
  return true;
}

void CloseHelpViewer() {
  if (Viewer) Viewer->close();
}

// A closed viewer lives on until the event loop deletes it, so a set pointer is not enough and
// visibility is checked too.
bool IsHelpViewerOpen() {
  return Viewer && Viewer->isVisible();
}

} // namespace vx
