// SPDX-License-Identifier: MIT
// The main window on the screen: the readings computation with its values panel, a repaint of
// the whole client, and a left click on the strip band through the real widget, from the
// event's delivery to the end of the paint and its present.
#include "app/options.h"
#include "app/wndw.h"
#include "bench/scale_position.h"
#include "platform/qt/window_lookup.h"
#include "tools/mouse.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>

using namespace vx;

namespace {

// A main window created and shown with the start-up options, its first paint done.
std::unique_ptr<TWndw> ShownRuleWindow() {
  for (int i = 0; i < OptionCount; ++i) Options[i] = DefaultOptions[i];
  std::remove("norix.cfg");
  auto window = std::make_unique<TWndw>(nullptr, " Vernalux");
  window->Create();
  TPaintCycle* cycle = window->GetPaintCycle();
  for (int i = 0; i < 1000 && cycle->PaintCount() == 0; ++i) QApplication::processEvents();
  // What the first paint set off (the Legend, the window's new height) is done before the
  // first click.
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }
  return window;
}

// What the window posted, handled as the event loop does before the next click: the events,
// then what they posted in turn (the fields' repaints). Out of line, so that callgrind can count
// it alone (--toggle-collect='*HandlePosted*'): after a cursor click, that is the values
// panel's repaint.
[[gnu::noinline]] void HandlePosted() {
  QApplication::processEvents();
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

// The same outside the time measured.
void Settle(benchmark::State& state) {
  state.PauseTiming();
  HandlePosted();
  state.ResumeTiming();
}

// The cursor read alternately at two places, so that the readings change every time.
void BM_ComputeReadings(benchmark::State& state) {
  auto window = ShownRuleWindow();
  window->StripIndexX = AtScale(*window, 0.15);
  window->StripOffset = window->StripIndexX - window->LeftMargin;
  const int at[2] = {AtScale(*window, 0.25), AtScale(*window, 0.32)};
  int k = 0;
  for (auto _ : state) {
    window->CursorOffset = at[++k % 2] - window->LeftMargin;
    window->ComputeReadings();
    Settle(state);
  }
}
BENCHMARK(BM_ComputeReadings)->Unit(benchmark::kMicrosecond);

// The whole client invalidated with its erase and repainted at once, as after an expose.
void BM_WholeWindowRepaint(benchmark::State& state) {
  auto window = ShownRuleWindow();
  for (auto _ : state) {
    window->InvalidateRect(window->GetClientRect(), true);
    window->UpdateWindow();
    Settle(state);
  }
}
BENCHMARK(BM_WholeWindowRepaint)->Unit(benchmark::kMicrosecond);

// Press and release on the strip band (client y 80), alternately at 0.15 and 0.35 of the
// scale.
void BM_CursorClick(benchmark::State& state) {
  auto window = ShownRuleWindow();
  QWidget* client = ClientWidgetOf(*window);
  const int at[2] = {AtScale(*window, 0.15), AtScale(*window, 0.35)};
  int k = 0;
  for (auto _ : state) {
    Click(client, Qt::LeftButton, QPoint(at[++k % 2], 80));
    Settle(state);
  }
}
BENCHMARK(BM_CursorClick)->Unit(benchmark::kMicrosecond);

} // namespace
