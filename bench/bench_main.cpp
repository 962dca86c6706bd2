// SPDX-License-Identifier: MIT
// Runs the benchmarks on Qt's offscreen platform once for each screen width, the screen as
// wide as the surfaces measured, in a temporary directory (the main window writes its settings
// file to the current one); then sets each benchmark's times at the widths side by side.
#include "platform/qt/startup.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int ScreenWidths[] = {1024, 1920, 3840};
constexpr int ScreenHeight = 1080;

// The console's report, and each benchmark's time per screen width for the table at the end.
class TSideBySideReporter : public benchmark::ConsoleReporter {
 public:
  int Width = 0;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kPercentage)
        continue; // a ratio, not a time
      const std::string name = run.benchmark_name();
      if (Times.find(name) == Times.end()) Names.push_back(name);
      Times[name][Width] = {run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit)};
    }
  }

  void PrintTable() const {
    std::printf("\n%-28s", "real time, screen width");
    for (int width : ScreenWidths) std::printf("%14d", width);
    std::printf("\n");
    for (const std::string& name : Names) {
      std::printf("%-28s", name.c_str());
      const auto& row = Times.at(name);
      for (int width : ScreenWidths) {
        const auto found = row.find(width);
        if (found == row.end())
          std::printf("%14s", "-");
        else
          std::printf("%11.1f %-2s", found->second.first, found->second.second.c_str());
      }
      std::printf("\n");
    }
  }

 private:
  std::vector<std::string> Names;
  std::map<std::string, std::map<int, std::pair<double, std::string>>> Times;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TSideBySideReporter reporter;
  for (int width : ScreenWidths) {
    TPlatformOptions options;
    options.PlatformName = "offscreen";
    options.ScreenWidth = width;
    options.ScreenHeight = ScreenHeight;
    std::string error;
    if (!StartPlatform(argc, argv, options, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    {
      QTemporaryDir workDir;
      QDir::setCurrent(workDir.path());
      std::printf("\nScreen %d x %d\n", width, ScreenHeight);
      reporter.Width = width;
      benchmark::RunSpecifiedBenchmarks(&reporter);
      QDir::setCurrent(QDir::tempPath());
    }
    StopPlatform();
  }
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
