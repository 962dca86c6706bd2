// SPDX-License-Identifier: MIT
// Dragging across the whole scale on a screen 1920 pixels wide, one move per pixel, through the
// client area as the window system delivers it: each move repaints its bands and presents them.
// Reported per move, and as the share of one frame at 60 Hz that a move takes.
#include "app/wndw.h"
#include "platform/qt/window_lookup.h"
#include "tools/mouse.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <memory>

using namespace vx;

namespace {

// Presses at the left end of the scales in the row y and drags to the right end and back.
void DragAcross(benchmark::State& state, int y) {
  auto window = std::make_unique<TWndw>(nullptr, " Vernalux");
  window->Create();
  QApplication::processEvents();
  QWidget* client = ClientWidgetOf(*window);
  const int left = window->LeftMargin, right = window->RightEnd;
  std::int64_t moves = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(left, y));
    for (int x = left + 1; x <= right; ++x)
      SendMouse(client, QEvent::MouseMove, Qt::LeftButton, QPoint(x, y));
    for (int x = right - 1; x >= left; --x)
      SendMouse(client, QEvent::MouseMove, Qt::LeftButton, QPoint(x, y));
    SendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(left, y));
    moves += 2 * (right - left);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double perMove = elapsed.count() / double(moves);
  state.counters["us_per_move"] = perMove * 1e6;
  state.counters["percent_of_60Hz_frame"] = perMove * 60.0 * 100.0;
  window->Destroy();
}

void BM_DragCursorAcross(benchmark::State& state) {
  DragAcross(state, 80); // the strip band: the cursor
}
BENCHMARK(BM_DragCursorAcross)->Unit(benchmark::kMillisecond);

void BM_DragStripAcross(benchmark::State& state) {
  DragAcross(state, 30); // above the strip: the strip by its left index
}
BENCHMARK(BM_DragStripAcross)->Unit(benchmark::kMillisecond);

} // namespace
