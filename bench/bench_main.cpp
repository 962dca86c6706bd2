// Runs the benchmarks on Qt's offscreen platform.
#include "platform/application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = 1920;
  options.ScreenHeight = 1080;
  StartPlatform(argc, argv, options);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopPlatform();
  return 0;
}
