// SPDX-License-Identifier: MIT
#include "platform/qt/qt_text.h"

#include "platform/code_page.h"

#include <cstring>

namespace vx {

// Converts through the code page functions one unit at a time: a byte gives one QChar, and a
// character that takes two QChars comes back as two bytes.
QString FromAnsi(const char* text, int count) {
  if (!text) return QString();
  const int n = count < 0 ? int(std::strlen(text)) : count;
  QString result;
  result.reserve(n);
  // The cast keeps bytes above 127 from turning negative where char is signed.
  for (int i = 0; i < n; ++i)
    result.append(QChar(UnicodeOfAnsi(static_cast<unsigned char>(text[i]))));
  return result;
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(std::size_t(text.size()));
  for (QChar c : text) result.push_back(AnsiOfUnicode(c.unicode()));
  return result;
}

} // namespace vx
