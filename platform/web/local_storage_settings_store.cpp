// SPDX-License-Identifier: MIT
// The settings store of the page: each record in localStorage under its name, base64-encoded.
// A value that is not base64 reads as no record; when the browser refuses to store it (storage
// full or not allowed) the page says once that the settings cannot be kept.
#include "platform/settings_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace vx {

namespace {

// The record's bytes, or -1 when there is none: written into `out` up to `capacity`.
// clang-format off
EM_JS(int, vx_storage_read, (const char* name, unsigned char* out, int capacity), {
  let text;
  try {
    text = window.localStorage.getItem(UTF8ToString(name));
  } catch (e) {
    return -1;
  }
  if (text === null) return -1;
  let bytes;
  try {
    bytes = atob(text);
  } catch (e) {
    return -1;
  }
  for (let i = 0; i < bytes.length && i < capacity; ++i) HEAPU8[out + i] = bytes.charCodeAt(i);
  return bytes.length;
});
// clang-format on

// clang-format off
EM_JS(void, vx_storage_write, (const char* name, const unsigned char* bytes, int count), {
  let text = "";
  for (let i = 0; i < count; ++i) text += String.fromCharCode(HEAPU8[bytes + i]);
  try {
    window.localStorage.setItem(UTF8ToString(name), btoa(text));
  } catch (e) {
    Module.page.storageRefused();
  }
});
// clang-format on

class TLocalStorageStore : public TSettingsStore {
 public:
  long long Size(const char* name) const override { return vx_storage_read(name, nullptr, 0); }
  int Read(const char* name, uint8* bytes, int capacity) const override {
    const int size = vx_storage_read(name, bytes, capacity);
    return size < 0 ? -1 : (size < capacity ? size : capacity);
  }
  void Write(const char* name, const uint8* bytes, int count) override {
    vx_storage_write(name, bytes, count);
  }
  void RemoveStaleTemporaries(const char*) override {}
};

} // namespace

TSettingsStore& SettingsStore() {
  static TLocalStorageStore store;
  return store;
}

} // namespace vx
