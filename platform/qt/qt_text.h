// SPDX-License-Identifier: MIT
// Texts inside the system are Windows-1252 bytes; Qt speaks Unicode.
#pragma once

#include <QString>

#include <string>

namespace vx {

// Windows-1252 text (count -1: up to the terminating zero) to Qt, and back ('?' for a
// character the code page has not).
QString FromAnsi(const char* text, int count = -1);
std::string ToAnsi(const QString& text);

} // namespace vx
