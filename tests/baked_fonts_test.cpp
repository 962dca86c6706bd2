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
  arguments.insert(arguments.end(),
                   {"--scale", QString::number(ratio, 'g', 17).toStdString(), "--png", png});
  std::vector<std::string> environment;
  if (!fonts) environment.push_back("FONTCONFIG_FILE=" + WriteFontlessConfiguration(dir));
  const TScriptRun run = RunScript(dir.path().toStdString(), "", arguments, environment);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  return QImage(QString::fromStdString(png));
}

TEST(BakedFontsTest, TheRuleNeedsNoFontAtTheRatiosTheTableHolds) {
  for (int permille : BakedRatioPermilles()) {
    QTemporaryDir dir;
    const QImage withFonts = RulePicture(dir, permille / 1000.0, true);
    const QImage without = RulePicture(dir, permille / 1000.0, false);
    ASSERT_FALSE(withFonts.isNull()) << permille << "/1000";
    EXPECT_TRUE(without == withFonts) << "at " << permille << "/1000 the rule's text needs a font";
  }
}

// At a ratio the table does not hold: 1.4, and 4/3, which a desktop of 128 dpi has and which is
// not the table's 1.333 (the toolkit draws there as it always did).
TEST(BakedFontsTest, ElsewhereTheToolkitDrawsWithTheMachinesFonts) {
  for (double ratio : {1.4, 4.0 / 3.0}) {
    QTemporaryDir dir;
    const QImage withFonts = RulePicture(dir, ratio, true);
    const QImage without = RulePicture(dir, ratio, false);
    ASSERT_FALSE(withFonts.isNull()) << ratio;
    ASSERT_EQ(without.size(), withFonts.size()) << ratio;
    EXPECT_FALSE(without == withFonts) << "at " << ratio << " the table, not the toolkit, drew";
  }
}

} // namespace
