/*
 * Shows a help file as HTML in a single window, made on the first call and reused until it is
 * deleted. Each opening turns the name into a list of candidate paths and loads the first that is
 * a file. If none can be read, the window shows the places searched instead, and the call still
 * returns true.
 */
#include "platform/help_viewer.h"

#include "platform/qt_peer.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Becomes null by itself when the window is deleted, whether by closing or along with its owner,
// so the next opening makes a new one.
QPointer<QWidget> Viewer;

QString MissingFilePage(const std::string& fileName, const std::vector<std::string>& places) {
  QString page = QStringLiteral("<h2>Help file not found</h2><p>The help file <b>%1</b> cannot "
                                "be found. These places were searched:</p><ul>")
                     .arg(QString::fromStdString(fileName).toHtmlEscaped());
  for (const std::string& place : places)
    page += QStringLiteral("<li><code>%1</code></li>")
                .arg(QString::fromStdString(place).toHtmlEscaped());
  return page + QStringLiteral("</ul>");
}

} // namespace

std::vector<std::string> HelpSearchPath(const std::string& fileName) {
  // Only a bare file name is looked up; a name with a directory part stands as given.
  const QString name = QString::fromStdString(fileName);
  if (name.contains(QLatin1Char('/'))) return {fileName};
  QStringList dirs{QDir::currentPath()};
  const QString appDir = QCoreApplication::applicationDirPath();
  // The path is empty when no application object exists.
  if (!appDir.isEmpty()) {
    dirs << appDir << QDir(appDir).absoluteFilePath(QStringLiteral("../share/vernalux"));
  }
  dirs << QStringLiteral(VERNALUX_DATA_DIR);
  std::vector<std::string> places;
  for (const QString& dir : dirs) {
    // Cleaning folds the ".." so that equal places compare equal: /opt/bin/../share/vernalux
    // becomes /opt/share/vernalux. A program started in its own directory lists that directory
    // once.
    const std::string place = QDir::cleanPath(QDir(dir).absoluteFilePath(name)).toStdString();
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
  return places;
}

bool OpenHelpViewer(TWindow* owner, const std::string& fileName) {
  QWidget* ownerWidget = owner && owner->GetPeer() && owner->GetPeer()->Widget()
                             ? owner->GetPeer()->Widget()->window()
                             : nullptr;
  if (!Viewer) {
    // Qt::Window keeps it a separate window although it has a parent. The owner counts only here;
    // a later call with another owner leaves it unchanged.
    Viewer = new QWidget(ownerWidget, Qt::Window);
    Viewer->setAttribute(Qt::WA_DeleteOnClose);
    Viewer->setObjectName(QStringLiteral("helpViewer"));
    auto* layout = new QVBoxLayout(Viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(Viewer);
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
    Viewer->resize(680, 600);
    if (ownerWidget) Viewer->move(ownerWidget->frameGeometry().topLeft() + QPoint(120, 60));
  }
  auto* browser = Viewer->findChild<QTextBrowser*>();
  const std::vector<std::string> places = HelpSearchPath(fileName);
  QString found;
  for (const std::string& place : places)
    if (QFileInfo(QString::fromStdString(place)).isFile()) {
      found = QString::fromStdString(place);
      break;
    }
  Viewer->setWindowTitle(QStringLiteral("Help - %1").arg(QString::fromStdString(fileName)));
  if (!found.isEmpty()) {
    QFile file(found);
    if (file.open(QIODevice::ReadOnly)) {
      // Relative images and links in the page are looked up beside the file.
      browser->setSearchPaths({QFileInfo(found).absolutePath()});
      browser->setHtml(QString::fromUtf8(file.readAll()));
      Viewer->setProperty("helpFile", found);
    } else {
      // A file that exists but cannot be opened gets the same page as a missing one.
      found.clear();
    }
  }
  if (found.isEmpty()) {
    browser->setHtml(MissingFilePage(fileName, places));
    Viewer->setProperty("helpFile", QString());
  }
  browser->moveCursor(QTextCursor::Start);
  browser->verticalScrollBar()->setValue(0);
  Viewer->show();
  Viewer->raise();
  return true;
}

void CloseHelpViewer() {
  if (Viewer) Viewer->close();
}

bool IsHelpViewerOpen() {
  // Deletion after a close waits for the event loop, so the pointer may still be set while the
  // window is hidden.
  return Viewer && Viewer->isVisible();
}
