// SPDX-License-Identifier: MIT
// The README's picture is the real window on a 1024 x 768 screen (scripts/screenshot.sh): its
// client area shows what the program draws after the script beside the picture, except where
// the Legend, which opens at start, lies over it.
#include "support/files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Rows at the bottom of the client area that no other window covers: the values panel's.
constexpr int UncoveredRows = 40;

bool RowsMatch(const QImage& screen, const QImage& client, QPoint at, int firstRow) {
  for (int y = firstRow; y < client.height(); ++y)
    for (int x = 0; x < client.width(); ++x)
      if (screen.pixel(at.x() + x, at.y() + y) != client.pixel(x, y)) return false;
  return true;
}

// Where on the screen the client area lies: the place its uncovered rows are shown.
std::optional<QPoint> FindClient(const QImage& screen, const QImage& client) {
  for (int top = 0; top + client.height() <= screen.height(); ++top)
    for (int left = 0; left + client.width() <= screen.width(); ++left)
      if (RowsMatch(screen, client, {left, top}, client.height() - UncoveredRows))
        return QPoint(left, top);
  return std::nullopt;
}

} // namespace

TEST(DocsPictureTest, TheReadmesPictureIsTheWindowInTheStateItsScriptSets) {
  const QImage screen = QImage(QStringLiteral(VERNALUX_DOCS_DIR "/vernalux.png"))
                            .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.size(), QSize(1024, 768)) << "docs/vernalux.png is the whole screen";

  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  std::ifstream in(VERNALUX_DOCS_DIR "/vernalux.vxs");
  ASSERT_TRUE(in) << "the picture's script lies beside it";
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  const TScriptRun run =
      RunScript(path, script, {"--screen", "1024x768", "--png", path + "/client.png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const QImage client =
      QImage(QString::fromStdString(path + "/client.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(client.isNull());

  const std::optional<QPoint> at = FindClient(screen, client);
  ASSERT_TRUE(at) << "docs/vernalux.png does not show the values panel the script leads to: "
                     "make it again with scripts/screenshot.sh";
  EXPECT_GT(at->y(), 20) << "the title bar and the menu bar stand above the client area";

  // Every pixel of the client area is the driver's but those of the one window over it.
  QRect covered;
  for (int y = 0; y < client.height(); ++y)
    for (int x = 0; x < client.width(); ++x)
      if (screen.pixel(at->x() + x, at->y() + y) != client.pixel(x, y))
        covered |= QRect(x, y, 1, 1);
  EXPECT_FALSE(covered.isEmpty()) << "the Legend, open at start, lies over the rule";
  EXPECT_LE(covered.width() * covered.height(), client.width() * client.height() / 10)
      << "docs/vernalux.png differs from what the program draws in " << covered.width() << " x "
      << covered.height() << " pixels at " << covered.x() << "," << covered.y()
      << ": make it again with scripts/screenshot.sh";
}
