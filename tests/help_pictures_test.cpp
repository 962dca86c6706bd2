// SPDX-License-Identifier: MIT
// The pictures of the help book: the build renders one for every worked example, each script
// rendered again gives the same picture, the viewer shows them and they install beside the book.
#include "platform/qt/help_viewer.h"
#include "support/files.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vx;

namespace {

// Gives the whole book as text. A gtest ASSERT can't be used in a function that returns a value,
// so a failed open is only recorded here and the caller goes on with an empty book.
QString Book() {
  QFile file(QStringLiteral(VERNALUX_HELP_SOURCE_DIR "/NORIX_E.HLP"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// The pictures the book shows, as the paths it names them by.
std::vector<QString> PicturesNamed(const QString& book) {
  std::vector<QString> names;
  // Matches only tags whose first attribute is src, in double quotes. Names come in the book's
  // order, and a picture shown twice is listed twice.
  const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  for (const QRegularExpressionMatch& m : image.globalMatch(book)) names.push_back(m.captured(1));
  return names;
}

// The build's list: each picture's name and its rows of crop regions.
std::map<std::string, std::vector<std::string>> PictureList() {
  std::map<std::string, std::vector<std::string>> list;
  std::ifstream in(VERNALUX_HELP_PICTURES_LIST);
  // Fields are separated by tabs: a line of "a", "r1", "r2" gives list["a"] = {"r1", "r2"}. A name
  // without rows makes no entry, since the map is touched only in the inner loop, and a list that
  // can't be opened gives an empty map.
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name;
    std::getline(fields, name, '\t');
    for (std::string row; std::getline(fields, row, '\t');) list[name].push_back(row);
  }
  return list;
}

// The worked examples: the topics listed under "Worked examples", and the right index's.
std::vector<QString> WorkedExamples(const QString& book) {
  const int from = book.indexOf(QStringLiteral("<h2><a name=\"examples\"></a>"));
  // The search starts at the heading, so it finds the end of the first list after it and links
  // further on are left out.
  const int to = book.indexOf(QStringLiteral("</ul>"), from);
  std::vector<QString> names;
  // Only names made wholly of the letters a to z match; a topic with a digit or a capital in its
  // name would be missed and show up in the count of examples.
  const QRegularExpression link(QStringLiteral("<li><a href=\"#([a-z]+)\">"));
  for (const QRegularExpressionMatch& m : link.globalMatch(book.mid(from, to - from)))
    names.push_back(m.captured(1));
  names.push_back(QStringLiteral("rightindex"));
  return names;
}

// The text of a topic, from its anchor to the next heading.
QString Topic(const QString& book, const QString& name) {
  // The anchor stands inside its own heading, after the opening tag, so searching from it for a
  // heading finds the next topic's. The last topic runs to the end of the book, and an unknown
  // name gives an empty text, in which no picture is found.
  const int from = book.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(name));
  if (from < 0) return QString();
  static const QRegularExpression heading(QStringLiteral("<h[23]>"));
  const int to = book.indexOf(heading, from);
  return book.mid(from, to < 0 ? -1 : to - from);
}

// A picture beside the copy of the book that the viewer finds from the test program.
QString BesideTestsBook(const QString& named) {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(named);
}

TEST(HelpPicturesTest, EveryWorkedExampleShowsAPictureTheBuildMade) {
  const QString book = Book();
  const std::vector<QString> examples = WorkedExamples(book);
  // Eight links from the book's list and the right index; a new example in the book needs this
  // number raised.
  EXPECT_EQ(examples.size(), 9u);
  const auto list = PictureList();
  for (const QString& example : examples) {
    SCOPED_TRACE(example.toStdString());
    const QString picture = QStringLiteral("pictures/%1.png").arg(example);
    EXPECT_TRUE(Topic(book, example).contains(QStringLiteral("<img src=\"%1\"").arg(picture)));
    EXPECT_EQ(list.count(example.toStdString()), 1u) << "the build renders it";
  }
  // The names are relative to the book and start with "pictures/", which is why the build's
  // picture directory is left by one level before the name is added.
  for (const QString& named : PicturesNamed(book)) {
    SCOPED_TRACE(named.toStdString());
    // Beside the book in the build tree, and beside the tests' copy of the book.
    const QImage built(QStringLiteral(VERNALUX_HELP_PICTURES_DIR "/../") + named);
    // Needed beside the width check, because an image that failed to load has width 0 and would
    // pass that one.
    EXPECT_FALSE(built.isNull());
    EXPECT_LE(built.width(), 640) << "fits the viewer";
    EXPECT_FALSE(QImage(BesideTestsBook(named)).isNull());
  }
}

TEST(HelpPicturesTest, EachExamplesScriptRenderedAgainGivesTheSamePicture) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  const auto list = PictureList();
  ASSERT_FALSE(list.empty());
  for (const auto& [name, rows] : list) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(VERNALUX_HELP_SOURCE_DIR) + "/pictures/" + name + ".vxs");
    ASSERT_TRUE(in) << "the example's script lies beside the book";
    const std::string script((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> arguments = {"--screen", "1024x768", "--png", path + "/again.png"};
    // Each row of the list becomes its own --crop, in the list's order.
    for (const std::string& row : rows) arguments.insert(arguments.end(), {"--crop", row});
    const TScriptRun run = RunScript(path, script, arguments);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(run.Errors.empty()) << run.Errors;
    // Images of different formats never compare equal, so both sides are brought to one format
    // first.
    const QImage again =
        QImage(QString::fromStdString(path + "/again.png")).convertToFormat(QImage::Format_RGB32);
    const QImage built = QImage(QString::fromStdString(std::string(VERNALUX_HELP_PICTURES_DIR) +
                                                       "/" + name + ".png"))
                             .convertToFormat(QImage::Format_RGB32);
    // Two images that failed to load would compare equal.
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again, built);
  }
}

TEST(HelpPicturesTest, TheViewerFindsThePicturesBesideTheBook) {
  ResetOptions();
  auto window = MakeShownRuleWindow();
  OpenHelpViewer(window.get(), "NORIX_E.HLP");
  QApplication::processEvents();
  QTextBrowser* browser = nullptr;
  // The viewer is a top-level widget, so it is looked up among the application's windows by its
  // object name.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("helpViewer")) browser = w->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  for (const QString& named : PicturesNamed(Book())) {
    const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, named);
    QImage shown;
    // The document may hand back a decoded image or the file's bytes; the bytes are decoded only
    // when no image came.
    if (resource.canConvert<QImage>()) shown = resource.value<QImage>();
    if (shown.isNull()) shown.loadFromData(resource.toByteArray());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              QImage(BesideTestsBook(named)).convertToFormat(QImage::Format_RGB32))
        << named.toStdString();
  }
  // Closed while the window it was opened for still exists; that window goes at the end of the
  // test.
  CloseHelpViewer();
  QApplication::processEvents();
}

TEST(HelpPicturesTest, TheyInstallBesideTheBook) {
  QTemporaryDir prefix;
  QProcess install;
  install.start(QStringLiteral(VERNALUX_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(VERNALUX_BINARY_DIR),
                 QStringLiteral("--prefix"), prefix.path()});
  // False both when the program can't start and when it takes over 60 seconds.
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  const QDir data(prefix.path() + QStringLiteral("/share/vernalux"));
  EXPECT_TRUE(QFileInfo(data.filePath(QStringLiteral("NORIX_E.HLP"))).isFile());
  // The names keep their "pictures/" part, so the install has to keep that folder below the
  // book's.
  for (const QString& named : PicturesNamed(Book()))
    EXPECT_FALSE(QImage(data.filePath(named)).isNull()) << named.toStdString();
}

} // namespace
