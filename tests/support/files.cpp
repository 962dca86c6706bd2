// SPDX-License-Identifier: MIT
#include "support/files.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

// Moves whole files in and out of memory, runs the script driver as a child process and picks
// single values out of its report. RunScript feeds the script, waits, and gathers exit code and
// output; Fact then searches a report text line by line. A file that cannot be opened reads as
// empty, just like an empty one.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

void RemoveFile(const std::string& path) {
  unlink(path.c_str());
}

TScriptRun RunScript(const std::string& directory, const std::string& script,
                     const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment,
                     const std::function<void()>& inChild) {
  QProcess process;
  if (inChild) process.setChildProcessModifier(inChild);
  process.setWorkingDirectory(QString::fromStdString(directory));
  if (!environment.empty()) {
    // setEnvironment replaces the whole environment, so the list starts from the inherited
    // settings.
    QStringList settings = QProcess::systemEnvironment();
    for (const std::string& setting : environment) settings << QString::fromStdString(setting);
    process.setEnvironment(settings);
  }
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  process.start(QStringLiteral(VERNALUX_SCRIPT), args);
  TScriptRun run;
  if (!process.waitForStarted()) {
    ADD_FAILURE() << "vernalux-script did not start: " << process.errorString().toStdString();
    return run;
  }
  process.write(script.data(), qint64(script.size()));
  // Closing the channel gives the driver end of input once the script is written; a driver reading
  // to the end would otherwise wait until the timeout.
  process.closeWriteChannel();
  const bool finished = process.waitForFinished(60000);
  if (!finished) {
    process.kill();
    // Waits for the killed process to end, so that its remaining output can be collected below.
    process.waitForFinished();
  }
  // A driver ended by a signal also gives -1, but without failing the test here.
  run.ExitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Output = process.readAllStandardOutput().toStdString();
  run.Errors = process.readAllStandardError().toStdString();
  if (!finished) ADD_FAILURE() << "vernalux-script did not finish within 60 s:\n" << script;
  return run;
}

std::string Fact(const std::string& report, const std::string& name) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // The whole text before the first tab must equal the name, so a longer name with the same
    // start does not match. The first match wins.
    const auto tab = line.find('\t');
    if (tab != std::string::npos && line.compare(0, tab, name) == 0) return line.substr(tab + 1);
  }
  return "<missing>";
}
