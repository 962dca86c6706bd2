// SPDX-License-Identifier: MIT
#include "platform/web/web_page.h"

#include "platform/code_page.h"

#include <emscripten.h>

#include <map>

namespace vx {

namespace {

std::map<int, TPageObject*>& Objects() {
  static std::map<int, TPageObject*> objects;
  return objects;
}

int NextHandle = 1;
bool Ended = false;
int EndStatus = 0;

// Waits for the next message of the page and copies it: kind, handle and up to four numbers.
// clang-format off
EM_ASYNC_JS(void, vx_next_message, (int* out), {
  const message = await Module.page.nextMessage();
  for (let i = 0; i < 6; ++i) HEAP32[(out >> 2) + i] = message[i] | 0;
});
// clang-format on

} // namespace

TPageObject::TPageObject() : Id(NextHandle++) {
  Objects()[Id] = this;
}

TPageObject::~TPageObject() {
  Objects().erase(Id);
}

void ProcessPageMessage() {
  int raw[6] = {};
  vx_next_message(raw);
  TPageMessage message;
  message.Kind = TPageMessageKind(raw[0]);
  message.Handle = raw[1];
  for (int i = 0; i < 4; ++i) message.Args[i] = raw[2 + i];
  // An object destroyed since the message was queued gets nothing.
  auto found = Objects().find(message.Handle);
  if (found != Objects().end()) found->second->Receive(message);
}

bool MessageLoopEnded() {
  return Ended;
}

int RunMessageLoop() {
  while (!Ended) {
    // Before waiting for the page's next message, the application's idle action runs for as
    // long as it asks to.
    long idleCount = 0;
    while (RunIdleAction(idleCount++)) {
    }
    ProcessPageMessage();
  }
  Ended = false;
  return EndStatus;
}

void EndMessageLoop(int status) {
  Ended = true;
  EndStatus = status;
}

std::string PageText(const std::string& ansi) {
  std::string utf8;
  for (unsigned char byte : ansi) {
    const char16_t c = UnicodeOfAnsi(byte);
    if (c < 0x80) {
      utf8 += char(c);
    } else if (c < 0x800) {
      utf8 += char(0xC0 | (c >> 6));
      utf8 += char(0x80 | (c & 0x3F));
    } else {
      utf8 += char(0xE0 | (c >> 12));
      utf8 += char(0x80 | ((c >> 6) & 0x3F));
      utf8 += char(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::string AnsiOfPageText(const std::string& utf8) {
  std::string ansi;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = utf8[i];
    char32_t c = b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra) c = b & (0x3F >> extra);
    ++i;
    for (; extra > 0 && i < utf8.size(); --extra, ++i) c = (c << 6) | (utf8[i] & 0x3F);
    ansi += c > 0xFFFF ? '?' : AnsiOfUnicode(char16_t(c));
  }
  return ansi;
}

namespace {

TPoint& ScreenSize() {
  static TPoint size{EM_ASM_INT({ return window.innerWidth; }),
                     EM_ASM_INT({ return window.innerHeight; })};
  return size;
}

} // namespace

TPoint PageScreenSize() {
  return ScreenSize();
}

void SetPageScreenSize(TPoint size) {
  ScreenSize() = size;
}

} // namespace vx
