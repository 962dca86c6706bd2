// SPDX-License-Identifier: MIT
// The start-up of the window system, Qt's: before any window is made, and its end.
#pragma once

#include <string>

namespace vx {

// How the window system starts. An empty platform name takes the platform's default.
struct TPlatformOptions {
  const char* PlatformName = nullptr; // e.g. "offscreen"
  int ScreenWidth = 0;                // with "offscreen": the primary screen's size
  int ScreenHeight = 0;
  double DevicePixelRatio = 1.0; // with "offscreen": the primary screen's device pixel ratio
};
// False, with the reason in `error` when it is given, when the offscreen screen cannot be set
// up; the window system is then not started.
bool StartPlatform(int& argc, char** argv, const TPlatformOptions& options,
                   std::string* error = nullptr);
void StopPlatform();
// SIGTERM, SIGHUP, SIGINT and a session manager's request to save close the main window as its
// close control does, through the event loop.
void CloseMainWindowAtSessionEnd();

} // namespace vx
