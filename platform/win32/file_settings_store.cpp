// SPDX-License-Identifier: MIT
// The settings store of Windows: the record is a file, saved safely with the Win32 file
// operations. A save writes the record to a temporary file beside the one it replaces (the
// record's file name with ".tmp" added), flushes it to the disk and puts it in the file's place
// with ReplaceFileW, which keeps the old file's attributes and permissions, or where that cannot
// be done with MoveFileExW. A crash, a full disk or a refused write never leaves a damaged file:
// the old one stays until the new one is whole. A read-only file stays as it is; a directory
// that takes no new file gets the record written in place, where the file may be written.
#include "platform/settings_store.h"

#include <windows.h>

#include <string>

namespace vx {

namespace {

// The record's file name (Windows-1252) in UTF-16, as a full path: a save's files are named in
// full, which ReplaceFileW needs under Wine.
std::wstring WidePath(const char* name) {
  const int count = MultiByteToWideChar(1252, 0, name, -1, nullptr, 0);
  if (count <= 0) return std::wstring();
  std::wstring path(std::size_t(count), L'\0');
  MultiByteToWideChar(1252, 0, name, -1, path.data(), count);
  path.resize(std::size_t(count - 1));
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

// The temporary file of a save of the file at `path`: one name, so that the next start-up
// finds what an interrupted save left.
std::wstring TemporaryOf(const std::wstring& path) {
  return path + L".tmp";
}

// A handle closed when it goes.
class TFileHandle {
 public:
  explicit TFileHandle(HANDLE handle) : Handle(handle) {}
  ~TFileHandle() {
    if (IsOpen()) CloseHandle(Handle);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return Handle; }
  void Close() {
    if (IsOpen()) CloseHandle(Handle);
    Handle = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE Handle;
};

// The file a save replaces: the settings file itself, or, for a symbolic link, the file the link
// leads to, so that the link stays.
struct TSaveTarget {
  std::wstring Path;
  bool Exists = false;
  DWORD Attributes = 0;
};

// Finds the file to replace. False when nothing may be written: a directory, a device or a
// link that leads nowhere has the name.
bool FindSaveTarget(const std::wstring& name, TSaveTarget& target) {
  target.Path = name;
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND;
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    TFileHandle file(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return false;
    wchar_t final[MAX_PATH * 4];
    const DWORD length =
        GetFinalPathNameByHandleW(file.Get(), final, DWORD(std::size(final)), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= std::size(final)) return false;
    target.Path.assign(final, length);
    return FindSaveTarget(target.Path, target) && target.Exists;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return false;
  target.Exists = true;
  target.Attributes = attributes;
  return true;
}

bool WriteAll(HANDLE file, const uint8* bytes, DWORD count) {
  while (count > 0) {
    DWORD written = 0;
    if (!WriteFile(file, bytes, count, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

enum class TReplaceResult { Done, NoRoomForTemporary, ReplaceRefused, Failed };

// Puts the complete temporary file in the target's place: ReplaceFileW keeps the target's
// attributes, permissions and creation time; where it cannot replace (another file system, a
// target that is not there), the temporary file is moved over the target and the move is on
// the disk when the call returns.
bool PutInPlace(const std::wstring& temporary, const TSaveTarget& target, DWORD& error) {
  if (target.Exists && ReplaceFileW(target.Path.c_str(), temporary.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return true;
  if (MoveFileExW(temporary.c_str(), target.Path.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  error = GetLastError();
  return false;
}

// Writes the record to the temporary file, flushes it to the disk and puts it in the target's
// place. The temporary file is open for this save alone while it is written: another save, or a
// starting program that clears temporary files, cannot touch it meanwhile. A save that fails
// removes it and leaves the target as it was; a refusal for lack of permission is told apart, so
// that the record may be written in place instead.
TReplaceResult ReplaceSafely(const TSaveTarget& target, const uint8* bytes, DWORD count) {
  const std::wstring temporary = TemporaryOf(target.Path);
  TFileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen())
    return GetLastError() == ERROR_ACCESS_DENIED ? TReplaceResult::NoRoomForTemporary
                                                 : TReplaceResult::Failed;
  const bool written = WriteAll(file.Get(), bytes, count) && FlushFileBuffers(file.Get());
  file.Close();
  DWORD error = 0;
  if (written && PutInPlace(temporary, target, error)) return TReplaceResult::Done;
  DeleteFileW(temporary.c_str());
  return written && error == ERROR_ACCESS_DENIED ? TReplaceResult::ReplaceRefused
                                                 : TReplaceResult::Failed;
}

// Overwrites an existing file where it stands, for a directory that takes no new file or a file
// that may be written but not replaced.
void WriteInPlace(const TSaveTarget& target, const uint8* bytes, DWORD count) {
  TFileHandle file(CreateFileW(target.Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return;
  if (WriteAll(file.Get(), bytes, count) && SetEndOfFile(file.Get())) FlushFileBuffers(file.Get());
}

class TWin32SettingsStore : public TSettingsStore {
 public:
  long long Size(const char* name) const override;
  int Read(const char* name, uint8* bytes, int capacity) const override;
  void Write(const char* name, const uint8* bytes, int count) override;
  void RemoveStaleTemporaries(const char* name) override;
};

long long TWin32SettingsStore::Size(const char* name) const {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WidePath(name).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
    return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

int TWin32SettingsStore::Read(const char* name, uint8* bytes, int capacity) const {
  TFileHandle file(CreateFileW(WidePath(name).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return -1;
  int total = 0;
  while (total < capacity) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes + total, DWORD(capacity - total), &read, nullptr) || read == 0)
      break;
    total += int(read);
  }
  return total;
}

void TWin32SettingsStore::Write(const char* name, const uint8* bytes, int count) {
  TSaveTarget target;
  if (count < 0 || !FindSaveTarget(WidePath(name), target)) return;
  // A settings file that may not be written stays as it is. (Wine run by root would let the
  // replace through.)
  if (target.Exists && (target.Attributes & FILE_ATTRIBUTE_READONLY)) return;
  const TReplaceResult result = ReplaceSafely(target, bytes, DWORD(count));
  if ((result == TReplaceResult::NoRoomForTemporary || result == TReplaceResult::ReplaceRefused) &&
      target.Exists)
    WriteInPlace(target, bytes, DWORD(count));
}

void TWin32SettingsStore::RemoveStaleTemporaries(const char* name) {
  // Only the temporary file of this record, by its exact name; one that a running save still
  // holds open cannot be deleted, and is left to it.
  TSaveTarget target;
  if (!FindSaveTarget(WidePath(name), target)) return;
  DeleteFileW(TemporaryOf(target.Path).c_str());
}

} // namespace

TSettingsStore& SettingsStore() {
  static TWin32SettingsStore store;
  return store;
}

} // namespace vx
