// SPDX-License-Identifier: MIT
// What Windows reads from vernalux.exe itself: the manifest (per-monitor DPI aware, the common
// controls of version 6) as packaging/windows/vernalux.manifest has it, the program's icon at
// the sizes Windows shows, and its version. Wine takes a window's DPI as it is, with or without
// the manifest, so the manifest is looked at here rather than through the program's behaviour.
// The paths are the build machine's, through Wine's drive Z:.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// A module of the program's file, for its resources alone.
class TProgramFile {
 public:
  TProgramFile()
      : Module(LoadLibraryExW(L"Z:" VERNALUX_PROGRAM, nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~TProgramFile() {
    if (Module) FreeLibrary(Module);
  }
  TProgramFile(const TProgramFile&) = delete;
  TProgramFile& operator=(const TProgramFile&) = delete;

  // The bytes of a resource, or empty when there is none.
  std::string Resource(LPCWSTR type, int id) const {
    HRSRC found = FindResourceW(Module, MAKEINTRESOURCEW(id), type);
    if (!found) return std::string();
    const void* data = LockResource(LoadResource(Module, found));
    return std::string(static_cast<const char*>(data), SizeofResource(Module, found));
  }

  HMODULE Module;
};

TEST(ProgramResourcesTest, TheProgramCarriesItsManifest) {
  TProgramFile program;
  ASSERT_NE(program.Module, nullptr);
  std::ifstream source(VERNALUX_MANIFEST, std::ios::binary);
  const std::string manifest((std::istreambuf_iterator<char>(source)),
                             std::istreambuf_iterator<char>());
  ASSERT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  EXPECT_EQ(program.Resource(RT_MANIFEST, 1), manifest)
      << "the manifest Windows reads when the process starts";
}

TEST(ProgramResourcesTest, TheProgramCarriesItsIconAndVersion) {
  TProgramFile program;
  ASSERT_NE(program.Module, nullptr);
  // The icon group: a header of three words, then one entry of 14 bytes a size.
  const std::string group = program.Resource(RT_GROUP_ICON, 1);
  ASSERT_GE(group.size(), 6u);
  const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                               << 8;
  EXPECT_EQ(count, 8) << "16, 20, 24, 32, 40, 48, 64 and 256 pixels";
  EXPECT_EQ(group.size(), 6u + 14u * unsigned(count));
  HICON icon =
      static_cast<HICON>(LoadImageW(program.Module, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
  EXPECT_NE(icon, nullptr);
  if (icon) DestroyIcon(icon);
  const std::string version = program.Resource(RT_VERSION, 1);
  const std::wstring product = L"Vernalux";
  EXPECT_NE(std::wstring(reinterpret_cast<const wchar_t*>(version.data()), version.size() / 2)
                .find(product),
            std::wstring::npos);
}

} // namespace
