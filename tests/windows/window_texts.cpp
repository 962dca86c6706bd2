// SPDX-License-Identifier: MIT
// What the Windows build shows, read through the window system as any other program may read
// it (run under Wine beside it): one line per visible top-level window (a dialog or message box,
// or another window), one per control of a dialog, the texts of the values panel that the main
// window shows, label and reading, and the clipboard's text. Text is written as UTF-8.
//
//   window<TAB>TITLE<TAB>RECT<TAB>CLIENT RECT
//   dialog<TAB>TITLE<TAB>RECT<TAB>CLIENT RECT
//   control<TAB>DIALOG TITLE<TAB>ID<TAB>TEXT<TAB>RECT<TAB>CHECKED ENABLED
//   panel<TAB>RECT
//   LABEL<TAB>READING
//   Clipboard<TAB>LINE
//   foreground<TAB>TITLE<TAB>menu       the active window; "menu" while its menu takes the keys
//
// A RECT is LEFT TOP RIGHT BOTTOM in screen coordinates, in device pixels; a title's or a
// control's line breaks are written \r and \n. The panel's lines
// follow the main window's (the window titled " Vernalux"), for the child dialog that lies in
// its client area; the clipboard's lines are those of its text, each ended by CR LF there.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(std::size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                      nullptr);
  return out;
}

// A text on one line: its carriage returns and line feeds written as \r and \n.
std::string OneLine(const std::wstring& text) {
  std::string line;
  for (char c : Utf8(text)) {
    if (c == '\r')
      line += "\\r";
    else if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  return line;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, nullptr);
  return text;
}

void PrintRect(const RECT& r) {
  std::printf("%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
}

RECT ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// The values panel: a reading is a text field with a sunken edge, its label the control just
// before it.
void PrintPanel(HWND panel) {
  RECT r{};
  GetWindowRect(panel, &r);
  std::printf("panel\t");
  PrintRect(r);
  std::printf("\n");
  const std::vector<HWND> controls = Children(panel);
  for (std::size_t i = 1; i < controls.size(); ++i) {
    if (!(GetWindowLongW(controls[i], GWL_EXSTYLE) & WS_EX_STATICEDGE)) continue;
    std::printf("%s\t%s\n", Utf8(TextOf(controls[i - 1])).c_str(),
                Utf8(TextOf(controls[i])).c_str());
  }
}

// A dialog's controls: id, text, place, and whether a button is checked and a control enabled.
void PrintControls(HWND dialog, const std::wstring& title) {
  for (HWND control : Children(dialog)) {
    RECT r{};
    GetWindowRect(control, &r);
    std::printf("control\t%s\t%d\t%s\t", OneLine(title).c_str(), GetDlgCtrlID(control),
                OneLine(TextOf(control)).c_str());
    PrintRect(r);
    std::printf("\t%d %d\n", SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED,
                IsWindowEnabled(control) != 0);
  }
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  const std::wstring title = TextOf(window);
  if (title.empty()) return TRUE;
  RECT r{};
  GetWindowRect(window, &r);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  const bool dialog = std::wstring(className) == L"#32770";
  std::printf("%s\t%s\t", dialog ? "dialog" : "window", OneLine(title).c_str());
  PrintRect(r);
  std::printf("\t");
  PrintRect(ClientOnScreen(window));
  std::printf("\n");
  if (dialog) PrintControls(window, title);
  if (dialog || title != L" Vernalux") return TRUE;
  // The panel that shows: a panel that is not wanted lies below the shortened window.
  const RECT client = ClientOnScreen(window);
  for (HWND child : Children(window)) {
    RECT r{}, shown{};
    GetWindowRect(child, &r);
    if (IsWindowVisible(child) && GetWindow(child, GW_CHILD) && IntersectRect(&shown, &r, &client))
      PrintPanel(child);
  }
  return TRUE;
}

void PrintClipboard() {
  if (!OpenClipboard(nullptr)) return;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    std::wstring text(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find(L"\r\n", at);
      if (end == std::wstring::npos) end = text.size();
      std::printf("Clipboard\t%s\n", Utf8(text.substr(at, end - at)).c_str());
      at = end + 2;
    }
  }
  CloseClipboard();
}

void PrintForeground() {
  ::HWND window = GetForegroundWindow();
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  std::printf("foreground\t%s\t%s\n", OneLine(TextOf(window)).c_str(),
              thread.flags & GUI_INMENUMODE ? "menu" : "");
}

} // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY); // lines end in a line feed alone
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  EnumWindows(PrintWindow, 0);
  PrintClipboard();
  PrintForeground();
  return std::fflush(stdout) == 0 ? 0 : 1;
}
