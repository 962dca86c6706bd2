// SPDX-License-Identifier: MIT
#include "platform/code_page.h"

namespace vx {

namespace {

// Unicode of the bytes 80 to 9F; 0 where the code page leaves the byte undefined.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

char16_t UnicodeOfAnsi(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    char16_t u = High[byte - 0x80];
    return u ? u : char16_t(0xFFFD);
  }
  return char16_t(byte); // ASCII and Latin-1 coincide with the code page elsewhere
}

char AnsiOfUnicode(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u < 0x100)) return char(u);
  char byte = '?';
  for (int i = 0; i < 32; ++i)
    if (High[i] == u) byte = char(0x80 + i);
  return byte;
}

} // namespace vx
