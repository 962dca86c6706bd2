// SPDX-License-Identifier: MIT
// The commands that only change the view or end the program.
#include "app/wndw.h"

#include "platform/winapi.h"

#include <cstdlib>

using namespace vx;

void TWndw::CmValues() {
  ValuesShown = !ValuesShown;
  InvalidateRect(TRect(0, RowL, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                 true);
}

void TWndw::CmCircles() {
  TrigShown = !TrigShown;
  InvalidateRect(TRect(0, RowL, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                 true);
}

void TWndw::CmExit() {
  SaveSettings();
  std::exit(0);
}
