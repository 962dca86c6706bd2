// SPDX-License-Identifier: MIT
#include "resources/glyph_masks.h"

#include <algorithm>

namespace {

// A run's length is stored less one in the low six bits, so 64 becomes 63 (0x3F); a longer run
// would carry into the two bits that hold its kind.
constexpr int LongestRun = 64;
enum TRunKind : uint8 { NoInk = 0x00, FullInk = 0x40, PartialInk = 0x80 };

TRunKind KindOf(uint8 coverage) {
  return coverage == 0 ? NoInk : coverage == 255 ? FullInk : PartialInk;
}

} // namespace

std::string EncodeGlyphMask(const std::vector<uint8>& mask) {
  std::string code;
  for (std::size_t at = 0; at < mask.size();) {
    const TRunKind kind = KindOf(mask[at]);
    std::size_t end = at + 1;
    while (end < mask.size() && end - at < LongestRun && KindOf(mask[end]) == kind) ++end;
    code += char(kind + (end - at - 1));
    if (kind == PartialInk) code.append(mask.begin() + long(at), mask.begin() + long(end));
    at = end;
  }
  return code;
}

std::vector<uint8> DecodeGlyphMask(const char* code, std::size_t pixels) {
  std::vector<uint8> mask(pixels, 0);
  for (std::size_t at = 0; at < pixels;) {
    const uint8 run = uint8(*code++);
    const TRunKind kind = TRunKind(run & 0xC0);
    // The length is cut to the pixels still wanted, so a long last run cannot write past the mask:
    // with 10 pixels left, the byte 0x7F fills 10 of them, not 64.
    const std::size_t n = std::min<std::size_t>((run & 0x3F) + 1, pixels - at);
    if (kind == FullInk) std::fill_n(mask.begin() + long(at), n, uint8(255));
    if (kind == PartialInk)
      for (std::size_t i = 0; i < n; ++i) mask[at + i] = uint8(*code++);
    at += n;
  }
  return mask;
}
