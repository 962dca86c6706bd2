// SPDX-License-Identifier: MIT
// The paint of the main window, drawn into a surface of the client's size on a screen as wide
// as the surface: with every pixel taken, and with only the bands a cursor click or a strip
// click invalidates; beside it a plain fill of the same surface and a memset of its bytes.
#include "app/wndw.h"
#include "platform/dc.h"
#include "platform/peer.h"
#include "platform/surface.h"
#include "platform/winapi.h"
#include "rule/layout.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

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

// The cursor moved from x 700 to x 900: the columns x - 1 ... x + 1 at both, from y 14 to 222.
void BM_CursorClickPaint(benchmark::State& state) {
  auto window = RuleWindow();
  window->CursorOffset = 900 - window->LeftMargin;
  TSurface surface = ClientSurface();
  TRegion bands;
  bands.Add(TRect(699, 14, 702, 222));
  bands.Add(TRect(899, 14, 902, 222));
  for (auto _ : state) {
    Paint(*window, surface, bands);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CursorClickPaint)->Unit(benchmark::kMicrosecond);

// The strip placed by its left index from x 300 to x 500, the cursor at x 900: the strip band
// left and right of the cursor and the index columns at both places.
void BM_StripClickPaint(benchmark::State& state) {
  auto window = RuleWindow();
  window->CursorOffset = 900 - window->LeftMargin;
  window->StripOffset = 500 - window->LeftMargin;
  window->StripIndexX = 500;
  TSurface surface = ClientSurface();
  TRegion bands;
  bands.Add(TRect(window->LeftMargin, window->RowB - 1, 900, window->RowC + 1));
  bands.Add(TRect(901, window->RowB - 1, ScreenWidth(), window->RowC + 1));
  bands.Add(TRect(299, window->CursorTop, 301, window->CursorBottomTrig));
  bands.Add(TRect(499, window->CursorTop, 501, window->CursorBottomTrig));
  for (auto _ : state) {
    Paint(*window, surface, bands);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StripClickPaint)->Unit(benchmark::kMicrosecond);

} // namespace
