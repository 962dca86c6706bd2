// The readings computation for a typical setting of the rule.
#include "app/options.h"
#include "app/wndw.h"

#include <benchmark/benchmark.h>

namespace {

// Left-index mode, strip at 295 and cursor at 470 on a 1024-pixel screen, start-up options.
// No values panel is shown, so that only the computation is measured.
void BM_ComputeReadings(benchmark::State& state) {
  static const uint8 startUp[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
  for (int i = 0; i < OptionCount; ++i) Options[i] = startUp[i];
  TWndw window(nullptr, " Vernalux");
  window.ScaleLength = 984;
  window.RightEnd = window.LeftMargin + window.ScaleLength;
  window.ValuesShown = false;
  window.LeftIndexMode = true;
  window.StripOffset = 295;
  window.StripIndexX = window.LeftMargin + window.StripOffset;
  window.CursorOffset = 470;
  for (auto _ : state) {
    window.ComputeReadings();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeReadings);

} // namespace
