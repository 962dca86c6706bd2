// SPDX-License-Identifier: MIT
// The README's picture is what the program shows after the script beside it.
#include "support/files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

TEST(DocsPictureTest, TheReadmesPictureIsWhatItsScriptShows) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  std::ifstream in(VERNALUX_DOCS_DIR "/vernalux.vxs");
  ASSERT_TRUE(in) << "the picture's script lies beside it";
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  const TScriptRun run =
      RunScript(path, script, {"--screen", "1024x768", "--png", path + "/again.png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const QImage again =
      QImage(QString::fromStdString(path + "/again.png")).convertToFormat(QImage::Format_RGB32);
  const QImage shown = QImage(QStringLiteral(VERNALUX_DOCS_DIR "/vernalux.png"))
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(again.isNull());
  EXPECT_EQ(again, shown) << "render docs/vernalux.png again from docs/vernalux.vxs";
}
