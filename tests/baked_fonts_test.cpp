// SPDX-License-Identifier: MIT
// At every device pixel ratio the baked glyph table holds, the rule's text comes from the
// table: on a machine without a single font the rule looks exactly as it does with the fonts.
// At a ratio the table lacks, the toolkit draws it, and there the fonts show.
#include "platform/baked_glyphs.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace vx;

namespace {

// The rule above the values panel, on a screen whose logical width holds it at every ratio.
const std::vector<std::string> RuleBand = {"--screen", "1920x1080", "--crop", "700x200+0+0"};

// A font configuration that knows no font at all.
std::string WriteFontlessConfiguration(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("fonts.conf"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig><cachedir>" +
             dir.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir></fontconfig>\n");
  return path.toStdString();
}

// The driver's picture of the rule at the ratio, with the machine's fonts or with none.
QImage RulePicture(const QTemporaryDir& dir, double ratio, bool fonts) {
  const std::string png =
      dir.filePath(fonts ? QStringLiteral("fonts.png") : QStringLiteral("none.png")).toStdString();
  std::vector<std::string> arguments = RuleBand;
  arguments.insert(arguments.end(), {"--scale", std::to_string(ratio), "--png", png});
  std::vector<std::string> environment;
  if (!fonts) environment.push_back("FONTCONFIG_FILE=" + WriteFontlessConfiguration(dir));
  const TScriptRun run = RunScript(dir.path().toStdString(), "", arguments, environment);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  return QImage(QString::fromStdString(png));
}

TEST(BakedFontsTest, TheRuleNeedsNoFontAtTheRatiosTheTableHolds) {
  for (int percent : BakedRatioPercents()) {
    QTemporaryDir dir;
    const QImage withFonts = RulePicture(dir, percent / 100.0, true);
    const QImage without = RulePicture(dir, percent / 100.0, false);
    ASSERT_FALSE(withFonts.isNull()) << percent << "%";
    EXPECT_TRUE(without == withFonts) << "at " << percent << "% the rule's text needs a font";
  }
}

// At a ratio the table does not hold (1.2).
TEST(BakedFontsTest, ElsewhereTheToolkitDrawsWithTheMachinesFonts) {
  QTemporaryDir dir;
  const QImage withFonts = RulePicture(dir, 1.2, true);
  const QImage without = RulePicture(dir, 1.2, false);
  ASSERT_FALSE(withFonts.isNull());
  ASSERT_EQ(without.size(), withFonts.size());
  EXPECT_FALSE(without == withFonts);
}

} // namespace
