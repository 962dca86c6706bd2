// SPDX-License-Identifier: MIT
// The full paint of the main window into a surface of the client's size, on the 1024 pixel
// screen of the headless platform: prints the median time of a paint in microseconds over
// a number of rounds.
#include "app/wndw.h"
#include "platform/dc.h"
#include "platform/peer.h"
#include "platform/surface.h"
#include "rule/layout.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace vx;

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  auto window = std::make_unique<TWndw>(nullptr, " Vernalux");
  window->FirstPaint = false;
  // The client of the window with the scales S, ST and T and the values shown.
  TSurface surface(1024 - 6, RuleLayout::WindowHeight(true, true) - FrameExtraHeight);
  const TRegion all(surface.Bounds());
  std::vector<double> times;
  for (int i = 0; i < rounds + 10; ++i) {
    const auto start = std::chrono::steady_clock::now();
    {
      TDC dc(surface, all);
      TRect rect = all.Bounds();
      window->Paint(dc, true, rect);
    }
    const auto end = std::chrono::steady_clock::now();
    if (i >= 10) times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("%.1f\n", times[times.size() / 2]);
  return 0;
}
