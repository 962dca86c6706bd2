// SPDX-License-Identifier: MIT
// The headless driver: its script language, its report and its pictures.
#include "support/files.h"
#include "tools/script.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace {

// The script holds eleven lines but only nine events. Each event fills just the fields its kind
// takes: X and Y for points, X alone for a dialog number, Text for a key or menu name.
TEST(ScriptTest, EveryEventParsesWithItsArguments) {
  std::istringstream in("# a comment\n\nleft 20 30\nright -5 7\ndouble 1004 300\n"
                        "key Shift+L\nmenu Table M\nclose\nmove -10 40\ndialog 103\nescape\n");
  std::vector<TScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseScript(in, events, error)) << error;
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events[0].What, TScriptEvent::Left);
  EXPECT_EQ(events[0].X, 20);
  EXPECT_EQ(events[0].Y, 30);
  EXPECT_EQ(events[0].Line, 3);
  EXPECT_EQ(events[1].X, -5);
  EXPECT_EQ(events[3].Text, "Shift+L");
  // The text is everything after the event word, spaces included, so a menu item of two words
  // needs no quotes.
  EXPECT_EQ(events[4].Text, "Table M");
  EXPECT_EQ(events[6].X, -10);
  // A lone number, as for a dialog, lands in X.
  EXPECT_EQ(events[7].What, TScriptEvent::Dialog);
  EXPECT_EQ(events[7].X, 103);
  EXPECT_EQ(events[8].What, TScriptEvent::Escape);
}

TEST(ScriptTest, AnUnknownOrMalformedLineIsNamedByItsNumber) {
  // Each message is the start of the expected error and carries the number of the offending line.
  // The cases cover an unknown word, too few and too many numbers, a word in place of a number, a
  // number too large for 32 bits, a missing argument, a superfluous one, and the wrong case of
  // letters.
  const std::pair<const char*, const char*> bad[] = {
      {"left 1 2\njump 3 4\n", "line 2: unknown event"},
      {"left 1\n", "line 1: expected two whole numbers"},
      {"\n\nright 1 2 3\n", "line 3: expected two whole numbers"},
      {"double 1 x\n", "line 1: expected two whole numbers"},
      {"left 1 99999999999\n", "line 1: expected two whole numbers"},
      {"key\n", "line 1: expected a text"},
      {"dialog\n", "line 1: expected one whole number"},
      {"close now\n", "line 1: expected nothing after the event"},
      {"LEFT 1 2\n", "line 1: unknown event"},
  };
  for (const auto& [script, message] : bad) {
    std::istringstream in(script);
    std::vector<TScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(in, events, error)) << script;
    // rfind with position 0 can match only at the start, so this asks whether the error begins
    // with the message. Whatever follows it may change without breaking the test.
    EXPECT_EQ(error.rfind(message, 0), 0u) << script << " gave " << error;
  }
}

// The fifth number of a drag is optional and goes to Steps, so both the short and the long form
// must parse.
TEST(ScriptTest, ADragTakesTwoPointsAndAtMostACountOfMoves) {
  std::istringstream in("drag 20 30 400 35\ndrag -5 80 2000 80 300\nclipboard\n");
  std::vector<TScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseScript(in, events, error)) << error;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].What, TScriptEvent::Drag);
  EXPECT_EQ(std::vector<int>({events[0].X, events[0].Y, events[0].ToX, events[0].ToY}),
            std::vector<int>({20, 30, 400, 35}));
  EXPECT_EQ(events[0].Steps, 10) << "ten moves unless said";
  EXPECT_EQ(events[1].X, -5);
  EXPECT_EQ(events[1].Steps, 300);
  EXPECT_EQ(events[2].What, TScriptEvent::Clipboard);
  // A count of 0 is refused, as is 100001, while 300 was taken above. A sixth number and a missing
  // coordinate fail too.
  for (const char* bad : {"drag 1 2 3\n", "drag 1 2 3 4 0\n", "drag 1 2 3 4 5 6\n",
                          "drag 1 2 3 4 100001\n", "drag a 2 3 4\n", "clipboard now\n"}) {
    std::istringstream line(bad);
    // The list and the error text are reused from the parse above; only the return value and the
    // new error are looked at here.
    EXPECT_FALSE(ParseScript(line, events, error)) << bad;
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

TEST(DriverTest, ADragMovesInEvenStepsToItsEndAndKeysTakeTheUsersPath) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  // Two moves from 100 to 301 stop at 201 and 301; the release at 301 places nothing more.
  const TScriptRun drag = RunScript(path, "drag 100 30 301 300 2\ndrag 20 80 40 80 1\n"
                                          "key Shift+Right\nkey Ctrl+Shift+Left\nkey End\n"
                                          "key Left\n");
  ASSERT_EQ(drag.ExitCode, 0) << drag.Errors;
  EXPECT_EQ(Fact(drag.Output, "StripOffset"), "271");
  // End puts the cursor at the full scale length, 984, and Left then takes it one pixel back to
  // 983.
  EXPECT_EQ(Fact(drag.Output, "CursorOffset"), "983");
  // The first line is a good key, so the number in the message has to come from the second event
  // and not merely from the start of the script.
  const TScriptRun unknown = RunScript(path, "key Left\nkey Wobble\n");
  EXPECT_EQ(unknown.ExitCode, 2);
  EXPECT_NE(unknown.Errors.find("line 2"), std::string::npos) << unknown.Errors;
}

TEST(DriverTest, TheReportTellsTheRulesPartsAsAssistiveTechnologiesHearThem) {
  QTemporaryDir dir;
  // The strip by its right index at x = 524, the cursor at the right end, off the strip (D is
  // read a pixel on, as every reading is).
  const TScriptRun run = RunScript(dir.path().toStdString(), "double 524 30\nkey End\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // Positions count from the left end of the scale, which lies at x = 20, so the index set at 524
  // is reported as 504.
  EXPECT_EQ(Fact(run.Output, "Strip"), "504");
  EXPECT_EQ(Fact(run.Output, "Strip range"), "0 984");
  // The expected words are built from the D' value of the same report, so the spoken reading and
  // the shown one cannot drift apart.
  EXPECT_EQ(Fact(run.Output, "Strip words"),
            "right index at " + Fact(run.Output, "D' =") + " on D");
  EXPECT_EQ(Fact(run.Output, "Cursor"), "984");
  EXPECT_EQ(Fact(run.Output, "Cursor range"), "0 984");
  // One pixel past the end of a scale of 984 pixels reads 10^(985/984), about 10.023, which is
  // shown as 10.02. The cursor at 984 is beyond the strip's right index at 504, hence the last
  // words.
  EXPECT_EQ(Fact(run.Output, "Cursor words"), "10.02 on D, off the strip");
}

// The first line alone would end the program with status 0 and leave norix.cfg behind. Status 2,
// no report and no settings file together show that the whole script is parsed before the first
// event is delivered.
TEST(DriverTest, ABadScriptStopsWithStatusTwoBeforeAnythingRuns) {
  QTemporaryDir dir;
  const TScriptRun run = RunScript(dir.path().toStdString(), "key Ctrl+X\nwobble\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Errors.find("line 2"), std::string::npos) << run.Errors;
  EXPECT_TRUE(run.Output.empty());
  EXPECT_FALSE(FileExists(dir.path().toStdString() + "/norix.cfg"));
}

// Both scripts parse, since the parser takes any number for a dialog and any text for a menu. They
// fail only on delivery: no dialog is open to take the 1, and no item is called Quit. The message
// still names the line of the event.
TEST(DriverTest, AnEventThatCannotBeDeliveredStopsWithStatusTwo) {
  QTemporaryDir dir;
  const TScriptRun noDialog = RunScript(dir.path().toStdString(), "left 300 30\ndialog 1\n");
  EXPECT_EQ(noDialog.ExitCode, 2);
  EXPECT_NE(noDialog.Errors.find("line 2"), std::string::npos) << noDialog.Errors;
  const TScriptRun noItem = RunScript(dir.path().toStdString(), "menu Quit\n");
  EXPECT_EQ(noItem.ExitCode, 2);
  EXPECT_NE(noItem.Errors.find("line 1"), std::string::npos) << noItem.Errors;
}

TEST(DriverTest, TheReportNamesEveryFactInOrder) {
  QTemporaryDir dir;
  // An empty script in a new folder has neither events nor saved settings, so the values checked
  // below are those the program starts with.
  const TScriptRun run = RunScript(dir.path().toStdString(), "");
  EXPECT_EQ(run.ExitCode, 0);
  std::vector<std::string> names;
  std::istringstream lines(run.Output);
  // A report line is a name, a tab and a value. A line without a tab would be kept whole, because
  // find then returns npos, and would show up as a wrong name.
  for (std::string line; std::getline(lines, line);)
    names.push_back(line.substr(0, line.find('\t')));
  // The lists are compared as wholes, so a fact that is added, dropped or moved in the report
  // needs the same change here.
  const std::vector<std::string> expected = {"A' =",
                                             "B =",
                                             "C =",
                                             "D' =",
                                             "A' * B =",
                                             "C * D' =",
                                             "K' =",
                                             "L' =",
                                             "S' =",
                                             "ST' =",
                                             "T' =",
                                             "K =",
                                             "CI =",
                                             "BI =",
                                             "L =",
                                             "S =",
                                             "ST =",
                                             "T =",
                                             "StripOffset",
                                             "CursorOffset",
                                             "StripIndexX",
                                             "CursorX",
                                             "PrevStripIndexX",
                                             "LeftIndexMode",
                                             "ValuesShown",
                                             "TrigShown",
                                             "ScaleLength",
                                             "RightEnd",
                                             "Strip",
                                             "Strip range",
                                             "Strip words",
                                             "Cursor",
                                             "Cursor range",
                                             "Cursor words",
                                             "Options",
                                             "WindowLeft",
                                             "WindowTop",
                                             "WindowHeight",
                                             "Panel",
                                             "Legend",
                                             "TableM",
                                             "TableP",
                                             "Preferences",
                                             "About",
                                             "Help"};
  EXPECT_EQ(names, expected);
  // The literal is split after the degree sign because a hex escape takes in all the hex digits
  // that follow: \xB044 would be read as one character out of range.
  EXPECT_EQ(Fact(run.Output, "S' ="), "5\xC2\xB0"
                                      "44'")
      << "UTF-8 degree sign";
  EXPECT_EQ(Fact(run.Output, "Options"), "0100010010010");
}

TEST(DriverTest, TheScreenSizeSetsTheRuleAndThePicture) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  // The scale leaves 20 pixels free on each side: a screen 1024 wide gives a length of 984 and a
  // right end at 1004. The picture is 6 pixels narrower than the screen and 298 high at each of
  // these widths.
  for (int width : {640, 1024, 1920}) {
    const std::string png = path + "/rule.png", fresh = path + "/fresh.png";
    const TScriptRun run = RunScript(
        path, "", {"--screen", std::to_string(width) + "x900", "--png", png, "--fresh-png", fresh});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(Fact(run.Output, "ScaleLength"), std::to_string(width - 40));
    EXPECT_EQ(Fact(run.Output, "RightEnd"), std::to_string(width - 20));
    const QImage picture(QString::fromStdString(png));
    // The size check also guards the comparison after it: two pictures that failed to load would
    // both be null images, and those compare equal.
    EXPECT_EQ(picture.size(), QSize(width - 6, 341 - 43)) << width;
    EXPECT_EQ(picture, QImage(QString::fromStdString(fresh))) << width;
  }
}

// Each --crop adds a row, and commas part the regions within a row. A region is written as width x
// height + left + top. The cut picture is checked piece by piece against the same areas of the
// whole one.
TEST(DriverTest, CropRowsStandOneUnderTheOtherTheirRegionsSideBySide) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  const std::string whole = path + "/whole.png", cut = path + "/cut.png";
  const std::string script = "left 316 30\nleft 492 80\n";
  ASSERT_EQ(RunScript(path, script, {"--png", whole}).ExitCode, 0);
  const TScriptRun run = RunScript(
      path, script, {"--png", cut, "--crop", "20x10+0+40,30x12+300+100", "--crop", "40x5+6+230"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // Qt holds images of different formats to be unequal even when they look the same, and the
  // format of a loaded PNG depends on how it was stored. Both are therefore brought to one format
  // before parts are compared.
  const QImage full = QImage(QString::fromStdString(whole)).convertToFormat(QImage::Format_RGB32);
  const QImage picture = QImage(QString::fromStdString(cut)).convertToFormat(QImage::Format_RGB32);
  // Rows 12 and 5 high with a gap of 8; regions 20 and 30 wide with a seam of 3; each row
  // centred in the widest.
  ASSERT_EQ(picture.size(), QSize(53, 25));
  EXPECT_EQ(picture.copy(0, 0, 20, 10), full.copy(0, 40, 20, 10));
  // The second region starts after the first and the seam: 20 + 3 = 23.
  EXPECT_EQ(picture.copy(23, 0, 30, 12), full.copy(300, 100, 30, 12));
  // The second row starts below the taller region of the first and the gap, 12 + 8 = 20, and is
  // centred in the width of 53: (53 - 40) / 2 = 6, rounded down.
  EXPECT_EQ(picture.copy(6, 20, 40, 5), full.copy(6, 230, 40, 5));
  EXPECT_EQ(picture.pixel(21, 5), qRgb(255, 255, 255)) << "the seam";
  // At a device pixel ratio the regions, in client pixels, cover the same part of the rule.
  ASSERT_EQ(RunScript(path, script, {"--png", whole, "--scale", "2"}).ExitCode, 0);
  ASSERT_EQ(
      RunScript(path, script, {"--png", cut, "--scale", "2", "--crop", "30x12+300+100"}).ExitCode,
      0);
  const QImage fullAt2 =
      QImage(QString::fromStdString(whole)).convertToFormat(QImage::Format_RGB32);
  // With a ratio of 2 the region 30x12+300+100 covers 60 by 24 device pixels from (600, 200), so
  // all four numbers double.
  EXPECT_EQ(QImage(QString::fromStdString(cut)).convertToFormat(QImage::Format_RGB32),
            fullAt2.copy(600, 200, 60, 24));
  // In turn: no offsets, one offset only, a width of zero, an empty region after the comma, and a
  // negative offset.
  for (const char* bad : {"20x10", "20x10+0", "0x10+0+0", "20x10+0+0,", "20x10+-1+0"})
    EXPECT_EQ(RunScript(path, "", {"--crop", bad}).ExitCode, 2) << bad;
}

// --scale sets the screen's device pixel ratio: the rule keeps its logical geometry and the
// pictures are in device pixels; a ratio of 1 is the default picture.
TEST(DriverTest, TheScaleSetsTheDevicePixelsOfThePicture) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  const std::string plain = path + "/plain.png";
  ASSERT_EQ(RunScript(path, "left 315 30\n", {"--png", plain}).ExitCode, 0);
  // The sizes are the default 1018 by 298 times the ratio, so 1.5 gives 1527 by 447. Both products
  // are whole, which keeps rounding out of the test.
  const struct {
    const char* Scale;
    QSize Size;
  } cases[] = {{"1", {1018, 298}}, {"1.5", {1527, 447}}, {"2", {2036, 596}}};
  for (const auto& c : cases) {
    const std::string png = path + "/scaled.png", fresh = path + "/fresh.png";
    const TScriptRun run =
        RunScript(path, "left 315 30\n", {"--scale", c.Scale, "--png", png, "--fresh-png", fresh});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(Fact(run.Output, "ScaleLength"), "984") << c.Scale;
    // A click at x puts the strip's index there, 20 pixels from the scale's start: 315 - 20 = 295,
    // whatever the ratio.
    EXPECT_EQ(Fact(run.Output, "StripOffset"), "295") << c.Scale;
    const QImage picture(QString::fromStdString(png));
    EXPECT_EQ(picture.size(), c.Size) << c.Scale;
    EXPECT_EQ(picture, QImage(QString::fromStdString(fresh))) << c.Scale;
    // The field is a C string, so it is wrapped in a std::string to compare the text and not the
    // pointers.
    if (std::string(c.Scale) == "1") {
      EXPECT_EQ(picture, QImage(QString::fromStdString(plain)));
    }
  }
  // One ratio below the accepted range, one that is no number, and one above the range.
  for (const char* bad : {"0.5", "x", "9"})
    EXPECT_EQ(RunScript(path, "", {"--scale", bad}).ExitCode, 2) << bad;
}

// The script given along with --help would move the strip if it ran. The missing StripOffset at
// the end shows that help replaces the run altogether.
TEST(DriverTest, HelpPrintsTheUsageWithEveryEventWord) {
  QTemporaryDir dir;
  const TScriptRun run = RunScript(dir.path().toStdString(), "left 300 30\n", {"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Errors.empty()) << run.Errors;
  EXPECT_EQ(run.Output.rfind("usage: vernalux-script", 0), 0u) << run.Output;
  for (const char* option : {"--screen WxH", "--png FILE", "--fresh-png FILE", "--help"})
    EXPECT_NE(run.Output.find(option), std::string::npos) << option;
  EXPECT_NE(run.Output.find(ScriptEventUsage()), std::string::npos) << run.Output;
  // Every word the script language knows has its line, and the words of the usage parse; a
  // line indented further goes on with the meaning above it.
  std::istringstream lines(ScriptEventUsage());
  int words = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 88u) << line;
    // Three leading spaces mark a continuation line, which has no event word of its own.
    if (line.rfind("   ", 0) == 0) continue;
    ++words;
    std::istringstream event(line);
    std::string word;
    event >> word;
    // The word is tried with two numbers, one number, a text and nothing, since the loop does not
    // know which arguments it takes. Some of these lines fail for their arguments, so the result
    // is ignored; only a complaint about the word itself counts.
    std::istringstream script(word + " 1 2\n" + word + " 1\n" + word + " x\n" + word + "\n");
    std::vector<TScriptEvent> parsed;
    std::string error;
    ParseScript(script, parsed, error);
    EXPECT_EQ(error.find("unknown event"), std::string::npos) << word;
  }
  // The words are left, right, double, drag, key, menu, close, move, dialog, escape and clipboard.
  // The count also catches a usage text that is empty or wrongly indented, for which the loop
  // would check nothing. A new event must raise it.
  EXPECT_EQ(words, 11);
  EXPECT_EQ(Fact(run.Output, "StripOffset"), "<missing>") << "nothing runs";
}

// Inputs the driver cannot take stop it with status 2 and a message before the program runs.
TEST(DriverTest, InputsItCannotTakeStopItWithStatusTwo) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  // A folder exists under its name yet can be neither read as a script nor written as a picture.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  struct TCase {
    std::vector<std::string> Arguments;
    const char* Script;
    const char* Message;
  };
  // The width starts at 41 because the scale is 40 pixels shorter than the screen: 40 would leave
  // it no length at all. Numbers too large for any integer type get the same message as those just
  // out of range. Coordinates stop at 32767 either way, so -32768 is refused too.
  const TCase cases[] = {
      {{path + "/folder"}, "", "cannot read"},
      {{path + "/missing.txt"}, "", "cannot read"},
      {{"--png", path + "/missing/rule.png"}, "", "cannot write"},
      {{"--fresh-png", path + "/folder"}, "", "cannot write"},
      {{"--screen", "40x768"}, "", "from 41 to 32767"},
      {{"--screen", "32768x768"}, "", "from 41 to 32767"},
      {{"--screen", "1024x32768"}, "", "height from 1 to 32767"},
      {{"--screen", "1024x0"}, "", "height from 1 to 32767"},
      {{"--screen", "99999999999999999999x768"}, "", "from 41 to 32767"},
      {{"--screen", "1024x768x2"}, "", "from 41 to 32767"},
      {{}, "move 2147483647 2147483647\n", "line 1: expected two whole numbers from -32767"},
      {{}, "left 300 30\nleft 32768 0\n", "line 2"},
      {{}, "right -32768 0\n", "line 1"},
  };
  for (const TCase& c : cases) {
    const TScriptRun run = RunScript(path, c.Script, c.Arguments);
    // The label for failures is the last argument, or the script where a case has no arguments.
    const std::string what = (c.Arguments.empty() ? std::string(c.Script) : c.Arguments.back());
    EXPECT_EQ(run.ExitCode, 2) << what;
    EXPECT_NE(run.Errors.find(c.Message), std::string::npos) << what << ": " << run.Errors;
    EXPECT_TRUE(run.Output.empty()) << what;
  }
  EXPECT_FALSE(FileExists(path + "/norix.cfg"));
  // The picture asked for in a missing folder must not cause that folder to be made.
  EXPECT_FALSE(FileExists(path + "/missing"));
  // The limits themselves are taken.
  const TScriptRun narrow = RunScript(path, "left -32767 32767\n", {"--screen", "41x768"});
  EXPECT_EQ(narrow.ExitCode, 0) << narrow.Errors;
  // The narrowest screen leaves a scale of 41 - 40 = 1 pixel.
  EXPECT_EQ(Fact(narrow.Output, "ScaleLength"), "1");
}

// A private $TMPDIR, and a runtime folder of its own so that Qt keeps none in it.
struct TPrivateTemporaries {
  // QTemporaryDir deletes its folder when it is destroyed, so an object of this type has to
  // outlive the runs that use its environment.
  QTemporaryDir Tmp, Runtime;
  std::vector<std::string> Environment() const {
    return {"TMPDIR=" + Tmp.path().toStdString(),
            "XDG_RUNTIME_DIR=" + Runtime.path().toStdString()};
  }
  // What $TMPDIR holds.
  QStringList Entries() const {
    // Hidden entries are asked for so that a leftover dot file counts as well. The entries . and
    // .. are left out, or the list would never be empty.
    return QDir(Tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

// The offscreen screen's configuration reaches the window system without a file: nothing is
// left in $TMPDIR however the driver ends, and a $TMPDIR that takes no files does not matter.
TEST(DriverTest, TheScreensConfigurationLeavesNothingBehind) {
  QTemporaryDir dir;
  const TPrivateTemporaries tmp;
  const std::string path = dir.path().toStdString();
  // The scripts cover the different ways to end: running out of events, Exit by key, the frame's
  // close, an event that cannot be delivered, and a script that does not parse.
  const std::pair<const char*, int> scripts[] = {
      {"", 0}, {"key Ctrl+X\n", 0}, {"close\n", 0}, {"dialog 1\n", 2}, {"wobble\n", 2}};
  for (const auto& [script, status] : scripts) {
    const TScriptRun run = RunScript(path, script, {}, tmp.Environment());
    EXPECT_EQ(run.ExitCode, status) << script << run.Errors;
    EXPECT_TRUE(tmp.Entries().isEmpty()) << script;
  }
  // TMPDIR names a folder that does not exist, so no file could be put there. The length of 800 -
  // 40 = 760 proves that the screen size arrived all the same.
  const TScriptRun nowhere =
      RunScript(path, "", {"--screen", "800x600"}, {"TMPDIR=" + path + "/missing"});
  EXPECT_EQ(nowhere.ExitCode, 0) << nowhere.Errors;
  EXPECT_EQ(Fact(nowhere.Output, "ScaleLength"), "760") << "the screen asked for";
}

// Runs the driver with a file size limit of 0.
TScriptRun RunWithoutFileSpace(const std::string& directory, const TPrivateTemporaries& tmp,
                               const std::string& script,
                               const std::vector<std::string>& arguments) {
  return RunScript(directory, script, arguments, tmp.Environment(), [] {
    // Only the soft limit, the one the kernel enforces, drops to 0. A write to a regular file then
    // raises SIGXFSZ, which ends a process by default, or fails with EFBIG if the signal is
    // ignored. Pipes are not limited, so output and messages sent through them still arrive.
    const struct rlimit none = {0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
  });
}

// Under a file size limit of 0 the driver runs as ever; a file of its own that it cannot write
// is named, with status 2, as any file it cannot write.
TEST(DriverTest, UnderAFileSizeLimitOfZeroItRunsAndLeavesNothingBehind) {
  QTemporaryDir dir;
  const TPrivateTemporaries tmp;
  const std::string path = dir.path().toStdString();
  const TScriptRun plain = RunWithoutFileSpace(path, tmp, "left 315 30\n", {});
  EXPECT_EQ(plain.ExitCode, 0) << plain.Errors;
  EXPECT_EQ(Fact(plain.Output, "StripOffset"), "295");
  // Closing normally saves norix.cfg, which cannot be filled here. That does not change the
  // status; only files asked for by option, as below, turn it into 2.
  const TScriptRun closed = RunWithoutFileSpace(path, tmp, "close\n", {});
  EXPECT_EQ(closed.ExitCode, 0) << closed.Errors;
  EXPECT_EQ(Fact(closed.Output, "StripOffset"), "0");
  const TScriptRun picture = RunWithoutFileSpace(path, tmp, "", {"--png", path + "/rule.png"});
  EXPECT_EQ(picture.ExitCode, 2);
  EXPECT_NE(picture.Errors.find("cannot write " + path + "/rule.png"), std::string::npos)
      << picture.Errors;
  const TScriptRun report = RunWithoutFileSpace(path, tmp, "", {"--report", path + "/report"});
  EXPECT_EQ(report.ExitCode, 2);
  EXPECT_NE(report.Errors.find("cannot write " + path + "/report"), std::string::npos)
      << report.Errors;
  EXPECT_TRUE(tmp.Entries().isEmpty());
}

// A kill at any moment of the driver's start leaves nothing in $TMPDIR.
TEST(DriverTest, AKillEarlyInItsStartLeavesNothingBehind) {
  QTemporaryDir dir;
  const TPrivateTemporaries tmp;
  QStringList environment = QProcess::systemEnvironment();
  for (const std::string& setting : tmp.Environment())
    environment << QString::fromStdString(setting);
  // The delay grows from 0 to 39 milliseconds, so the kills fall at forty different points of the
  // start.
  for (int delay = 0; delay < 40; ++delay) {
    QProcess driver;
    driver.setWorkingDirectory(dir.path());
    driver.setEnvironment(environment);
    driver.start(QStringLiteral(VERNALUX_SCRIPT), {});
    ASSERT_TRUE(driver.waitForStarted());
    // Closing the channel ends the driver's standard input, so it does not sit waiting for a
    // script there.
    driver.closeWriteChannel();
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    // On Unix this sends SIGKILL, which a process cannot catch. No clean-up code gets to run, so
    // anything already put in the folder would stay.
    driver.kill();
    // The process has to be gone before the next one starts and before the folder is listed at the
    // end.
    driver.waitForFinished();
  }
  EXPECT_TRUE(tmp.Entries().isEmpty()) << tmp.Entries().join(QLatin1Char(' ')).toStdString();
}

// Looking changes nothing: the pictures taken before each event that may end the program, and
// the fresh one, leave the window's recorded place, the readings and the Legend as they were.
TEST(DriverTest, PicturesChangeNothingAndAreWrittenWhenTheProgramEnds) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  const std::string shown = path + "/shown.png", fresh = path + "/fresh.png";
  const std::vector<std::string> pictures = {"--png", shown, "--fresh-png", fresh};
  // No placement follows the move: the recorded place stays that of the first paint.
  const TScriptRun looked = RunScript(path, "move 40 30\nkey Shift+M\nmenu Circles\n", pictures);
  EXPECT_EQ(looked.ExitCode, 0) << looked.Errors;
  EXPECT_EQ(Fact(looked.Output, "WindowLeft"), "40") << "the Circles placement records it";
  // The same run without the menu event: nothing places the window again, so the report keeps 0
  // although the frame stands at 40, 30.
  const TScriptRun still = RunScript(path, "move 40 30\nkey Shift+M\n", pictures);
  EXPECT_EQ(Fact(still.Output, "WindowLeft"), "0");
  EXPECT_EQ(Fact(still.Output, "WindowTop"), "0");
  EXPECT_EQ(Fact(still.Output, "Legend"), "1");
  EXPECT_EQ(Fact(still.Output, "TableM"), "1");
  // Closed with the frame's control after a move: the file holds the frame's real place.
  const TScriptRun closed = RunScript(path, "move -10 5\nclose\n", pictures);
  EXPECT_EQ(closed.ExitCode, 0) << closed.Errors;
  const std::vector<unsigned char> bytes = ReadBytes(path + "/norix.cfg");
  ASSERT_EQ(bytes.size(), 23u);
  // Bytes 15 to 18 hold the left edge and 19 to 22 the top, lowest byte first. The left edge at
  // -10 is stored as 0, the top as 5.
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 15, bytes.end()),
            (std::vector<unsigned char>{0, 0, 0, 0, 5, 0, 0, 0}));
  // Settings saved by one run must not carry over into the next, which uses the same folder.
  RemoveFile(path + "/norix.cfg");
  // Ended by Exit: the pictures show the program just before, the strip moved by the click.
  RemoveFile(shown);
  RemoveFile(fresh);
  const TScriptRun exited = RunScript(path, "left 300 30\nkey Ctrl+X\n", pictures);
  EXPECT_EQ(exited.ExitCode, 0) << exited.Errors;
  const QImage atExit(QString::fromStdString(shown));
  // Without this check two missing pictures would compare equal as null images, and there would be
  // no pixel to read.
  ASSERT_FALSE(atExit.isNull());
  EXPECT_EQ(atExit, QImage(QString::fromStdString(fresh)));
  EXPECT_EQ(QColor(atExit.pixel(300, 30)), QColor(128, 0, 128)) << "the strip's index line";
  RemoveFile(path + "/norix.cfg");
  // A picture that cannot be written when the program ends makes the status 2.
  const TScriptRun full = RunScript(path, "left 300 30\nkey Ctrl+X\n", {"--png", "/dev/full"});
  EXPECT_EQ(full.ExitCode, 2);
  EXPECT_NE(full.Errors.find("cannot write /dev/full"), std::string::npos) << full.Errors;
  EXPECT_EQ(Fact(full.Output, "StripOffset"), "280") << "the report comes all the same";
  RemoveFile(path + "/norix.cfg");
}

// When an event ends the program, the report gives the window's place as the settings file
// stores it: the frame's own (a move is not recorded by the window until it is next placed),
// at 0 for an edge off the screen.
TEST(DriverTest, TheReportOfAnEndedProgramShowsThePlaceItStored) {
  const struct {
    const char* Script;
    unsigned Left, Top;
  } cases[] = {
      {"move 0 37\nclose\n", 0, 37},
      {"move 25 37\nkey Ctrl+X\n", 25, 37},
      {"move 25 37\nmenu Exit\n", 25, 37},
      {"move -10 5\nclose\n", 0, 5},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder, so it cannot start from the place that the case before it
    // saved.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    const TScriptRun run = RunScript(path, c.Script);
    EXPECT_EQ(run.ExitCode, 0) << c.Script << run.Errors;
    const std::vector<unsigned char> bytes = ReadBytes(path + "/norix.cfg");
    // This must stop the case: the lambda below reads up to byte 22 without checking the size.
    ASSERT_EQ(bytes.size(), 23u) << c.Script;
    // Puts together four bytes, lowest first: 37, 0, 0, 0 gives 37. The top byte is made unsigned
    // before the shift, because 128 or more shifted by 24 does not fit a signed int.
    auto stored = [&bytes](int at) {
      return std::to_string(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                            unsigned(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(stored(15), std::to_string(c.Left)) << c.Script;
    EXPECT_EQ(stored(19), std::to_string(c.Top)) << c.Script;
    // The report is held against the bytes of the file and not only against the table, so the two
    // are shown to agree.
    EXPECT_EQ(Fact(run.Output, "WindowLeft"), stored(15)) << c.Script;
    EXPECT_EQ(Fact(run.Output, "WindowTop"), stored(19)) << c.Script;
  }
}

TEST(DriverTest, TheProgramsOwnEndGivesItsStatusAndAReport) {
  QTemporaryDir dir;
  const TScriptRun run =
      RunScript(dir.path().toStdString(), "left 315 30\nkey Ctrl+X\nleft 400 30\n");
  EXPECT_EQ(run.ExitCode, 0);
  // A click at 315 gives 295. Had the click after Exit been delivered, the offset would be 400 -
  // 20 = 380.
  EXPECT_EQ(Fact(run.Output, "StripOffset"), "295") << "the events after Exit do not run";
}

} // namespace
