// SPDX-License-Identifier: MIT
// The settings file: the record's bytes, saving, reading, and what a stored file may do at
// start-up.
#include "app/options.h"
#include "support/files.h"
#include "support/settings_directory.h"
#include "support/test_window.h"

#include "platform/qt/window_lookup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

using namespace vx;

namespace {

using Bytes = std::vector<unsigned char>;

// Exercises the 23-byte settings record both ways: from the live state to bytes on saving, and
// from bytes to the live state at start-up. Bytes 0 to 12 hold the options, 13 ValuesShown, 14
// TrigShown, 15 to 18 the left and 19 to 22 the top position, and the tests index by these
// offsets. The earlier tests put a window from MakeRuleWindow and norix.cfg side by side in this
// process; the last ones drive the program through RunScript and then look at what it left in the
// directory. A stored file must be in place before the window that is to apply it is made.
const Bytes DefaultRecord = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

using SettingsTest = TSettingsDirectoryTest;

TEST_F(SettingsTest, DefaultsAtTheTopLeftCornerGiveTheDocumentedBytes) {
  auto window = MakeRuleWindow();
  window->SaveSettings();
  EXPECT_EQ(ReadBytes("norix.cfg"), DefaultRecord);
}

// The non-zero position bytes all differ, so swapped fields or a wrong byte order would show:
// 0x0201 is stored as 01 02 00 00 and 0x030405 as 05 04 03 00. Each option changed here differs
// from its default.
TEST_F(SettingsTest, RecordHoldsOptionsViewFlagsAndPositionLittleEndian) {
  auto window = MakeRuleWindow();
  Options[1] = 0;
  Options[3] = 1;
  Options[12] = 1;
  window->ValuesShown = false;
  window->WindowLeft = 0x0201;
  window->WindowTop = 0x030405;
  window->SaveSettings();
  const Bytes expected = {0, 0, 0, 1,    0,    1, 0, 0,    1,    0,    0, 1,
                          1, 0, 1, 0x01, 0x02, 0, 0, 0x05, 0x04, 0x03, 0};
  EXPECT_EQ(ReadBytes("norix.cfg"), expected);
}

TEST_F(SettingsTest, AWindowPushedOffTheLeftEdgeIsStoredAtZero) {
  auto window = MakeShownRuleWindow();
  WidgetOf(*window)->move(-10, 40);
  // Lets the move take effect before the position is saved; left -10 is then stored as 0, while
  // top 40 is kept.
  QApplication::processEvents();
  window->SaveSettings();
  const Bytes bytes = ReadBytes("norix.cfg");
  // Has to be fatal: taking begin() + 15 of a shorter vector would be undefined.
  ASSERT_EQ(bytes.size(), 23u);
  EXPECT_EQ(Bytes(bytes.begin() + 15, bytes.end()), (Bytes{0, 0, 0, 0, 40, 0, 0, 0}));
}

TEST_F(SettingsTest, ALongerFileIsReplacedByTheRecordAlone) {
  // Overwriting in place without truncating would leave 77 of these 100 bytes behind the record.
  WriteBytes("norix.cfg", Bytes(100, 7));
  auto window = MakeRuleWindow();
  window->SaveSettings();
  EXPECT_EQ(ReadBytes("norix.cfg"), DefaultRecord);
}

TEST_F(SettingsTest, SavingLeavesNoTemporaryFileBehind) {
  auto window = MakeRuleWindow();
  window->SaveSettings();
  // The first save creates the file and the second replaces an existing one; neither may leave
  // anything beside it, hidden files included.
  window->SaveSettings();
  const QStringList entries = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(entries, QStringList{QStringLiteral("norix.cfg")});
}

TEST_F(SettingsTest, AnUnwritablePlaceIsPassedOverSilently) {
  // The directory part does not exist. The save must come back without creating it.
  std::strcpy(ConfigFileName, "nodir/norix.cfg");
  TConfigRecord record{};
  WriteConfigFile(record);
  EXPECT_FALSE(FileExists(Path("nodir")));
}

TEST_F(SettingsTest, ReadingAMissingFileFailsAndLeavesTheRecord) {
  TConfigRecord record{};
  // A non-zero pattern makes a stray write visible, even one that only clears a field.
  std::memset(&record, 0x5A, sizeof record);
  TConfigRecord before = record;
  EXPECT_FALSE(ReadConfigFile(record));
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

// ReadConfigFile accepts five bytes and returns true, leaving the 9s and the 77 as the caller set
// them. Insisting on the full length belongs to start-up, which refuses 22 bytes in
// AnyOtherStoredFileLeavesTheDefaults.
TEST_F(SettingsTest, ReadingAShortFileFillsOnlyWhatItHolds) {
  WriteBytes("norix.cfg", {1, 1, 1, 1, 1});
  TConfigRecord record{};
  std::memset(record.Options, 9, OptionCount);
  record.WindowTop = 77;
  EXPECT_TRUE(ReadConfigFile(record));
  const uint8 expected[OptionCount] = {1, 1, 1, 1, 1, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(std::memcmp(record.Options, expected, OptionCount), 0);
  EXPECT_EQ(record.WindowTop, 77u);
}

TEST_F(SettingsTest, ASoundStoredRecordIsAppliedAtStartUp) {
  const Bytes stored = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 50, 0, 0, 0};
  WriteBytes("norix.cfg", stored);
  auto window = MakeRuleWindow(TStoredSettings::Apply);
  const uint8 expected[OptionCount] = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1};
  EXPECT_EQ(std::memcmp(Options, expected, OptionCount), 0);
  EXPECT_FALSE(window->ValuesShown);
  EXPECT_TRUE(window->TrigShown);
  EXPECT_EQ(window->WindowLeft, 0);
  EXPECT_EQ(window->WindowTop, 50);
  EXPECT_EQ(window->Attr.X, 0);
  EXPECT_EQ(window->Attr.Y, 50);
}

// The stored position is moved just enough that the whole window lies on the 1024 x 768
// screen: it is as wide as the screen, and as high as the stored view flags make it (341 with
// circles and values, 271 with circles alone, 255 with values alone, 210 with neither).
TEST_F(SettingsTest, AStoredPositionIsMovedOntoTheScreen) {
  struct TCase {
    const char* What;
    uint32 Left, Top;
    uint8 Values, Trig;
    int ExpectedTop;
  };
  // The lowest top allowed is 768 less the window's height: 768 - 341 = 427, 768 - 271 = 497, 768
  // - 255 = 513 and 768 - 210 = 558. Left ends at 0 in each case, since a window as wide as the
  // screen has no other place.
  const TCase cases[] = {
      {"on the screen", 0, 300, 1, 1, 300},
      {"bottom edge just on the screen", 0, 427, 1, 1, 427},
      {"one pixel below", 0, 428, 1, 1, 427},
      {"only the caption shows", 0, 760, 1, 1, 427},
      {"only the caption shows, circles alone", 0, 760, 0, 1, 497},
      {"only the caption shows, values alone", 0, 760, 1, 0, 513},
      {"only the caption shows, neither", 0, 760, 0, 0, 558},
      {"far below", 0, 0xFFFFFFFF, 1, 1, 427},
      {"right of the screen's left edge", 100, 20, 1, 1, 20},
      {"right of the screen", 5000, 20, 1, 1, 20},
  };
  for (const TCase& c : cases) {
    Bytes bytes = DefaultRecord;
    bytes[13] = c.Values;
    bytes[14] = c.Trig;
    // Splits both positions into bytes, lowest first: a top of 428 is 0x1AC, so byte 19 becomes
    // 0xAC and byte 20 becomes 1.
    for (int i = 0; i < 4; ++i) {
      bytes[15 + i] = uint8(c.Left >> (8 * i));
      bytes[19 + i] = uint8(c.Top >> (8 * i));
    }
    WriteBytes("norix.cfg", bytes);
    auto window = MakeRuleWindow(TStoredSettings::Apply);
    EXPECT_EQ(window->ValuesShown, c.Values == 1) << c.What;
    EXPECT_EQ(window->WindowLeft, 0) << c.What;
    EXPECT_EQ(window->WindowTop, c.ExpectedTop) << c.What;
    EXPECT_EQ(window->Attr.Y, c.ExpectedTop) << c.What;
    // The checks above read the position the window intends to take; creating it shows that the
    // real rectangle ends at the same place, within the 768 rows.
    window->Create();
    QApplication::processEvents();
    EXPECT_EQ(window->GetWindowRect().bottom, c.ExpectedTop + window->WindowHeight()) << c.What;
    EXPECT_LE(window->GetWindowRect().bottom, 768) << c.What;
  }
}

// The arguments are the wanted position, the window's extent and the screen's. With 341 on 300 the
// highest fitting position would be -41, so 0 wins. 0x80000000 must count as a large unsigned
// value: read as signed it would be negative and end at 0 instead of 427.
TEST(PlaceOnScreenTest, AWindowHigherThanTheScreenStandsAtItsTop) {
  EXPECT_EQ(PlaceOnScreen(200, 341, 300), 0);
  EXPECT_EQ(PlaceOnScreen(0, 341, 341), 0);
  EXPECT_EQ(PlaceOnScreen(0x80000000u, 341, 768), 427);
}

// A file is taken whole or not at all: one bad byte or a wrong length also discards the valid
// rest. The text case has the right length, so only its byte values can rule it out.
TEST_F(SettingsTest, AnyOtherStoredFileLeavesTheDefaults) {
  Bytes twoInputs = DefaultRecord;
  twoInputs[2] = 1;
  Bytes noRounding = DefaultRecord;
  noRounding[8] = 0;
  Bytes flagTwo = DefaultRecord;
  flagTwo[11] = 2;
  Bytes viewFlag = DefaultRecord;
  viewFlag[14] = 5;
  Bytes shorter(DefaultRecord.begin(), DefaultRecord.end() - 1);
  Bytes longer = DefaultRecord;
  longer.push_back(0);
  const std::pair<const char*, Bytes> cases[] = {
      {"two input decimals on", twoInputs},
      {"no rounding mode", noRounding},
      {"a flag of 2", flagTwo},
      {"a view flag of 5", viewFlag},
      {"22 bytes", shorter},
      {"24 bytes", longer},
      {"empty", Bytes{}},
      {"text", Bytes(23, 'x')},
  };
  for (const auto& [what, bytes] : cases) {
    // Options outlives each window, so every case starts from the defaults with one option
    // spoiled; the comparison then proves that start-up restored it.
    ResetOptions();
    Options[0] = 1; // something the defaults put right
    WriteBytes("norix.cfg", bytes);
    auto window = MakeRuleWindow(TStoredSettings::Apply);
    const uint8 defaults[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    EXPECT_EQ(std::memcmp(Options, defaults, OptionCount), 0) << what;
    EXPECT_TRUE(window->ValuesShown) << what;
    EXPECT_TRUE(window->TrigShown) << what;
    EXPECT_EQ(window->WindowLeft, 0) << what;
    EXPECT_EQ(window->WindowTop, 0) << what;
    // Destroying the window can save the settings, so it has to go before the file is removed, or
    // the file could reappear.
    window.reset();
    RemoveFile("norix.cfg");
  }
}

TEST_F(SettingsTest, ADirectoryNamedLikeTheFileIsIgnored) {
  QDir(Dir.path()).mkdir(QStringLiteral("norix.cfg"));
  Options[0] = 1; // something the defaults put right
  auto window = MakeRuleWindow(TStoredSettings::Apply);
  EXPECT_EQ(std::memcmp(Options, DefaultOptions, OptionCount), 0) << "the defaults stand";
  EXPECT_TRUE(window->ValuesShown);
  EXPECT_TRUE(window->TrigShown);
  EXPECT_EQ(window->WindowLeft, 0);
  EXPECT_EQ(window->WindowTop, 0);
  window.reset(); // saving fails silently: the directory stays, empty, and nothing is beside it
  EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("norix.cfg"))).isDir());
  EXPECT_TRUE(QDir(QString::fromStdString(Path("norix.cfg"))).isEmpty());
  // Directories and hidden entries are listed too, so a temporary file left by the failed save
  // would be seen.
  const QStringList entries =
      QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(entries, QStringList{QStringLiteral("norix.cfg")});
}

// Counts how often the settings file is written while the driver runs a script, by watching
// the directory for the file being put in place: renamed there, or written where it stands. A
// save closes the file it renamed just after the rename, which is the same write.
int SettingsWrites(const std::string& directory, const std::string& script, int& exitCode) {
  // Non-blocking, so that the read loop ends once the queue is empty instead of waiting for
  // further events.
  const int fd = inotify_init1(IN_NONBLOCK);
  if (fd < 0) return -1;
  // The watch must stand before the script starts; the kernel queues the events, and they are
  // counted after the run.
  inotify_add_watch(fd, directory.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  exitCode = RunScript(directory, script).ExitCode;
  int writes = 0;
  bool renamed = false;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    for (char* p = buffer; p < buffer + n;) {
      auto* event = reinterpret_cast<inotify_event*>(p);
      // Events for other names, such as a temporary file, are skipped. An event without a name has
      // len 0, and then there is no name to compare.
      if (event->len && std::strcmp(event->name, "norix.cfg") == 0) {
        // A rename followed by a close counts once, and a close alone counts once. The flag is
        // cleared by that close, so a second close without a new rename counts as another write.
        const bool closedAfterItsRename = renamed && (event->mask & IN_CLOSE_WRITE);
        if (!closedAfterItsRename) ++writes;
        renamed = event->mask & IN_MOVED_TO;
      }
      // Events vary in size: the header is followed by len bytes of name, padding included.
      p += sizeof(inotify_event) + event->len;
    }
  }
  close(fd);
  return writes;
}

TEST_F(SettingsTest, ExitAndClosingEachWriteTheFileExactlyOnce) {
  const std::pair<const char*, const char*> endings[] = {
      {"Ctrl+X", "key Ctrl+X\n"}, {"Exit", "menu Exit\n"}, {"close control", "close\n"}};
  for (const auto& [how, script] : endings) {
    RemoveFile("norix.cfg");
    // Starts at a failing value, so the check below passes only if the run really set it.
    int exitCode = -1;
    EXPECT_EQ(SettingsWrites(Dir.path().toStdString(), script, exitCode), 1) << how;
    EXPECT_EQ(exitCode, 0) << how;
    EXPECT_EQ(ReadBytes("norix.cfg"), DefaultRecord) << how;
  }
}

TEST_F(SettingsTest, AScriptThatDoesNotEndTheProgramWritesNothing) {
  int exitCode = -1;
  EXPECT_EQ(SettingsWrites(Dir.path().toStdString(), "left 300 30\n", exitCode), 0);
  EXPECT_EQ(exitCode, 0);
}

TEST_F(SettingsTest, ClosingAfterAMoveStoresThePositionOfTheLastPlacement) {
  // The close control destroys the window before the settings are saved; the position the
  // window held at its last placement stands for it. A click places the panel anew.
  const TScriptRun run = RunScript(Dir.path().toStdString(), "move 30 40\nleft 300 30\nclose\n");
  EXPECT_EQ(run.ExitCode, 0);
  const Bytes bytes = ReadBytes("norix.cfg");
  ASSERT_EQ(bytes.size(), 23u);
  EXPECT_EQ(Bytes(bytes.begin() + 15, bytes.end()), (Bytes{30, 0, 0, 0, 40, 0, 0, 0}));
}

// Unlike the close control, Exit needs no click after the move for the new position to be stored.
// The report must show 0 rather than -10, so the corrected value also reaches WindowLeft itself.
TEST_F(SettingsTest, ExitAfterAMoveOffTheLeftEdgeStoresZero) {
  const TScriptRun run = RunScript(Dir.path().toStdString(), "move -10 40\nmenu Exit\n");
  EXPECT_EQ(run.ExitCode, 0);
  const Bytes bytes = ReadBytes("norix.cfg");
  ASSERT_EQ(bytes.size(), 23u);
  EXPECT_EQ(Bytes(bytes.begin() + 15, bytes.end()), (Bytes{0, 0, 0, 0, 40, 0, 0, 0}));
  EXPECT_EQ(Fact(run.Output, "WindowLeft"), "0") << "the report shows what was stored";
  EXPECT_EQ(Fact(run.Output, "WindowTop"), "40") << "the report shows what was stored";
}

} // namespace
