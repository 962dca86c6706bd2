// Runs the benchmarks on Qt's offscreen platform, in a temporary directory, since the main
// window writes its settings file to the current one.
#include "platform/application.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = 1920;
  options.ScreenHeight = 1080;
  std::string error;
  if (!StartPlatform(argc, argv, options, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  {
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    benchmark::RunSpecifiedBenchmarks();
    QDir::setCurrent(QDir::tempPath());
  }
  benchmark::Shutdown();
  StopPlatform();
  return 0;
}
