// The option flags and the settings file.
#include "app/options.h"
#include "app/wndw.h"

#include "platform/winapi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

uint8 Options[OptionCount];
uint8 OptionsBackup[OptionCount];
char ConfigFileName[16];

namespace {

constexpr uint8 DefaultOptions[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};

void PutUint32(uint8* at, uint32 value) {
  for (int i = 0; i < 4; ++i) at[i] = uint8(value >> (8 * i));
}

uint32 GetUint32(const uint8* at) {
  uint32 value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32(at[i]) << (8 * i);
  return value;
}

bool WriteAll(int fd, const uint8* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) return false;
    data += written;
    size -= std::size_t(written);
  }
  return true;
}

// The directory part of the settings file name, with a trailing slash, or empty.
std::string DirectoryOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? std::string(path, std::size_t(slash - path + 1)) : std::string();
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

void WriteConfigFile(const TConfigRecord& record) {
  uint8 bytes[ConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  // A settings file that may not be written stays as it is.
  if (access(ConfigFileName, F_OK) == 0 && access(ConfigFileName, W_OK) != 0) return;
  // Write a temporary file beside the settings file and rename it over the old one, so that
  // no crash or full disk leaves a truncated settings file behind.
  std::string temporary = DirectoryOf(ConfigFileName) + ".norix.cfg.XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, bytes, sizeof bytes) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), ConfigFileName) != 0)
    std::remove(temporary.c_str());
}

bool ReadConfigFile(TConfigRecord& record) {
  std::FILE* file = std::fopen(ConfigFileName, "rb");
  if (!file) return false;
  uint8 bytes[ConfigRecordSize];
  const std::size_t count = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  DecodeConfigRecord(bytes, int(count), record);
  return true;
}

bool IsApplicableRecord(const TConfigRecord& record, int bytesRead, int screenWidth,
                        int screenHeight) {
  if (bytesRead != ConfigRecordSize) return false;
  for (uint8 flag : record.Options)
    if (flag > 1) return false;
  if (record.ValuesShown > 1 || record.TrigShown > 1) return false;
  if (!OneFlagOn(record.Options, 0, 4) || !OneFlagOn(record.Options, 4, 4) ||
      !OneFlagOn(record.Options, 8, 3))
    return false;
  return record.WindowLeft < uint32(std::max(screenWidth, 0)) &&
         record.WindowTop < uint32(std::max(screenHeight, 0));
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
  struct stat info;
  if (stat(ConfigFileName, &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size != ConfigRecordSize)
    return;
  TConfigRecord record{};
  if (!ReadConfigFile(record)) return;
  if (!IsApplicableRecord(record, ConfigRecordSize, GetSystemMetrics(SM_CXSCREEN),
                          GetSystemMetrics(SM_CYSCREEN)))
    return;
  std::memcpy(Options, record.Options, OptionCount);
  ValuesShown = record.ValuesShown != 0;
  TrigShown = record.TrigShown != 0;
  WindowLeft = int32(record.WindowLeft);
  WindowTop = int32(record.WindowTop);
}

void TWndw::SaveSettings() {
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
  WriteConfigFile(record);
}
