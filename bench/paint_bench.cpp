// The paint of the main window: the whole rule drawn into a surface of the client's size,
// with every pixel taken or only the bands a cursor move invalidates, against a plain fill of
// the same surface.
#include "app/wndw.h"
#include "platform/dc.h"
#include "platform/surface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ClientHeight = 298;

// A main window as constructed on a screen `width` pixels wide, its first paint behind it.
std::unique_ptr<TWndw> RuleWindow(int width) {
  auto window = std::make_unique<TWndw>(nullptr, " Vernalux");
  window->Attr.W = width;
  window->ScaleLength = width - 2 * window->LeftMargin;
  window->RightEnd = window->LeftMargin + window->ScaleLength;
  window->FirstPaint = false;
  return window;
}

void Paint(TWndw& window, TSurface& surface, const TRegion& region) {
  TDC dc(surface, region);
  TRect rect = region.Bounds();
  window.Paint(dc, true, rect);
}

void BM_FullPaint(benchmark::State& state) {
  const int width = int(state.range(0));
  auto window = RuleWindow(width);
  TSurface surface(width - 6, ClientHeight);
  const TRegion all(surface.Bounds());
  for (auto _ : state) {
    Paint(*window, surface, all);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPaint)->Arg(1024)->Arg(1920)->Unit(benchmark::kMicrosecond);

// The cursor moved from x 700 to x 900: the columns x - 1 ... x + 1 at both, from y 14 to 222.
void BM_CursorMovePaint(benchmark::State& state) {
  const int width = int(state.range(0));
  auto window = RuleWindow(width);
  window->CursorOffset = 900 - window->LeftMargin;
  TSurface surface(width - 6, ClientHeight);
  TRegion bands;
  bands.Add(TRect(699, 14, 702, 222));
  bands.Add(TRect(899, 14, 902, 222));
  for (auto _ : state) {
    Paint(*window, surface, bands);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CursorMovePaint)->Arg(1024)->Arg(1920)->Unit(benchmark::kMicrosecond);

void BM_PlainFill(benchmark::State& state) {
  const int width = int(state.range(0));
  TSurface surface(width - 6, ClientHeight);
  for (auto _ : state) {
    surface.Fill(surface.Bounds(), 0xFFC0C0C0u);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFill)->Arg(1024)->Arg(1920)->Unit(benchmark::kMicrosecond);

} // namespace
