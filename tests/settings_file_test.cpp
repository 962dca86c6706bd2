// SPDX-License-Identifier: MIT
// Saving the settings file on real files: through symbolic links, keeping mode and owner, in
// place in a directory that takes no new file, under a file-size limit, and the clearing of
// temporary files that interrupted saves left behind.
#include "app/options.h"
#include "support/files.h"
#include "support/settings_directory.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes DefaultRecord = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes OldContent(30, 'o');

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

void SaveDefaults() {
  TConfigRecord record{};
  DecodeConfigRecord(DefaultRecord.data(), int(DefaultRecord.size()), record);
  WriteConfigFile(record);
}

struct stat Lstat(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info;
}

std::string LinkText(const std::string& path) {
  char text[4096];
  const ssize_t n = readlink(path.c_str(), text, sizeof text);
  return n < 0 ? std::string("<not a link>") : std::string(text, std::size_t(n));
}

// The names a save's temporary files have, in a directory.
QStringList Temporaries(const std::string& directory) {
  return QDir(QString::fromStdString(directory))
      .entryList({QStringLiteral(".norix.cfg.*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

QStringList Entries(const std::string& directory) {
  return QDir(QString::fromStdString(directory))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Whether every directory above the path lets anyone pass through it.
bool ReachableByAnyone(const std::string& path) {
  for (std::string at = path; at.size() > 1; at = at.substr(0, at.rfind('/'))) {
    const std::string parent = at.substr(0, std::max<std::size_t>(at.rfind('/'), 1));
    struct stat info;
    if (stat(parent.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH)) return false;
  }
  return true;
}

// Whether the user nobody can pass into the directory and run the driver from where it lies.
::testing::AssertionResult NobodyCanRunTheDriverIn(const std::string& directory) {
  if (!ReachableByAnyone(directory + "/x"))
    return ::testing::AssertionFailure() << "others may not pass into " << directory;
  if (!ReachableByAnyone(VERNALUX_SCRIPT))
    return ::testing::AssertionFailure() << "others may not reach " << VERNALUX_SCRIPT;
  return ::testing::AssertionSuccess();
}

// Runs the driver in the directory with the script, ending the program through Exit, behind the
// given wrapper commands (each a program and its arguments ending in "--").
TScriptRun RunDriver(const std::string& directory, const QStringList& wrapper) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(directory));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR")); // another user's
  process.setProcessEnvironment(environment);
  QStringList command = wrapper;
  command << QStringLiteral(VERNALUX_SCRIPT);
  process.start(command.first(), command.mid(1));
  process.waitForStarted();
  process.write("menu Exit\n");
  process.closeWriteChannel();
  process.waitForFinished(60000);
  TScriptRun run;
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Errors = process.readAllStandardError().toStdString();
  return run;
}

// The tests run as root, which may write anywhere; a directory's or a file's permissions bind
// only an ordinary user, so these saves run the driver as "nobody".
const QStringList AsNobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                              QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                              QStringLiteral("--")};

// Whether this process may really run a program as nobody (root may; an ordinary user, or root
// faked by fakeroot, may not).
bool MayBecomeNobody() {
  if (geteuid() != 0) return false;
  QProcess process;
  process.start(AsNobody.first(), AsNobody.mid(1) << QStringLiteral("true"));
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

using SettingsFileTest = TSettingsDirectoryTest;

TEST_F(SettingsFileTest, ALinkKeepsLeadingToItsTargetWhichGetsTheRecord) {
  struct TCase {
    const char* What;
    const char* Target; // what norix.cfg links to
    const char* Chain;  // a further link that the target is, or null
  };
  const TCase cases[] = {
      {"relative, into another directory", "dotfiles/vernalux.cfg", nullptr},
      {"absolute", "", nullptr}, // filled with the absolute path of dotfiles/vernalux.cfg
      {"through a second link", "second-link", "dotfiles/vernalux.cfg"},
  };
  QDir(Dir.path()).mkdir(QStringLiteral("dotfiles"));
  const std::string real = Path("dotfiles/vernalux.cfg");
  for (const TCase& c : cases) {
    WriteBytes(real, OldContent);
    const std::string target = *c.Target ? c.Target : real;
    ASSERT_EQ(symlink(target.c_str(), "norix.cfg"), 0);
    if (c.Chain) {
      ASSERT_EQ(symlink(c.Chain, c.Target), 0);
    }
    SaveDefaults();
    EXPECT_EQ(LinkText("norix.cfg"), target) << c.What;
    if (c.Chain) {
      EXPECT_EQ(LinkText(c.Target), c.Chain) << c.What;
    }
    EXPECT_EQ(ReadBytes(real), DefaultRecord) << c.What;
    EXPECT_TRUE(Temporaries(Path("dotfiles")).isEmpty()) << c.What;
    EXPECT_TRUE(Temporaries(Dir.path().toStdString()).isEmpty()) << c.What;
    RemoveFile("norix.cfg");
    if (c.Chain) RemoveFile(c.Target);
  }
}

TEST_F(SettingsFileTest, WhatIsNotARegularFileIsLeftAloneAndNothingIsWritten) {
  QDir(Dir.path()).mkdir(QStringLiteral("folder"));
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link that leads nowhere", [] { symlink("missing/vernalux.cfg", "norix.cfg"); }},
      {"a link to a FIFO", [] { symlink("pipe", "norix.cfg"); }},
      {"a link to a directory", [] { symlink("folder", "norix.cfg"); }},
      {"a link to a device", [] { symlink("/dev/null", "norix.cfg"); }},
      {"a loop of links", [] { symlink("norix.cfg", "norix.cfg"); }},
      {"a FIFO", [] { mkfifo("norix.cfg", 0644); }},
      {"a directory", [] { mkdir("norix.cfg", 0755); }},
  };
  for (const auto& [what, make] : cases) {
    make();
    const QStringList before = Entries(Dir.path().toStdString());
    const struct stat info = Lstat("norix.cfg");
    const std::string link = LinkText("norix.cfg");
    SaveDefaults(); // a FIFO opened for writing would hang here
    EXPECT_EQ(Entries(Dir.path().toStdString()), before) << what;
    EXPECT_EQ(Lstat("norix.cfg").st_mode, info.st_mode) << what;
    EXPECT_EQ(LinkText("norix.cfg"), link) << what;
    EXPECT_TRUE(Entries(Path("folder")).isEmpty()) << what;
    if (S_ISDIR(info.st_mode))
      rmdir("norix.cfg");
    else
      RemoveFile("norix.cfg");
  }
}

TEST_F(SettingsFileTest, AReplacedFileKeepsItsModeAndOwner) {
  struct TCase {
    mode_t Mode;
    uid_t Owner;
    gid_t Group;
  };
  // Only root may give a file away; anyone may keep their own.
  const std::vector<TCase> cases =
      geteuid() == 0 ? std::vector<TCase>{{0640, Nobody, NoGroup}, {0600, 0, 0}, {0664, Nobody, 0}}
                     : std::vector<TCase>{{0640, getuid(), getgid()}, {0604, getuid(), getgid()}};
  for (const TCase& c : cases) {
    WriteBytes("norix.cfg", OldContent);
    ASSERT_EQ(chown("norix.cfg", c.Owner, c.Group), 0);
    ASSERT_EQ(chmod("norix.cfg", c.Mode), 0);
    const ino_t before = Lstat("norix.cfg").st_ino;
    SaveDefaults();
    const struct stat after = Lstat("norix.cfg");
    EXPECT_EQ(ReadBytes("norix.cfg"), DefaultRecord);
    EXPECT_NE(after.st_ino, before) << "replaced by a renamed temporary file";
    EXPECT_EQ(after.st_mode & 07777, c.Mode);
    EXPECT_EQ(after.st_uid, c.Owner);
    EXPECT_EQ(after.st_gid, c.Group);
  }
}

TEST_F(SettingsFileTest, ANewFileGetsThePermissionsTheUmaskLeaves) {
  for (const auto& [mask, mode] :
       {std::pair<mode_t, mode_t>{022, 0644}, {027, 0640}, {002, 0664}}) {
    RemoveFile("norix.cfg");
    const mode_t previous = umask(mask);
    SaveDefaults();
    umask(previous);
    EXPECT_EQ(Lstat("norix.cfg").st_mode & 07777, mode) << std::oct << mask;
  }
}

// Saves in a child process whose files may not grow beyond the limit, as under "ulimit -f";
// gives the child's wait status.
int SaveUnderFileSizeLimit(rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    const struct rlimit fileSize = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    SaveDefaults();
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

TEST_F(SettingsFileTest, AFileSizeLimitIsAWriteErrorThatKeepsTheOldFile) {
  for (const rlim_t limit : {10, 0}) {
    WriteBytes("norix.cfg", OldContent);
    const int status = SaveUnderFileSizeLimit(limit);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "limit " << limit << ": "
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit status");
    EXPECT_EQ(ReadBytes("norix.cfg"), OldContent) << limit;
    EXPECT_TRUE(Temporaries(Dir.path().toStdString()).isEmpty()) << limit;
  }
  const int status = SaveUnderFileSizeLimit(23);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadBytes("norix.cfg"), DefaultRecord) << "23 bytes fit the limit";
}

// Saves as an ordinary user in directories and files of given permissions. The tree is
//   <test dir>/ro/       a directory that takes no new file (root's, 0555)
//   <test dir>/rw/       a directory the user may write (nobody's)
// and norix.cfg is made in one of them as each case says.
TEST_F(SettingsFileTest, AnOrdinaryUserSavesWhereThePermissionsAllow) {
  if (!MayBecomeNobody()) GTEST_SKIP() << "this process may not run a program as nobody";
  ASSERT_EQ(chmod(Dir.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_TRUE(NobodyCanRunTheDriverIn(Dir.path().toStdString()));
  const std::string ro = Path("ro"), rw = Path("rw");

  struct TCase {
    const char* What;
    const char* Directory; // where the driver runs
    bool FileOfNobody;     // norix.cfg there is nobody's, 0644, with old content
    bool LinkToRw;         // norix.cfg there links to rw/norix.cfg (nobody's)
    const char* RecordAt;  // which file should hold the record afterwards, or null
    bool SameInode;        // written in place
  };
  const TCase cases[] = {
      {"a writable file in a directory that takes no new file", "ro", true, false, "ro/norix.cfg",
       true},
      {"no file in a directory that takes no new file", "ro", false, false, nullptr, false},
      {"a link from there into a writable directory", "ro", false, true, "rw/norix.cfg", false},
      {"a writable file in a writable directory", "rw", true, false, "rw/norix.cfg", false},
  };
  for (const TCase& c : cases) {
    QDir(Dir.path()).mkdir(QStringLiteral("ro"));
    QDir(Dir.path()).mkdir(QStringLiteral("rw"));
    ASSERT_EQ(chown(rw.c_str(), Nobody, NoGroup), 0);
    const std::string directory = Path(c.Directory);
    const std::string file = directory + "/norix.cfg";
    if (c.FileOfNobody) {
      WriteBytes(file, Bytes(100, 'o'));
      ASSERT_EQ(chown(file.c_str(), Nobody, NoGroup), 0);
      ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    }
    if (c.LinkToRw) {
      WriteBytes(rw + "/norix.cfg", OldContent);
      ASSERT_EQ(chown((rw + "/norix.cfg").c_str(), Nobody, NoGroup), 0);
      ASSERT_EQ(symlink("../rw/norix.cfg", file.c_str()), 0);
    }
    const std::string recordAt = c.RecordAt ? Path(c.RecordAt) : std::string();
    const ino_t before = c.RecordAt ? Lstat(recordAt).st_ino : 0;
    ASSERT_EQ(chmod(ro.c_str(), 0555), 0);

    const TScriptRun run = RunDriver(directory, AsNobody);
    EXPECT_EQ(run.ExitCode, 0) << c.What << ": " << run.Errors;
    if (c.RecordAt) {
      EXPECT_EQ(ReadBytes(recordAt), DefaultRecord) << c.What;
      EXPECT_EQ(Lstat(recordAt).st_ino == before, c.SameInode) << c.What;
      EXPECT_EQ(Lstat(recordAt).st_uid, Nobody) << c.What;
    } else {
      EXPECT_FALSE(FileExists(file)) << c.What;
    }
    if (c.LinkToRw) {
      EXPECT_EQ(LinkText(file), "../rw/norix.cfg") << c.What;
    }
    EXPECT_TRUE(Temporaries(ro).isEmpty() && Temporaries(rw).isEmpty()) << c.What;

    ASSERT_EQ(chmod(ro.c_str(), 0755), 0);
    ASSERT_TRUE(QDir(QString::fromStdString(ro)).removeRecursively());
    ASSERT_TRUE(QDir(QString::fromStdString(rw)).removeRecursively());
  }
}

TEST_F(SettingsFileTest, AReadOnlyFileOfAnOrdinaryUserStaysAsItIs) {
  if (!MayBecomeNobody()) GTEST_SKIP() << "this process may not run a program as nobody";
  ASSERT_EQ(chmod(Dir.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_TRUE(NobodyCanRunTheDriverIn(Dir.path().toStdString()));
  ASSERT_EQ(chown(Dir.path().toLocal8Bit().constData(), Nobody, NoGroup), 0);
  WriteBytes("norix.cfg", OldContent);
  ASSERT_EQ(chown("norix.cfg", Nobody, NoGroup), 0);
  ASSERT_EQ(chmod("norix.cfg", 0444), 0);
  const TScriptRun run = RunDriver(Dir.path().toStdString(), AsNobody);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(ReadBytes("norix.cfg"), OldContent);
  EXPECT_EQ(Entries(Dir.path().toStdString()), QStringList{QStringLiteral("norix.cfg")});
}

TEST_F(SettingsFileTest, StartUpRemovesOnlyTheTemporaryFilesOfInterruptedSaves) {
  const char* const stale[] = {".norix.cfg.AbC123", ".norix.cfg.zzzzzz", ".norix.cfg.000000"};
  const char* const others[] = {".norix.cfg.abc",    ".norix.cfg.ABCDEFG", "norix.cfg.AbC123",
                                ".norix.cfg.AbC12-", ".norix.cfg.AbC12~",  ".norix.cfg.AbC123.bak",
                                ".norix.cfg.",       "x.norix.cfg.AbC123", ".Norix.cfg.AbC123"};
  for (const char* name : stale) WriteBytes(name, OldContent);
  for (const char* name : others) WriteBytes(name, OldContent);
  char made[] = ".norix.cfg.XXXXXX"; // named as a save names it, and left as a kill -9 leaves it
  close(mkstemp(made));
  QDir(Dir.path()).mkdir(QStringLiteral(".norix.cfg.Dir123"));
  symlink("norix.cfg", ".norix.cfg.Lnk123");
  // A save in progress in another process holds its temporary file locked.
  WriteBytes(".norix.cfg.InUse1", OldContent);
  const int inUse = open(".norix.cfg.InUse1", O_RDONLY);
  ASSERT_EQ(flock(inUse, LOCK_EX), 0);
  ASSERT_GE(inUse, 0);

  auto window = MakeRuleWindow(TStoredSettings::Apply);
  close(inUse);

  QStringList expected = {QStringLiteral(".norix.cfg.Dir123"), QStringLiteral(".norix.cfg.Lnk123"),
                          QStringLiteral(".norix.cfg.InUse1")};
  for (const char* name : others) expected << QString::fromLatin1(name);
  expected.sort();
  QStringList left = Entries(Dir.path().toStdString());
  left.sort();
  EXPECT_EQ(left, expected);
}

} // namespace
