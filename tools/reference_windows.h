// SPDX-License-Identifier: MIT
// How the driver and the tests find the program's windows (platform/qt/window_lookup.h), and
// close the reference windows.
#pragma once

#include "platform/qt/window_lookup.h"

// Closes the open reference windows (the Legend, Table M and Table P) and lets the closes take
// effect.
void CloseReferenceWindows();
