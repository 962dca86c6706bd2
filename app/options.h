// SPDX-License-Identifier: MIT
// The option flags, their copy while Preferences is open, and the settings record and file.
#pragma once

#include "platform/types.h"

using namespace vx;

constexpr int OptionCount = 13;

// Option flags, each 0 or 1. Groups: input decimals 0-3, output decimals 4-7,
// rounding 8-10 (nearest, up, down), angles 11 (degrees and minutes) and 12 (seconds).
extern uint8 Options[OptionCount];
extern uint8 OptionsBackup[OptionCount];

// The options a first start gives: 2 input and 2 output decimals, nearest, degrees and minutes.
constexpr uint8 DefaultOptions[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};

// The settings file's bare name, looked up in the current directory.
extern char ConfigFileName[16];

// The settings record: 23 bytes without gaps, little-endian.
struct TConfigRecord {
  uint8 Options[OptionCount];
  uint8 ValuesShown;
  uint8 TrigShown;
  uint32 WindowLeft;
  uint32 WindowTop;
};

constexpr int ConfigRecordSize = 23;

// Writes the record as the whole settings file; failures are silent.
void WriteConfigFile(const TConfigRecord& record);
// Reads up to 23 bytes of the settings file into the record; false when it cannot be opened.
bool ReadConfigFile(TConfigRecord& record);
// The record's bytes in file order, and back.
void EncodeConfigRecord(const TConfigRecord& record, uint8 (&bytes)[ConfigRecordSize]);
void DecodeConfigRecord(const uint8* bytes, int count, TConfigRecord& record);

// Whether a stored record may be applied at start-up: exactly the full size, every flag 0 or 1
// and one flag on in each radio group.
bool IsApplicableRecord(const TConfigRecord& record, int bytesRead);
// A stored edge moved just enough that a window of the given extent lies on the screen.
int32 PlaceOnScreen(uint32 stored, int extent, int screenExtent);
// Removes the temporary files that interrupted saves left beside the settings file; a file
// that a running save still writes is left alone.
void RemoveStaleTemporaryFiles();
