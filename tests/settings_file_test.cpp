// SPDX-License-Identifier: MIT
// Saving the settings file on real files: through symbolic links, keeping mode and owner, in
// place in a directory that takes no new file or where the file may not be replaced, under a
// file-size limit, interrupted by a crash or a pause, and the clearing of temporary files that
// interrupted saves left behind.
#include "app/options.h"
#include "support/files.h"
#include "support/settings_directory.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sstream>
#include <sys/file.h>
#include <sys/mman.h>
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
//   <test dir>/shared/   a directory anyone may write, where only a file's owner may remove or
//                        replace it (root's, 1777, as /tmp)
// and norix.cfg is made in one of them as each case says.
TEST_F(SettingsFileTest, AnOrdinaryUserSavesWhereThePermissionsAllow) {
  if (!MayBecomeNobody()) GTEST_SKIP() << "this process may not run a program as nobody";
  ASSERT_EQ(chmod(Dir.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_TRUE(NobodyCanRunTheDriverIn(Dir.path().toStdString()));
  const std::string ro = Path("ro"), rw = Path("rw"), shared = Path("shared");

  enum class TFile {
    None,
    Nobodys,        // nobody's, 0644, with old content
    OthersWritable, // root's, 0666, with old content
    LinkToRw,       // a link to rw/norix.cfg, nobody's, 0644
  };
  struct TCase {
    const char* What;
    const char* Directory; // where the driver runs
    TFile File;            // what norix.cfg is there
    const char* RecordAt;  // which file should hold the record afterwards, or null
    bool SameInode;        // written in place
    uid_t Owner;           // of the file that holds the record
    mode_t Mode;           // of the file that holds the record, or 0 for the umask's
  };
  const TCase cases[] = {
      {"a writable file in a directory that takes no new file", "ro", TFile::Nobodys,
       "ro/norix.cfg", true, Nobody, 0644},
      {"no file in a directory that takes no new file", "ro", TFile::None, nullptr, false, 0, 0},
      {"a link from there into a writable directory", "ro", TFile::LinkToRw, "rw/norix.cfg", false,
       Nobody, 0644},
      {"a writable file in a writable directory", "rw", TFile::Nobodys, "rw/norix.cfg", false,
       Nobody, 0644},
      {"another user's writable file in a shared directory", "shared", TFile::OthersWritable,
       "shared/norix.cfg", true, 0, 0666},
      {"the user's own file in a shared directory", "shared", TFile::Nobodys, "shared/norix.cfg",
       false, Nobody, 0644},
      {"no file in a shared directory", "shared", TFile::None, "shared/norix.cfg", false, Nobody,
       0},
  };
  for (const TCase& c : cases) {
    QDir(Dir.path()).mkdir(QStringLiteral("ro"));
    QDir(Dir.path()).mkdir(QStringLiteral("rw"));
    QDir(Dir.path()).mkdir(QStringLiteral("shared"));
    ASSERT_EQ(chown(rw.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string directory = Path(c.Directory);
    const std::string file = directory + "/norix.cfg";
    const auto makeFile = [](const std::string& path, uid_t owner, mode_t mode) {
      WriteBytes(path, Bytes(100, 'o'));
      ASSERT_EQ(chown(path.c_str(), owner, owner == 0 ? 0 : NoGroup), 0);
      ASSERT_EQ(chmod(path.c_str(), mode), 0);
    };
    if (c.File == TFile::Nobodys) makeFile(file, Nobody, 0644);
    if (c.File == TFile::OthersWritable) makeFile(file, 0, 0666);
    if (c.File == TFile::LinkToRw) {
      makeFile(rw + "/norix.cfg", Nobody, 0644);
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
      EXPECT_EQ(Lstat(recordAt).st_uid, c.Owner) << c.What;
      if (c.Mode) {
        EXPECT_EQ(Lstat(recordAt).st_mode & 07777, c.Mode) << c.What;
      }
    } else {
      EXPECT_FALSE(FileExists(file)) << c.What;
    }
    if (c.File == TFile::LinkToRw) {
      EXPECT_EQ(LinkText(file), "../rw/norix.cfg") << c.What;
    }
    EXPECT_TRUE(Temporaries(ro).isEmpty() && Temporaries(rw).isEmpty() &&
                Temporaries(shared).isEmpty())
        << c.What;

    ASSERT_EQ(chmod(ro.c_str(), 0755), 0);
    for (const std::string& made : {ro, rw, shared})
      ASSERT_TRUE(QDir(QString::fromStdString(made)).removeRecursively());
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

// The driver as nobody, ending the program through Exit, with the library that interrupts a
// save at one of its steps preloaded (support/save_faults.cpp). It is this process's own child,
// so that the test sees it stop.
class TInterruptedSave {
 public:
  TInterruptedSave(const std::string& directory, const char* fault) {
    Script = memfd_create("script", MFD_CLOEXEC);
    Errors = memfd_create("errors", MFD_CLOEXEC);
    const std::string script = "menu Exit\n";
    EXPECT_EQ(pwrite(Script, script.data(), script.size(), 0), ssize_t(script.size()));
    std::vector<std::string> environment;
    for (char** setting = environ; *setting; ++setting) {
      const std::string text = *setting;
      const std::string name = text.substr(0, text.find('='));
      if (name != "XDG_RUNTIME_DIR" && name != "LD_PRELOAD" && name != "VERNALUX_SAVE_FAULT")
        environment.push_back(text);
    }
    environment.push_back(std::string("LD_PRELOAD=") + VERNALUX_SAVE_FAULTS);
    if (fault) environment.push_back(std::string("VERNALUX_SAVE_FAULT=") + fault);
    std::vector<std::string> command;
    for (const QString& word : AsNobody) command.push_back(word.toStdString());
    command.push_back(VERNALUX_SCRIPT);
    const std::vector<char*> argv = Pointers(command), envp = Pointers(environment);
    Pid = fork();
    if (Pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (chdir(directory.c_str()) != 0 || dup2(Script, 0) < 0 || dup2(null, 1) < 0 ||
          dup2(Errors, 2) < 0)
        _exit(126);
      execvpe(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  ~TInterruptedSave() {
    if (Pid > 0 && !Ended) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
    close(Script);
    close(Errors);
  }
  TInterruptedSave(const TInterruptedSave&) = delete;
  TInterruptedSave& operator=(const TInterruptedSave&) = delete;

  // Waits until the program stops or ends; its wait status.
  int Wait() {
    int status = -1;
    if (waitpid(Pid, &status, WUNTRACED) == Pid && !WIFSTOPPED(status)) Ended = true;
    return status;
  }
  int Continue() {
    kill(Pid, SIGCONT);
    return Wait();
  }
  // What the program wrote to its standard error: the steps of its save, and any warning.
  std::string Trace() const {
    std::string text(std::size_t(lseek(Errors, 0, SEEK_END)), '\0');
    if (pread(Errors, text.data(), text.size(), 0) < 0) text.clear();
    return text;
  }

 private:
  static std::vector<char*> Pointers(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t Pid = -1;
  bool Ended = false;
  int Script = -1, Errors = -1;
};

// A program that starts as nobody in the current directory, while a save may be under way:
// its start-up clears what interrupted saves left. True when it ran.
bool StartUpAsNobody() {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(NoGroup, NoGroup, NoGroup) != 0 ||
        setresuid(Nobody, Nobody, Nobody) != 0)
      _exit(1);
    RemoveStaleTemporaryFiles();
    _exit(0);
  }
  int status = -1;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the save's steps show the directory flushed to the disk after the temporary file was
// renamed over the settings file, so that a power loss keeps the new name.
bool DirectoryFlushedAfterTheRename(const std::string& trace, const std::string& directory) {
  std::istringstream lines(trace);
  bool renamed = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("save-step rename ") && line.ends_with(" norix.cfg")) renamed = true;
    if (renamed && line == "save-step fsync " + directory) return true;
  }
  return false;
}

// A save by an ordinary user that a crash ends, or that stops for a while (as under a debugger)
// while another program starts in the same directory. A crash leaves the old file and a
// temporary file that the next start-up clears; a stopped save is left to finish. The saving
// user's own settings file, in the user's directory, has the mode each case gives.
TEST_F(SettingsFileTest, AnInterruptedSaveKeepsTheOldFileAndAStoppedOneFinishes) {
  if (!MayBecomeNobody()) GTEST_SKIP() << "this process may not run a program as nobody";
  const std::string directory = Dir.path().toStdString();
  ASSERT_EQ(chmod(directory.c_str(), 0755), 0);
  ASSERT_EQ(chown(directory.c_str(), Nobody, NoGroup), 0);
  ASSERT_TRUE(NobodyCanRunTheDriverIn(directory));
  char* real = realpath(directory.c_str(), nullptr);
  const std::string realDirectory = real;
  std::free(real);

  struct TCase {
    const char* What;
    const char* Fault;    // where and how the save is interrupted (support/save_faults.cpp)
    mode_t FileMode;      // of norix.cfg, which holds old content
    bool Saved;           // the save finishes; otherwise the old content stays
    mode_t TemporaryMode; // of the temporary file a crash leaves
  };
  const TCase cases[] = {
      {"not interrupted", nullptr, 0644, true, 0},
      {"killed while it writes the temporary file", "pwrite:kill", 0200, false, 0600},
      {"killed just before the rename", "rename:kill", 0200, false, 0200},
      {"stopped before it locks the temporary file", "flock:stop", 0644, true, 0},
      {"stopped just before the rename", "rename:stop", 0644, true, 0},
      {"stopped just before the rename, a file without a read bit", "rename:stop", 0200, true, 0},
  };
  for (const TCase& c : cases) {
    WriteBytes("norix.cfg", OldContent);
    ASSERT_EQ(chown("norix.cfg", Nobody, NoGroup), 0);
    ASSERT_EQ(chmod("norix.cfg", c.FileMode), 0);
    TInterruptedSave save(directory, c.Fault);
    int status = save.Wait();
    const bool stops = c.Fault && std::strstr(c.Fault, ":stop");
    EXPECT_EQ(WIFSTOPPED(status), stops) << c.What;
    if (!c.Saved) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.What;
      const QStringList left = Temporaries(directory);
      EXPECT_EQ(left.size(), 1) << c.What;
      for (const QString& name : left)
        EXPECT_EQ(Lstat(Path(name.toLocal8Bit().constData())).st_mode & 07777, c.TemporaryMode)
            << c.What;
    }
    ASSERT_TRUE(StartUpAsNobody()) << c.What;
    if (stops) status = save.Continue();
    if (c.Saved) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.What << ": " << save.Trace();
      EXPECT_TRUE(DirectoryFlushedAfterTheRename(save.Trace(), realDirectory)) << c.What << ":\n"
                                                                               << save.Trace();
    }
    EXPECT_EQ(ReadBytes("norix.cfg"), c.Saved ? DefaultRecord : OldContent) << c.What;
    EXPECT_EQ(Lstat("norix.cfg").st_mode & 07777, c.FileMode) << c.What;
    EXPECT_EQ(Lstat("norix.cfg").st_uid, Nobody) << c.What;
    const QStringList left = Temporaries(directory);
    EXPECT_TRUE(left.isEmpty()) << c.What << ": " << left.join(' ').toStdString();
    for (const QString& name : left) RemoveFile(Path(name.toLocal8Bit().constData()));
  }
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
