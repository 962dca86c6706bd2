// SPDX-License-Identifier: MIT
// A fixture for tests of the settings file: each test runs in a fresh directory of its own
// (made current), so the settings file starts out missing, with the option flags at their
// defaults.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <string>

class TSettingsDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The path of a file in the test's directory.
  std::string Path(const char* name) const;

  QTemporaryDir Dir;
  QString Previous;
};
