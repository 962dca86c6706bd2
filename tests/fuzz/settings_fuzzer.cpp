// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the settings record's decoder and, as a stored settings file, to the
// main window's start-up; stops on any input that breaks what they promise.
#include "app/options.h"
#include "app/wndw.h"
#include "platform/qt/startup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace vx;

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr uint8 Defaults[OptionCount] = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};

TWndw* Window = nullptr;

void Require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The decoder fills as many bytes of the record as it is given, at most 23, and keeps the rest.
void CheckDecoder(const uint8_t* data, size_t size) {
  TConfigRecord record;
  std::memset(&record, 0xA5, sizeof record);
  uint8 before[ConfigRecordSize];
  EncodeConfigRecord(record, before);
  const int count = int(std::min<size_t>(size, 128));
  DecodeConfigRecord(data, count, record);
  uint8 after[ConfigRecordSize];
  EncodeConfigRecord(record, after);
  const int filled = std::min(count, ConfigRecordSize);
  Require(std::memcmp(after, data, size_t(filled)) == 0, "decoded bytes differ from the input");
  Require(std::memcmp(after + filled, before + filled, size_t(ConfigRecordSize - filled)) == 0,
          "bytes past the input changed");
}

bool OneOn(const uint8* flags, int first, int count) {
  return std::count(flags + first, flags + first + count, uint8(1)) == 1;
}

// A stored file is applied whole or not at all; what is applied is sound and on the screen.
void CheckStartUp(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen("norix.cfg", "wb");
  Require(file != nullptr, "the settings file can be written");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  Window->SetDefaultSettings();
  Window->ApplyStoredSettings();

  for (uint8 flag : Options) Require(flag <= 1, "a flag is 0 or 1");
  Require(OneOn(Options, 0, 4) && OneOn(Options, 4, 4) && OneOn(Options, 8, 3),
          "one flag on in each radio group");
  Require(Window->WindowLeft == 0, "the window's left edge is the screen's");
  Require(Window->WindowTop >= 0 &&
              Window->WindowTop <= std::max(ScreenHeight - Window->WindowHeight(), 0),
          "the window lies on the screen");

  TConfigRecord stored{};
  DecodeConfigRecord(data, int(std::min<size_t>(size, ConfigRecordSize)), stored);
  const bool applied = size == size_t(ConfigRecordSize) && IsApplicableRecord(stored, int(size));
  const uint8* expected = applied ? stored.Options : Defaults;
  Require(std::memcmp(Options, expected, OptionCount) == 0,
          applied ? "a sound record's options are applied" : "any other file keeps the defaults");
  Require(Window->ValuesShown == (applied ? stored.ValuesShown == 1 : true) &&
              Window->TrigShown == (applied ? stored.TrigShown == 1 : true),
          "the view flags come from the record or the defaults");
  if (applied && stored.WindowTop <= uint32(ScreenHeight - Window->WindowHeight()))
    Require(Window->WindowTop == int32(stored.WindowTop), "a top edge on the screen is kept");
}

// The settings file goes to the current directory; each input is tried in a scratch one, and
// the fuzzer's own directory is current again between inputs.
int ScratchDirectory = -1;
int FuzzerDirectory = -1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  TPlatformOptions options;
  options.PlatformName = "offscreen";
  options.ScreenWidth = ScreenWidth;
  options.ScreenHeight = ScreenHeight;
  StartPlatform(*argc, *argv, options);
  static char scratch[] = "/tmp/vernalux-fuzz-XXXXXX";
  if (!mkdtemp(scratch)) std::abort();
  ScratchDirectory = open(scratch, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  FuzzerDirectory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ScratchDirectory < 0 || FuzzerDirectory < 0) std::abort();
  Window = new TWndw(nullptr, " Vernalux");
  std::atexit([] {
    unlinkat(ScratchDirectory, "norix.cfg", 0);
    rmdir(scratch);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckDecoder(data, size);
  if (fchdir(ScratchDirectory) != 0) std::abort();
  CheckStartUp(data, size);
  if (fchdir(FuzzerDirectory) != 0) std::abort();
  return 0;
}
