// SPDX-License-Identifier: MIT
// Without a usable display the program says so in one line and exits with status 1, instead of
// Qt's advice and an abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TEST(NoDisplayTest, OneLineAndStatusOne) {
  QTemporaryDir dir;
  QTemporaryDir runtime;
  const struct {
    const char* What;
    std::vector<std::pair<QString, QString>> Set;
  } cases[] = {
      {"no display at all", {}},
      {"an X server that is not there", {{"DISPLAY", ":4093"}}},
      {"a Wayland socket that is not there",
       {{"WAYLAND_DISPLAY", "vernalux-none"}, {"XDG_RUNTIME_DIR", runtime.path()}}},
      {"neither",
       {{"DISPLAY", ":4093"},
        {"WAYLAND_DISPLAY", "vernalux-none"},
        {"XDG_RUNTIME_DIR", runtime.path()}}},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : c.Set) environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(VERNALUX_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000)) << c.What;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.What;
    EXPECT_EQ(program.exitCode(), 1) << c.What;
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "vernalux: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is usable)\n")
        << c.What;
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty()) << c.What;
  }
}
