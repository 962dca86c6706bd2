// SPDX-License-Identifier: MIT
// Small file helpers for tests that read and write the settings file.
#pragma once

#include <functional>
#include <string>
#include <vector>

std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool FileExists(const std::string& path);
void RemoveFile(const std::string& path);

// Runs vernalux-script in a directory with the script on its standard input. A driver that
// does not start, or does not finish within a minute, fails the test (exit code -1).
struct TScriptRun {
  int ExitCode = -1;
  std::string Output; // standard output
  std::string Errors; // standard error
};
// `environment` holds NAME=VALUE settings added to the driver's environment; `inChild`, when
// given, runs in the driver's process just before the driver starts (to set a limit).
TScriptRun RunScript(const std::string& directory, const std::string& script,
                     const std::vector<std::string>& arguments = {},
                     const std::vector<std::string>& environment = {},
                     const std::function<void()>& inChild = {});
// The value of one fact of the driver's report, or "<missing>".
std::string Fact(const std::string& report, const std::string& name);
