// SPDX-License-Identifier: MIT
// Runs the tests on Qt's offscreen platform with a 1024 x 768 primary screen (or the size a
// test program is built with), in a fresh temporary directory, since the main window writes
// its settings file to the current one.
#include "platform/qt/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#ifndef VERNALUX_TEST_SCREEN_WIDTH
#define VERNALUX_TEST_SCREEN_WIDTH 1024
#define VERNALUX_TEST_SCREEN_HEIGHT 768
#endif

using namespace vx;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = VERNALUX_TEST_SCREEN_WIDTH;
  options.ScreenHeight = VERNALUX_TEST_SCREEN_HEIGHT;
  std::string error;
  if (!StartPlatform(argc, argv, options, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int result = 1;
  {
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    result = RUN_ALL_TESTS();
    QDir::setCurrent(QDir::tempPath());
  }
  StopPlatform();
  return result;
}
