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

namespace vx {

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

// Whether the open file is still the one under the path: a starting program that cleared the
// directory may have removed it.
bool StillInPlace(int fd, const char* path) {
  struct stat opened, named;
  return fstat(fd, &opened) == 0 && opened.st_nlink > 0 && lstat(path, &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The attempts at a locked temporary file that a starting program's clearing took away in the
// moment between its creation and its lock.
constexpr int TemporaryAttempts = 3;

// Creates a temporary file beside the target, owner-only, and locks it: the lock tells a
// starting program that the file is in use. A file taken away before its lock is given up for
// a new one; where the file system keeps no locks, the save goes on without one. The
// descriptor, or -1 with errno set.
int CreateLockedTemporary(std::string& temporary, const std::string& pattern) {
  for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
    temporary = pattern;
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    flock(fd, LOCK_EX);
    if (StillInPlace(fd, temporary.c_str())) return fd;
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// Flushes a directory's entries to the disk, so that a renamed file keeps its new name after a
// power loss.
void FlushDirectory(const std::string& directory) {
  const int fd =
      open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

enum class TReplaceResult { Done, NoRoomForTemporary, RenameRefused, Failed };

// Writes the record to a temporary file beside the target, flushes it to the disk and renames
// it over the target, so that no crash, full disk or size limit leaves a damaged file. The
// temporary file stays locked, and readable and writable by its owner alone, from its creation
// until it is renamed; only then does it get the target's mode and owner. A rename that fails
// leaves the target as it was: the temporary file is removed while it is still locked, and a
// rename refused for lack of permission (another user's file in a directory where only a file's
// owner may replace it) is told apart, so the record may be written in place instead.
TReplaceResult ReplaceAtomically(const TSaveTarget& target, const std::string& prefix,
                                 const uint8* bytes, std::size_t count) {
  const std::string directory = DirectoryOf(target.Path);
  std::string temporary;
  const int fd = CreateLockedTemporary(temporary, directory + prefix + "XXXXXX");
  if (fd < 0)
    return errno == EACCES || errno == EPERM ? TReplaceResult::NoRoomForTemporary
                                             : TReplaceResult::Failed;
  TReplaceResult result = TReplaceResult::Failed;
  if (WriteAllAt(fd, bytes, count)) {
    TakeOverModeAndOwner(fd, target);
    if (fsync(fd) == 0) {
      if (std::rename(temporary.c_str(), target.Path.c_str()) == 0)
        result = TReplaceResult::Done;
      else if (errno == EPERM || errno == EACCES)
        result = TReplaceResult::RenameRefused;
    }
  }
  if (result == TReplaceResult::Done)
    FlushDirectory(directory);
  else
    unlink(temporary.c_str());
  close(fd);
  return result;
}

// Overwrites an existing regular file where it stands, for a directory that takes no new file
// or a file that may be written but not replaced.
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
  const TReplaceResult result =
      ReplaceAtomically(target, TemporaryPrefix(name), bytes, std::size_t(count));
  if ((result == TReplaceResult::NoRoomForTemporary || result == TReplaceResult::RenameRefused) &&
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
    // A temporary file has the settings file's mode once it is complete, which may let its
    // owner write it but not read it; either opening serves for the lock.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = openat(directoryFd, entry->d_name, O_RDONLY | flags);
    if (fd < 0 && errno == EACCES) fd = openat(directoryFd, entry->d_name, O_WRONLY | flags);
    if (fd < 0) continue;
    // A file that a running save holds locked is left to it, and so is one put in its place
    // since it was opened.
    struct stat opened, named;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(directoryFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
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

} // namespace vx
