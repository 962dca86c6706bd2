// SPDX-License-Identifier: MIT
// Preloaded into the driver (LD_PRELOAD), this library interrupts a save of the settings file
// at one of its steps, to show what a crash or a pause there leaves, and what another program
// starting meanwhile does to the save. VERNALUX_SAVE_FAULT names the step and what happens just
// before it, "step:action":
//   steps    "flock" (the temporary file is locked), "pwrite" (its content is written),
//            "rename" (it is renamed over the settings file)
//   actions  "kill" (the program ends by SIGKILL, as in a crash or a power loss), "stop" (the
//            program stops by SIGSTOP, once, and goes on when it is sent SIGCONT)
// Each rename and each fsync of the program is written to standard error as a line
// "save-step rename FROM TO" or "save-step fsync PATH", in the order they happen.
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The save's temporary files are named ".norix.cfg." and six letters or digits.
bool IsTemporary(const char* path) {
  const char* slash = strrchr(path, '/');
  return strncmp(slash ? slash + 1 : path, ".norix.cfg.", 11) == 0;
}

// The path an open file descriptor stands for, or empty.
void PathOf(int fd, char* path, size_t size) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, size - 1);
  path[n < 0 ? 0 : n] = '\0';
}

bool IsTemporaryFd(int fd) {
  char path[4096];
  PathOf(fd, path, sizeof path);
  return IsTemporary(path);
}

// Acts as VERNALUX_SAVE_FAULT says when the save reaches the step.
void Reached(const char* step) {
  static bool stopped = false;
  const char* fault = getenv("VERNALUX_SAVE_FAULT");
  const size_t length = strlen(step);
  if (!fault || strncmp(fault, step, length) != 0 || fault[length] != ':') return;
  const char* action = fault + length + 1;
  if (strcmp(action, "kill") == 0) kill(getpid(), SIGKILL);
  if (strcmp(action, "stop") == 0 && !stopped) {
    stopped = true;
    kill(getpid(), SIGSTOP);
  }
}

template <typename TFunction> TFunction* Real(const char* name) {
  return reinterpret_cast<TFunction*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int flock(int fd, int operation) {
  if (IsTemporaryFd(fd)) Reached("flock");
  return Real<int(int, int)>("flock")(fd, operation);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  if (IsTemporaryFd(fd)) Reached("pwrite");
  return Real<ssize_t(int, const void*, size_t, off_t)>("pwrite")(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
  if (IsTemporaryFd(fd)) Reached("pwrite");
  return Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64")(fd, data, size, offset);
}

int rename(const char* from, const char* to) {
  if (IsTemporary(from)) {
    Reached("rename");
    dprintf(2, "save-step rename %s %s\n", from, to);
  }
  return Real<int(const char*, const char*)>("rename")(from, to);
}

int fsync(int fd) {
  char path[4096];
  PathOf(fd, path, sizeof path);
  dprintf(2, "save-step fsync %s\n", path);
  return Real<int(int)>("fsync")(fd);
}

} // extern "C"
