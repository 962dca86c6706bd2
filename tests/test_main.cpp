// Runs the tests on Qt's offscreen platform with a 1024 x 768 primary screen, in a fresh
// temporary directory, since the main window writes its settings file to the current one.
#include "platform/application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = 1024;
  options.ScreenHeight = 768;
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
