// SPDX-License-Identifier: MIT
// The settings store on Windows' files, on real files in a folder of its own: a save replaces
// the record whole and leaves nothing beside it, a read-only file or a directory in its place
// stays as it is, a save that cannot make its temporary file writes in place, two saves at once
// leave the first one's work alone, and the start-up clears exactly the temporary file that an
// interrupted save left.
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vx {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

const Bytes Record = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 7, 0, 0, 0, 9, 0, 0, 0};

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("vernalux-store-" + std::to_string(GetCurrentProcessId()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(Dir))
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(Dir);
  }

  std::string Name(const char* file = "norix.cfg") const { return (Dir / file).string(); }
  fs::path PathOf(const char* file) const { return Dir / file; }

  void Save(const Bytes& bytes) {
    SettingsStore().Write(Name().c_str(), bytes.data(), int(bytes.size()));
  }
  void Put(const char* file, const Bytes& bytes) const {
    std::ofstream(PathOf(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  Bytes Get(const char* file = "norix.cfg") const {
    std::ifstream in(PathOf(file), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir))
      names.insert(entry.path().filename().string());
    return names;
  }
  // The temporary file open as a running save holds it: for itself alone.
  HANDLE HoldOpen(const char* file) const {
    return CreateFileW(PathOf(file).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  fs::path Dir;
};

TEST_F(SettingsStoreTest, ASaveReplacesTheRecordWholeAndLeavesNothingBeside) {
  Save(Record);
  EXPECT_EQ(Get(), Record);
  Put("norix.cfg", Bytes(100, 0xEE)); // a longer file of another program
  Save(Record);
  EXPECT_EQ(Get(), Record) << "the record alone, 23 bytes";
  EXPECT_EQ(Entries(), std::set<std::string>{"norix.cfg"});
  EXPECT_EQ(SettingsStore().Size(Name().c_str()), 23);
}

TEST_F(SettingsStoreTest, ReadingTellsAMissingFileFromAShortOne) {
  unsigned char bytes[23] = {};
  EXPECT_EQ(SettingsStore().Size(Name().c_str()), -1);
  EXPECT_EQ(SettingsStore().Read(Name().c_str(), bytes, 23), -1);
  Put("norix.cfg", {1, 2, 3, 4, 5});
  EXPECT_EQ(SettingsStore().Size(Name().c_str()), 5);
  EXPECT_EQ(SettingsStore().Read(Name().c_str(), bytes, 23), 5);
  EXPECT_EQ(Bytes(bytes, bytes + 5), (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(SettingsStoreTest, AReadOnlyFileStaysAsItIs) {
  // Wine run by root would let the replace through: the store must refuse it itself.
  const Bytes old(23, 0x11);
  Put("norix.cfg", old);
  ASSERT_TRUE(SetFileAttributesW(PathOf("norix.cfg").c_str(), FILE_ATTRIBUTE_READONLY));
  Save(Record);
  EXPECT_EQ(Get(), old);
  EXPECT_TRUE(GetFileAttributesW(PathOf("norix.cfg").c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Entries(), std::set<std::string>{"norix.cfg"});
}

TEST_F(SettingsStoreTest, ADirectoryNamedLikeTheFileIsNoRecordAndStays) {
  fs::create_directory(PathOf("norix.cfg"));
  unsigned char bytes[23] = {};
  EXPECT_EQ(SettingsStore().Size(Name().c_str()), -1);
  EXPECT_EQ(SettingsStore().Read(Name().c_str(), bytes, 23), -1);
  Save(Record);
  EXPECT_TRUE(fs::is_directory(PathOf("norix.cfg")));
  EXPECT_TRUE(fs::is_empty(PathOf("norix.cfg")));
  EXPECT_EQ(Entries(), std::set<std::string>{"norix.cfg"});
}

TEST_F(SettingsStoreTest, WhereNoTemporaryFileCanBeMadeTheFileIsWrittenInPlace) {
  // A directory stands where the save's temporary file would go, so that it cannot be made; the
  // settings file itself may be written.
  Put("norix.cfg", Bytes(40, 0x22));
  fs::create_directory(PathOf("norix.cfg.tmp"));
  Save(Record);
  EXPECT_EQ(Get(), Record);
  EXPECT_TRUE(fs::is_directory(PathOf("norix.cfg.tmp")));
  // Without a file to write in place there is nothing to do.
  fs::remove(PathOf("norix.cfg"));
  Save(Record);
  EXPECT_FALSE(fs::exists(PathOf("norix.cfg")));
}

TEST_F(SettingsStoreTest, ASaveWhileAnotherRunsLeavesTheOtherAlone) {
  const Bytes old(23, 0x33);
  Put("norix.cfg", old);
  HANDLE other = HoldOpen("norix.cfg.tmp");
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(other, "work", 4, &written, nullptr);
  Save(Record);
  EXPECT_EQ(Get(), old) << "the running save finishes what it began";
  CloseHandle(other);
  EXPECT_EQ(Get("norix.cfg.tmp"), (Bytes{'w', 'o', 'r', 'k'}));
}

TEST_F(SettingsStoreTest, StartUpClearsOnlyTheTemporaryFileOfAnInterruptedSave) {
  Put("norix.cfg", Record);
  for (const char* other : {"norix.cfg.tmp2", "xnorix.cfg.tmp", "norix.cfg.tm", "other.cfg.tmp"})
    Put(other, {1});
  Put("norix.cfg.tmp", {1, 2});
  SettingsStore().RemoveStaleTemporaries(Name().c_str());
  EXPECT_EQ(Entries(), (std::set<std::string>{"norix.cfg", "norix.cfg.tm", "norix.cfg.tmp2",
                                              "other.cfg.tmp", "xnorix.cfg.tmp"}));
  EXPECT_EQ(Get(), Record);
  // One that a running save holds open is left to it.
  HANDLE running = HoldOpen("norix.cfg.tmp");
  ASSERT_NE(running, INVALID_HANDLE_VALUE);
  SettingsStore().RemoveStaleTemporaries(Name().c_str());
  CloseHandle(running);
  EXPECT_TRUE(fs::exists(PathOf("norix.cfg.tmp")));
}

} // namespace
} // namespace vx
