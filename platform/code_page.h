// SPDX-License-Identifier: MIT
// Windows-1252, the code page of every text inside the system, and Unicode, which toolkits
// speak.
#pragma once

namespace vx {

// The character of a byte; U+FFFD for the bytes the code page leaves undefined.
char16_t UnicodeOfAnsi(unsigned char byte);
// The byte of a character; '?' for a character the code page has not.
char AnsiOfUnicode(char16_t character);

} // namespace vx
