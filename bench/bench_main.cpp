// SPDX-License-Identifier: MIT
// Runs the benchmarks on Qt's offscreen platform once for each screen width, the screen as
// wide as the surfaces measured, in a temporary directory (the main window writes its settings
// file to the current one); then sets each benchmark's times at the widths side by side, and
// the ratios the program is judged by.
#include "platform/qt/startup.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace vx;

namespace {

constexpr int ScreenWidths[] = {1024, 1920, 3840};
constexpr int ScreenHeight = 1080;

// A benchmark's time over its yardstick's.
struct TRatio {
  const char* Name;
  const char* Measured;
  const char* Yardstick;
};
constexpr TRatio Ratios[] = {
    {"full paint / memset", "BM_FullPaint", "BM_MemsetOfTheFill"},
    {"click / minimal Qt click", "BM_CursorClick", "BM_MinimalWidgetClick"},
};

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
      Seconds[name][Width] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void PrintRatios() const {
    std::printf("\n%-28s", "ratio, screen width");
    for (int width : ScreenWidths) std::printf("%14d", width);
    std::printf("\n");
    for (const TRatio& ratio : Ratios) {
      std::printf("%-28s", ratio.Name);
      for (int width : ScreenWidths) {
        const double measured = SecondsOf(ratio.Measured, width);
        const double yardstick = SecondsOf(ratio.Yardstick, width);
        if (measured > 0 && yardstick > 0)
          std::printf("%14.2f", measured / yardstick);
        else
          std::printf("%14s", "-");
      }
      std::printf("\n");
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
  double SecondsOf(const std::string& name, int width) const {
    const auto row = Seconds.find(name);
    if (row == Seconds.end()) return 0;
    const auto found = row->second.find(width);
    return found == row->second.end() ? 0 : found->second;
  }

  std::vector<std::string> Names;
  std::map<std::string, std::map<int, std::pair<double, std::string>>> Times;
  std::map<std::string, std::map<int, double>> Seconds;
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
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
