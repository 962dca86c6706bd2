// SPDX-License-Identifier: MIT
// The yardstick of the in-process click: a minimal Qt Widgets window as wide as the screen and
// 341 pixels high, a menu bar over one widget painted with QPainter (a grey ground, a green
// line, a black hairline), whose left click moves the hairline and repaints its two columns at
// once, as the rule's click repaints its bands. Clicked as BM_CursorClick clicks the rule.
#include "tools/mouse.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

class THairlineView : public QWidget {
 public:
  THairlineView() { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.setPen(QColor(0, 128, 0));
    painter.drawLine(20, 23, width() - 21, 23);
    painter.setPen(Qt::black);
    painter.drawLine(HairlineX, 15, HairlineX, 220);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QRegion columns(HairlineX - 1, 14, 3, 208);
    HairlineX = event->pos().x();
    columns += QRect(HairlineX - 1, 14, 3, 208);
    repaint(columns);
  }

 private:
  int HairlineX = 20;
};

void BM_MinimalWidgetClick(benchmark::State& state) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);
  bar->addAction(QStringLiteral("E&xit"));
  bar->addAction(QStringLiteral("&Values"));
  layout->setMenuBar(bar);
  auto* view = new THairlineView;
  layout->addWidget(view);
  const int width = QGuiApplication::primaryScreen()->geometry().width();
  window.setFixedSize(width, 341);
  window.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const int at[2] = {20 + int(0.15 * (width - 40)), 20 + int(0.35 * (width - 40))};
  int k = 0;
  for (auto _ : state) {
    Click(view, Qt::LeftButton, QPoint(at[++k % 2], 80));
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MinimalWidgetClick)->Unit(benchmark::kMicrosecond);

} // namespace
