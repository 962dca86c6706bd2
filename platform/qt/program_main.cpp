// SPDX-License-Identifier: MIT
// The platform's start-up: answers --help and --version, brings up the window system and calls
// the program's main routine.
#include "platform/peer.h"
#include "platform/qt/command_line.h"
#include "platform/qt/startup.h"

using namespace vx;

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  StartPlatform(argc, argv, TPlatformOptions{});
  CloseMainWindowAtSessionEnd();
  const int result = ProgramMain(argc, argv);
  StopPlatform();
  return result;
}
