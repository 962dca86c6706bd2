// SPDX-License-Identifier: MIT
// Help on Win32. The help book is HTML, installed beside the program as help\NORIX_E.html with
// its pictures in help\pictures\, and opens in the user's browser at its beginning, the
// contents: Windows would hand a file named .HLP to a help viewer it no longer has. A book that
// cannot be found is reported in a message box, as a help viewer reports it.
#include "platform/win32/native_window.h"

#include <shellapi.h>

namespace vx {

namespace {

// The folder of the program's file, with a trailing backslash.
std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// The installed copy of the named book: the name's extension becomes ".html", and a bare name
// is looked for in the program's help folder.
std::wstring InstalledBook(const std::string& fileName) {
  std::wstring name = WideOf(fileName);
  const std::size_t slash = name.find_last_of(L"\\/");
  const std::size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) name.erase(dot);
  name += L".html";
  return slash == std::wstring::npos ? ProgramFolder() + L"help\\" + name : name;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

bool OpenHelpViewer(TWindow* owner, const std::string& fileName) {
  ::HWND window = owner ? GetAncestor(NativeOf(owner), GA_ROOT) : nullptr;
  const std::wstring book = InstalledBook(fileName);
  if (!IsFile(book)) {
    const std::wstring text = L"The help book " + WideOf(fileName) +
                              L" cannot be found. It was looked for here:\r\n" + book;
    MessageBoxW(window, text.c_str(), L"Help", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteW(window, L"open", book.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return opened > 32;
}

void CloseHelpViewer() {
  // The browser is the user's: it stays as the user leaves it.
}

} // namespace vx
