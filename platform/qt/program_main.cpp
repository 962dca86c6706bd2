// SPDX-License-Identifier: MIT
// The platform's start-up: brings up the window system and calls the program's main routine.
#include "platform/application.h"
#include "platform/qt/startup.h"

int main(int argc, char** argv) {
  StartPlatform(argc, argv, TPlatformOptions{});
  CloseMainWindowAtSessionEnd();
  const int result = ProgramMain(argc, argv);
  StopPlatform();
  return result;
}
