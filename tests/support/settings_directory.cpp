// SPDX-License-Identifier: MIT
#include "support/settings_directory.h"

#include "app/options.h"
#include "support/test_window.h"

#include <QDir>

#include <cstring>

// Swaps the process-wide current directory, option flags and settings file name around each test;
// TearDown goes back to the directory that SetUp saved before switching.
void TSettingsDirectoryTest::SetUp() {
  ASSERT_TRUE(Dir.isValid());
  Previous = QDir::currentPath();
  QDir::setCurrent(Dir.path());
  ResetOptions();
  std::strcpy(ConfigFileName, "norix.cfg"); // as the main window sets it
}

void TSettingsDirectoryTest::TearDown() {
  // Leaves the directory before Dir's destructor removes it.
  QDir::setCurrent(Previous);
  ResetOptions();
  std::strcpy(ConfigFileName, "norix.cfg");
}

std::string TSettingsDirectoryTest::Path(const char* name) const {
  return (Dir.path() + "/" + name).toStdString();
}
