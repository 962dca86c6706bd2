// SPDX-License-Identifier: MIT
// The glyph table's code of a mask gives back every pixel, whatever its runs: empty, whole and
// partial runs, each shorter and longer than one code byte holds, and a mask cut short.
#include "resources/glyph_masks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8> Pixels(std::size_t n, uint8 value) {
  return std::vector<uint8>(n, value);
}

std::vector<uint8> Joined(std::initializer_list<std::vector<uint8>> parts) {
  std::vector<uint8> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct TMaskCase {
  const char* Name;
  std::vector<uint8> Mask;
  std::size_t CodeBytes; // the code's length
};

TEST(GlyphMasks, EveryMaskComesBackPixelForPixel) {
  std::vector<uint8> ramp;
  for (int v = 1; v < 255; ++v) ramp.push_back(uint8(v));
  const TMaskCase cases[] = {
      {"nothing", {}, 0},
      {"one empty pixel", {0}, 1},
      {"a run of 64 empty pixels", Pixels(64, 0), 1},
      {"65 empty pixels", Pixels(65, 0), 2},
      {"130 whole pixels", Pixels(130, 255), 3},
      {"every partial coverage", ramp, 254 + 4},
      {"runs of each kind in turn",
       Joined({Pixels(3, 0), Pixels(2, 255), {7, 128, 254}, Pixels(70, 0), {1}, Pixels(64, 255)}),
       1 + 1 + 4 + 2 + 2 + 1},
  };
  for (const TMaskCase& c : cases) {
    const std::string code = EncodeGlyphMask(c.Mask);
    EXPECT_EQ(code.size(), c.CodeBytes) << c.Name;
    EXPECT_EQ(DecodeGlyphMask(code.data(), c.Mask.size()), c.Mask) << c.Name;
  }
}

TEST(GlyphMasks, ACodeShorterThanTheCellLeavesTheRestEmpty) {
  const std::string code = EncodeGlyphMask(Pixels(5, 255)) + std::string(1, '\0');
  EXPECT_EQ(DecodeGlyphMask(code.data(), 4), Pixels(4, 255));
  EXPECT_EQ(DecodeGlyphMask(code.data(), 6), Joined({Pixels(5, 255), {0}}));
}

} // namespace
