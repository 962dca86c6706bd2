// SPDX-License-Identifier: MIT
// The store that keeps the program's settings between runs: a record of a few bytes under a
// name. The desktop store keeps it in a file (the name is its path), saved so that a crash, a
// full disk or a size limit never leaves a damaged record; a browser build puts a store of
// its own, such as one in localStorage, in its place.
#pragma once

#include "platform/types.h"

namespace vx {

class TSettingsStore {
 public:
  virtual ~TSettingsStore() = default;

  // The size in bytes of the record stored under the name, or -1 when there is none (for a
  // file: nothing there, or not a regular file).
  virtual long long Size(const char* name) const = 0;
  // Reads up to `capacity` bytes of the record into `bytes`: the count read, or -1 when the
  // record cannot be opened.
  virtual int Read(const char* name, uint8* bytes, int capacity) const = 0;
  // Replaces the record with `count` bytes. Failures are silent and keep the old record.
  virtual void Write(const char* name, const uint8* bytes, int count) = 0;
  // Clears away what interrupted writes of the record left behind, leaving alone what a
  // running write still holds.
  virtual void RemoveStaleTemporaries(const char* name) = 0;
};

// The store of this build.
TSettingsStore& SettingsStore();

} // namespace vx
