// Dragging across the whole scale on a screen 1920 pixels wide, one move per pixel, through the
// client area as the window system delivers it: each move repaints its bands and presents them.
// Reported per move, and as the share of one frame at 60 Hz that a move takes.
#include "app/wndw.h"
#include "platform/qt/introspection.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <memory>

namespace {

void Send(QWidget* client, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x,
          int y) {
  const QPoint pos(x, y);
  QMouseEvent event(type, QPointF(pos), QPointF(client->mapToGlobal(pos)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(client, &event);
}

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
    Send(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, left, y);
    for (int x = left + 1; x <= right; ++x)
      Send(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y);
    for (int x = right - 1; x >= left; --x)
      Send(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y);
    Send(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, left, y);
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
