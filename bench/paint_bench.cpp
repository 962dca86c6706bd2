// SPDX-License-Identifier: MIT
// The paint of the main window, drawn into a surface of the client's size on a screen as wide
// as the surface: with every pixel taken, and with only the bands a cursor click or a strip
// click invalidates; beside it a plain fill of the same surface and a memset of its bytes.
#include "app/wndw.h"
#include "bench/scale_position.h"
#include "platform/dc.h"
#include "platform/peer.h"
#include "platform/surface.h"
#include "platform/winapi.h"
#include "rule/layout.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

using namespace vx;

namespace {

// The client of the window with the scales S, ST and T and the values shown.
constexpr int ClientHeight = RuleLayout::WindowHeight(true, true) - FrameExtraHeight;

int ScreenWidth() {
  return GetSystemMetrics(SM_CXSCREEN);
}

// A main window as constructed on the screen, without a screen object, its first paint
// behind it.
std::unique_ptr<TWndw> RuleWindow() {
  auto window = std::make_unique<TWndw>(nullptr, " Vernalux");
  window->FirstPaint = false;
  return window;
}

TSurface ClientSurface() {
  return TSurface(ScreenWidth() - 6, ClientHeight);
}

void Paint(TWndw& window, TSurface& surface, const TRegion& region) {
  TDC dc(surface, region);
  TRect rect = region.Bounds();
  window.Paint(dc, true, rect);
}

void BM_FullPaint(benchmark::State& state) {
  auto window = RuleWindow();
  TSurface surface = ClientSurface();
  const TRegion all(surface.Bounds());
  for (auto _ : state) {
    Paint(*window, surface, all);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

void BM_PlainFill(benchmark::State& state) {
  TSurface surface = ClientSurface();
  for (auto _ : state) {
    surface.Fill(surface.Bounds(), 0xFFC0C0C0u);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

void BM_MemsetOfTheFill(benchmark::State& state) {
  TSurface surface = ClientSurface();
  const std::size_t bytes = std::size_t(surface.Width()) * std::size_t(surface.Height()) * 4;
  for (auto _ : state) {
    std::memset(surface.Data(), 0xC0, bytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetOfTheFill)->Unit(benchmark::kMicrosecond);

// The columns a cursor click invalidates around the hairline at x.
TRect CursorColumn(const TWndw& window, int x) {
  return TRect(x - 1, window.CursorTop - 1, x + 1, window.CursorBottomTrig + 1);
}

// The cursor moved from 0.35 to 0.45 of the scale: the columns at both places.
void BM_CursorClickPaint(benchmark::State& state) {
  auto window = RuleWindow();
  const int from = AtScale(*window, 0.35), to = AtScale(*window, 0.45);
  window->CursorOffset = to - window->LeftMargin;
  TSurface surface = ClientSurface();
  TRegion bands;
  bands.Add(CursorColumn(*window, from));
  bands.Add(CursorColumn(*window, to));
  for (auto _ : state) {
    Paint(*window, surface, bands);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CursorClickPaint)->Unit(benchmark::kMicrosecond);

// The strip placed by its left index from 0.15 to 0.25 of the scale, the cursor at 0.45: the
// strip band left and right of the cursor and the index columns at both places.
void BM_StripClickPaint(benchmark::State& state) {
  auto window = RuleWindow();
  const int from = AtScale(*window, 0.15), to = AtScale(*window, 0.25);
  const int cursor = AtScale(*window, 0.45);
  window->CursorOffset = cursor - window->LeftMargin;
  window->StripOffset = to - window->LeftMargin;
  window->StripIndexX = to;
  TSurface surface = ClientSurface();
  TRegion bands;
  bands.Add(TRect(window->LeftMargin, window->RowB - 1, cursor, window->RowC + 1));
  bands.Add(TRect(cursor + 1, window->RowB - 1, ScreenWidth(), window->RowC + 1));
  bands.Add(TRect(from - 1, window->CursorTop, from + 1, window->CursorBottomTrig));
  bands.Add(TRect(to - 1, window->CursorTop, to + 1, window->CursorBottomTrig));
  for (auto _ : state) {
    Paint(*window, surface, bands);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StripClickPaint)->Unit(benchmark::kMicrosecond);

} // namespace
