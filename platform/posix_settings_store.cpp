// SPDX-License-Identifier: MIT
// The settings store of the desktop: the record is a file, saved safely with the POSIX file
// operations, read with the C library, and cleared of what interrupted saves left behind.
#include "platform/settings_store.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save writes a temporary file beside the file it replaces, named by a dot, the record's file
// name, a dot and six letters or digits (".norix.cfg.Ab12Cd"), and renames it over that file
// once it is complete.
constexpr std::size_t TemporaryUniqueLength = 6;

// The start of the temporary files' names for the record stored under `name`.
std::string TemporaryPrefix(const char* name) {
  const char* slash = std::strrchr(name, '/');
  return std::string(".") + (slash ? slash + 1 : name) + ".";
}

bool IsTemporaryName(const char* entry, const std::string& prefix) {
  if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
  const char* unique = entry + prefix.size();
  if (std::strlen(unique) != TemporaryUniqueLength) return false;
  for (const char* c = unique; *c; ++c)
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
      return false;
  return true;
}

// The directory part of a path, with a trailing slash, or empty.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save replaces: the settings file itself, or the file its symbolic link leads to.
struct TSaveTarget {
  std::string Path;
  bool Exists = false;
  struct stat Info {};
};

// Finds the file to replace. False when nothing may be written: a link that leads nowhere, or a
// settings file (or link target) that is not a regular file, such as a directory or a FIFO.
bool FindSaveTarget(const char* name, TSaveTarget& target) {
  struct stat info;
  if (lstat(name, &info) != 0) {
    if (errno != ENOENT) return false;
    target.Path = name;
    return true;
  }
  target.Path = name;
  if (S_ISLNK(info.st_mode)) {
    char* resolved = realpath(name, nullptr);
    if (!resolved) return false;
    target.Path = resolved;
    std::free(resolved);
    if (stat(target.Path.c_str(), &info) != 0) return false;
  }
  if (!S_ISREG(info.st_mode)) return false;
  target.Exists = true;
  target.Info = info;
  return true;
}

bool WriteAllAt(int fd, const uint8* data, std::size_t size) {
  off_t offset = 0;
  while (size > 0) {
    const ssize_t written = pwrite(fd, data, size, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= std::size_t(written);
    offset += written;
  }
  return true;
}

// While it lives, a file-size limit makes a write fail with an error instead of ending the
// process with SIGXFSZ.
class TFileSizeSignalIgnored {
 public:
  TFileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &Previous);
  }
  ~TFileSizeSignalIgnored() { sigaction(SIGXFSZ, &Previous, nullptr); }
  TFileSizeSignalIgnored(const TFileSizeSignalIgnored&) = delete;
  TFileSizeSignalIgnored& operator=(const TFileSizeSignalIgnored&) = delete;

 private:
  struct sigaction Previous {};
};

// Gives the new file the old one's owner and permissions where the process may, and a new
// file the permissions the umask leaves.
void TakeOverModeAndOwner(int fd, const TSaveTarget& target) {
  if (!target.Exists) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return;
  }
  // Where the owner cannot be kept the group may still be; set-user and set-group bits are
  // only carried over to a file of the same owner and group.
  const bool ownerKept = fchown(fd, target.Info.st_uid, target.Info.st_gid) == 0;
  const bool groupKept = ownerKept || fchown(fd, uid_t(-1), target.Info.st_gid) == 0;
  fchmod(fd, target.Info.st_mode & (ownerKept && groupKept ? 07777 : 0777));
}

enum class TReplaceResult { Done, NoRoomForTemporary, Failed };

// Writes the record to a temporary file beside the target, flushes it to the disk and renames
// it over the target, so that no crash, full disk or size limit leaves a damaged file. The
// temporary file is locked while it is written and flushed, which tells a starting program
// that it is in use.
TReplaceResult ReplaceAtomically(const TSaveTarget& target, const std::string& prefix,
                                 const uint8* bytes, std::size_t count) {
  std::string temporary = DirectoryOf(target.Path) + prefix + "XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0)
    return errno == EACCES || errno == EPERM ? TReplaceResult::NoRoomForTemporary
                                             : TReplaceResult::Failed;
  flock(fd, LOCK_EX);
  TakeOverModeAndOwner(fd, target);
  const bool written = WriteAllAt(fd, bytes, count) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (written && closed && std::rename(temporary.c_str(), target.Path.c_str()) == 0)
    return TReplaceResult::Done;
  unlink(temporary.c_str());
  return TReplaceResult::Failed;
}

// Overwrites an existing regular file where it stands, for a directory that takes no new file.
void WriteInPlace(const TSaveTarget& target, const uint8* bytes, std::size_t count) {
  const int fd = open(target.Path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAllAt(fd, bytes, count) &&
      ftruncate(fd, off_t(count)) == 0)
    fsync(fd);
  close(fd);
}

// The directory where saves put their temporary files.
std::string SaveDirectory(const char* name) {
  TSaveTarget target;
  const std::string directory =
      FindSaveTarget(name, target) ? DirectoryOf(target.Path) : std::string();
  return directory.empty() ? std::string(".") : directory;
}

class TPosixSettingsStore : public TSettingsStore {
 public:
  long long Size(const char* name) const override;
  int Read(const char* name, uint8* bytes, int capacity) const override;
  void Write(const char* name, const uint8* bytes, int count) override;
  void RemoveStaleTemporaries(const char* name) override;
};

long long TPosixSettingsStore::Size(const char* name) const {
  struct stat info;
  if (stat(name, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

int TPosixSettingsStore::Read(const char* name, uint8* bytes, int capacity) const {
  std::FILE* file = std::fopen(name, "rb");
  if (!file) return -1;
  const std::size_t count = std::fread(bytes, 1, std::size_t(capacity), file);
  std::fclose(file);
  return int(count);
}

void TPosixSettingsStore::Write(const char* name, const uint8* bytes, int count) {
  TSaveTarget target;
  if (!FindSaveTarget(name, target)) return;
  // A settings file that may not be written stays as it is.
  if (target.Exists && access(target.Path.c_str(), W_OK) != 0) return;
  const TFileSizeSignalIgnored sizeLimitIsAnError;
  if (ReplaceAtomically(target, TemporaryPrefix(name), bytes, std::size_t(count)) ==
          TReplaceResult::NoRoomForTemporary &&
      target.Exists)
    WriteInPlace(target, bytes, std::size_t(count));
}

void TPosixSettingsStore::RemoveStaleTemporaries(const char* name) {
  DIR* directory = opendir(SaveDirectory(name).c_str());
  if (!directory) return;
  const std::string prefix = TemporaryPrefix(name);
  const int directoryFd = dirfd(directory);
  while (const dirent* entry = readdir(directory)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    const int fd =
        openat(directoryFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    // A file that a running save holds locked is left to it.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlinkat(directoryFd, entry->d_name, 0);
    close(fd);
  }
  closedir(directory);
}

} // namespace

TSettingsStore& SettingsStore() {
  static TPosixSettingsStore store;
  return store;
}
