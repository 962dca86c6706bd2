// SPDX-License-Identifier: MIT
// Without a usable display the program says so in one line and exits with status 1, instead of
// Qt's advice and an abort, whether it chose the window system itself or was told one. --help
// and --version answer without any display.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace {

struct TRun {
  QProcess::ExitStatus ExitStatus;
  int ExitCode;
  std::string Out;
  std::string Errors;
};

// Runs the program in `dir` with no display of this machine's: DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM removed, then `set` (a null value removes the variable).
TRun RunProgram(const QString& dir, const std::vector<std::pair<QString, QString>>& set,
                const QStringList& arguments = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  for (const auto& [name, value] : set) {
    if (value.isNull())
      environment.remove(name);
    else
      environment.insert(name, value);
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(dir);
  program.start(QStringLiteral(VERNALUX_PROGRAM), arguments);
  if (!program.waitForFinished(30000)) return {QProcess::CrashExit, -1, "", "did not end"};
  return {program.exitStatus(), program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

const char NoDisplayLine[] =
    "vernalux: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is usable)\n";

} // namespace

TEST(NoDisplayTest, OneLineAndStatusOne) {
  QTemporaryDir dir;
  QTemporaryDir runtime;
  const QString xdgRuntime = runtime.path();
  const struct {
    const char* What;
    std::vector<std::pair<QString, QString>> Set;
    QStringList Arguments;
  } cases[] = {
      {"no display at all", {}, {}},
      {"an X server that is not there", {{"DISPLAY", ":4093"}}, {}},
      {"a Wayland socket that is not there",
       {{"WAYLAND_DISPLAY", "vernalux-none"}, {"XDG_RUNTIME_DIR", xdgRuntime}},
       {}},
      {"neither",
       {{"DISPLAY", ":4093"},
        {"WAYLAND_DISPLAY", "vernalux-none"},
        {"XDG_RUNTIME_DIR", xdgRuntime}},
       {}},
      {"X11 chosen, its server not there", {{"DISPLAY", ":4093"}, {"QT_QPA_PLATFORM", "xcb"}}, {}},
      {"X11 chosen, no DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}, {}},
      {"Wayland chosen, its socket not there",
       {{"QT_QPA_PLATFORM", "wayland"},
        {"WAYLAND_DISPLAY", "vernalux-none"},
        {"XDG_RUNTIME_DIR", xdgRuntime}},
       {}},
      {"Wayland chosen, no runtime folder either (as outside a desktop session)",
       {{"QT_QPA_PLATFORM", "wayland"},
        {"WAYLAND_DISPLAY", "vernalux-none"},
        {"XDG_RUNTIME_DIR", QString()}},
       {}},
      {"X11 chosen on the command line",
       {{"DISPLAY", ":4093"}},
       {QStringLiteral("-platform"), QStringLiteral("xcb")}},
  };
  for (const auto& c : cases) {
    const TRun run = RunProgram(dir.path(), c.Set, c.Arguments);
    EXPECT_EQ(run.ExitStatus, QProcess::NormalExit) << c.What;
    EXPECT_EQ(run.ExitCode, 1) << c.What;
    EXPECT_EQ(run.Errors, NoDisplayLine) << c.What;
    EXPECT_TRUE(run.Out.empty()) << c.What;
  }
}

// A window system that is not installed is named as Qt names it, and the program ends with
// status 1 rather than an abort.
TEST(NoDisplayTest, AWindowSystemNotInstalledIsNamed) {
  QTemporaryDir dir;
  const TRun run = RunProgram(dir.path(), {{"QT_QPA_PLATFORM", "vernalux-none"}});
  EXPECT_EQ(run.ExitStatus, QProcess::NormalExit);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Errors.find("Could not find the Qt platform plugin \"vernalux-none\""),
            std::string::npos)
      << run.Errors;
}

// --help and --version answer on standard output with status 0, no display needed; anything
// else the program does not take is named on standard error with the usage, status 2.
TEST(NoDisplayTest, HelpVersionAndUnknownOptions) {
  QTemporaryDir dir;
  const TRun help = RunProgram(dir.path(), {}, {QStringLiteral("--help")});
  EXPECT_EQ(help.ExitStatus, QProcess::NormalExit);
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Errors.empty()) << help.Errors;
  EXPECT_EQ(help.Out.rfind("Usage: vernalux [--help | --version]\n", 0), 0u) << help.Out;
  for (const char* says : {"slide rule", "no other options", "Ctrl+C", "Shift+L", "Ctrl+X",
                           "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "norix.cfg", "man vernalux"})
    EXPECT_NE(help.Out.find(says), std::string::npos) << "--help does not mention " << says;
  EXPECT_EQ(RunProgram(dir.path(), {}, {QStringLiteral("-h")}).Out, help.Out);

  const TRun version = RunProgram(dir.path(), {}, {QStringLiteral("--version")});
  EXPECT_EQ(version.ExitStatus, QProcess::NormalExit);
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out, "vernalux 1.0\n");
  EXPECT_TRUE(version.Errors.empty()) << version.Errors;

  const struct {
    QStringList Arguments;
    std::string Says;
  } refused[] = {
      {{QStringLiteral("--bogus")}, "vernalux: unknown option '--bogus'\n"},
      {{QStringLiteral("-x")}, "vernalux: unknown option '-x'\n"},
      {{QStringLiteral("norix.cfg")}, "vernalux: unexpected argument 'norix.cfg'\n"},
      {{QStringLiteral("-platform")}, "vernalux: this option needs a value: '-platform'\n"},
      // Qt's own options are Qt's; an unknown one after them is still refused.
      {{QStringLiteral("-session"), QStringLiteral("1234"), QStringLiteral("--bogus")},
       "vernalux: unknown option '--bogus'\n"},
  };
  for (const auto& r : refused) {
    const std::string what = r.Arguments.join(' ').toStdString();
    const TRun run = RunProgram(dir.path(), {}, r.Arguments);
    EXPECT_EQ(run.ExitStatus, QProcess::NormalExit) << what;
    EXPECT_EQ(run.ExitCode, 2) << what;
    EXPECT_TRUE(run.Out.empty()) << what;
    EXPECT_EQ(run.Errors, r.Says + "\n" + help.Out) << what;
  }
  // Nothing was started, so nothing was saved.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("norix.cfg"))));
}
