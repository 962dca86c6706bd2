// SPDX-License-Identifier: MIT
// The option flags, the settings record and its file, and what the main window saves and
// applies.
#include "app/options.h"
#include "app/wndw.h"

#include "platform/settings_store.h"
#include "platform/winapi.h"

#include <algorithm>
#include <cstring>

using namespace vx;

uint8 Options[OptionCount];
uint8 OptionsBackup[OptionCount];
char ConfigFileName[16];

namespace {

void PutUint32(uint8* at, uint32 value) {
  for (int i = 0; i < 4; ++i) at[i] = uint8(value >> (8 * i));
}

uint32 GetUint32(const uint8* at) {
  uint32 value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32(at[i]) << (8 * i);
  return value;
}

bool OneFlagOn(const uint8* flags, int first, int count) {
  return std::count(flags + first, flags + first + count, uint8(1)) == 1;
}

} // namespace

void EncodeConfigRecord(const TConfigRecord& record, uint8 (&bytes)[ConfigRecordSize]) {
  std::memcpy(bytes, record.Options, OptionCount);
  bytes[13] = record.ValuesShown;
  bytes[14] = record.TrigShown;
  PutUint32(bytes + 15, record.WindowLeft);
  PutUint32(bytes + 19, record.WindowTop);
}

void DecodeConfigRecord(const uint8* bytes, int count, TConfigRecord& record) {
  uint8 full[ConfigRecordSize];
  EncodeConfigRecord(record, full);
  std::memcpy(full, bytes, std::size_t(std::clamp(count, 0, ConfigRecordSize)));
  std::memcpy(record.Options, full, OptionCount);
  record.ValuesShown = full[13];
  record.TrigShown = full[14];
  record.WindowLeft = GetUint32(full + 15);
  record.WindowTop = GetUint32(full + 19);
}

bool IsApplicableRecord(const TConfigRecord& record, int bytesRead) {
  if (bytesRead != ConfigRecordSize) return false;
  for (uint8 flag : record.Options)
    if (flag > 1) return false;
  if (record.ValuesShown > 1 || record.TrigShown > 1) return false;
  return OneFlagOn(record.Options, 0, 4) && OneFlagOn(record.Options, 4, 4) &&
         OneFlagOn(record.Options, 8, 3);
}

void WriteConfigFile(const TConfigRecord& record) {
  uint8 bytes[ConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  SettingsStore().Write(ConfigFileName, bytes, ConfigRecordSize);
}

bool ReadConfigFile(TConfigRecord& record) {
  uint8 bytes[ConfigRecordSize];
  const int count = SettingsStore().Read(ConfigFileName, bytes, ConfigRecordSize);
  if (count < 0) return false;
  DecodeConfigRecord(bytes, count, record);
  return true;
}

void RemoveStaleTemporaryFiles() {
  SettingsStore().RemoveStaleTemporaries(ConfigFileName);
}

int32 PlaceOnScreen(uint32 stored, int extent, int screenExtent) {
  const int32 highest = std::max(screenExtent - extent, 0);
  return stored > uint32(highest) ? highest : int32(stored);
}

void TWndw::SetDefaultSettings() {
  std::memcpy(Options, DefaultOptions, OptionCount);
  ValuesShown = true;
  TrigShown = true;
  WindowLeft = 0;
  WindowTop = 0;
}

void TWndw::ApplyStoredSettings() {
  // A stored record is applied only when it is whole and sound; anything else leaves the
  // defaults. The file's size is checked apart from the read, which fills at most 23 bytes.
  RemoveStaleTemporaryFiles();
  if (SettingsStore().Size(ConfigFileName) != ConfigRecordSize) return;
  TConfigRecord record{};
  if (!ReadConfigFile(record)) return;
  if (!IsApplicableRecord(record, ConfigRecordSize)) return;
  std::memcpy(Options, record.Options, OptionCount);
  ValuesShown = record.ValuesShown != 0;
  TrigShown = record.TrigShown != 0;
  // The window comes back where it was, moved just enough to lie whole on the screen: as wide
  // as the screen, and as high as the stored view makes it.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  WindowLeft = PlaceOnScreen(record.WindowLeft, screenWidth, screenWidth);
  WindowTop = PlaceOnScreen(record.WindowTop, WindowHeight(), GetSystemMetrics(SM_CYSCREEN));
}

TConfigRecord TWndw::SettingsRecord() const {
  TConfigRecord record{};
  std::memcpy(record.Options, Options, OptionCount);
  record.ValuesShown = ValuesShown ? 1 : 0;
  record.TrigShown = TrigShown ? 1 : 0;
  // Once the screen object is gone (the window was closed through its frame), the last
  // position the window held stands for it.
  int left = WindowLeft, top = WindowTop;
  if (GetHandle()) {
    const TRect rect = GetWindowRect();
    left = rect.left;
    top = rect.top;
  }
  record.WindowLeft = uint32(std::max(left, 0));
  record.WindowTop = uint32(std::max(top, 0));
  return record;
}

void TWndw::SaveSettings() {
  WriteConfigFile(SettingsRecord());
}
