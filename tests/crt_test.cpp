// SPDX-License-Identifier: MIT
// The C runtime functions that the readings and the drawing call, which the platform builds
// itself: gcvt writes glibc's texts, correctly rounded from the exact binary value, and the
// mathematical functions give musl's results to the last bit, whatever the C library.
#include "platform/crt/crt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Gcvt(double value, int digits) {
  char text[32];
  return crt::gcvt(value, digits, text);
}

std::string Hex(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

struct TTextCase {
  double value;
  int digits;
  const char* text;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

const TTextCase TextCases[] = {
    // Halfway cases that the double holds exactly go to the even digit (msvcrt rounds them
    // away from zero: 0.13, 0.4, 3, -1.3, 15.63).
    {0.125, 2, "0.12"},
    {0.375, 2, "0.38"},
    {2.5, 1, "2"},
    {3.5, 1, "4"},
    {-1.25, 2, "-1.2"},
    {15.625, 4, "15.62"},
    // Decimals that look halfway are not: the double lies above or below.
    {2.5e-5, 1, "3e-05"},
    {2.675, 3, "2.67"},
    {0.15, 1, "0.1"},
    {123456.785, 8, "123456.79"},
    // The exponent form, below 0.0001 or with more integer digits than significant ones, with
    // two exponent digits at least (msvcrt writes three: 1.4791e+008).
    {1.4791e8, 5, "1.4791e+08"},
    {123456789, 8, "1.2345679e+08"},
    {12345678, 8, "12345678"},
    {0.0001, 8, "0.0001"},
    {0.00001, 8, "1e-05"},
    {2.5e-5, 2, "2.5e-05"},
    {0.000123456785, 8, "0.00012345679"},
    {1e300, 8, "1e+300"},
    // The form follows the exponent after rounding.
    {99999999.5, 8, "1e+08"},
    {9.99999999e-5, 8, "0.0001"},
    {9.5, 1, "1e+01"},
    {0.999, 2, "1"},
    // The readings' texts: trailing zeros and a trailing point dropped.
    {2, 8, "2"},
    {0.66, 8, "0.66"},
    {27.54, 8, "27.54"},
    {100, 8, "100"},
    {1006.01, 8, "1006.01"},
    {45, 2, "45"},
    {5, 2, "5"},
    // Signs, limits and the digit counts outside 1 to 17.
    {0.0, 8, "0"},
    {-0.0, 8, "-0"},
    {-0.57, 8, "-0.57"},
    {5e-324, 8, "4.9406565e-324"},
    {1.7976931348623157e308, 17, "1.7976931348623157e+308"},
    {0.1, 17, "0.10000000000000001"},
    {1.0 / 3, 18, "0.33333333333333331"},
    {0.5, 0, "0.5"},
    {3.14159265, -1, "3.14159"},
    {Infinity, 8, "inf"},
    {-Infinity, 8, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), 8, "nan"},
};

TEST(GcvtTest, WritesTheShortestPrintfGForm) {
  for (const TTextCase& c : TextCases)
    EXPECT_EQ(Gcvt(c.value, c.digits), c.text) << Hex(c.value) << " with " << c.digits;
}

// The C library's gcvt where it is glibc's or musl's (the page's), which round correctly too.
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
TEST(GcvtTest, WritesWhatTheCLibraryWritesForRandomValues) {
  std::mt19937_64 random(19);
  int failures = 0;
  auto compare = [&](double value, int digits) {
    // (musl's gcvt writes more than 17 digits when asked to; glibc's and ours stop there.)
    char expected[64];
    gcvt(value, digits < 17 ? digits : 17, expected);
    const std::string text = Gcvt(value, digits);
    if (text != expected && ++failures <= 10)
      ADD_FAILURE() << Hex(value) << " with " << digits << ": " << text << ", not " << expected;
  };
  for (int i = 0; i < 40000; ++i) {
    const int digits = int(random() % 23) - 3;
    // Any double, NaNs, infinities and subnormals among them.
    const double any = std::bit_cast<double>(std::uint64_t(random()));
    // Small integers over powers of two: many exact halfway cases.
    const double binary = std::ldexp(double(random() % 100000), -int(random() % 40));
    // Decimal fractions of up to eight digits, near halfway cases.
    const double decimal =
        double(random() % 100000000) / std::pow(10.0, double(random() % 12)) - 1000;
    for (double value : {any, binary, decimal}) {
      compare(value, digits);
      compare(value, 8);
      compare(value, 2);
    }
  }
  EXPECT_EQ(failures, 0);
}
#endif

struct TMathCase {
  const char* name;
  double (*function)(double);
  double argument;
  double result;
};

// Arguments that the readings and the drawing pass (the start of each line says where from),
// most of them where glibc's result differs from musl's in the last place, and a few where
// the functions take their other paths.
const TMathCase MathCases[] = {
    // ln 10 of the decade scales, and exp of ln 10 · 874 / 984.
    {"log", crt::log, 10, 0x1.26bb1bbb55516p+1},
    {"exp", crt::exp, 0x1.05c888806865fp+1, 0x1.eec19e99884bep+2},
    {"exp", crt::exp, 710, Infinity},
    {"exp", crt::exp, -746, 0},
    // L of 1.02 and 1.1; the logarithm of 0 has no value.
    {"log10", crt::log10, 1.02, 0x1.19cf783a8cb1dp-7},
    {"log10", crt::log10, 1.1, 0x1.5316c0a18add7p-5},
    {"log10", crt::log10, 1000, 3},
    {"log10", crt::log10, 0, -Infinity},
    // S of 4.12 and T of 1.18: the arguments 0.1 · 4.12 and 0.1 · 1.18.
    {"asin", crt::asin, 0x1.a5e353f7ced92p-2, 0x1.b2d6e7aea6e82p-2},
    {"asin", crt::asin, 1, 0x1.921fb54442d18p+0},
    {"atan", crt::atan, 0x1.e353f7ced9168p-4, 0x1.e11a6ff065aecp-4},
    {"atan", crt::atan, 1e300, 0x1.921fb54442d18p+0},
    // Angles of 4.05° and 2.94° in radians as the drawing turns them; 10^22, far beyond a turn.
    {"sin", crt::sin, 0x1.21877845a0bfdp-4, 0x1.2149c32ca16f9p-4},
    {"tan", crt::tan, 0x1.a45a7d503aeccp-5, 0x1.a4b908ef67bbdp-5},
    {"tan", crt::tan, 1e22, -0x1.a0f79c1b6b258p+0},
};

TEST(MathTest, GivesMuslsResultsToTheLastBit) {
  for (const TMathCase& c : MathCases)
    EXPECT_EQ(Hex(c.function(c.argument)), Hex(c.result))
        << c.name << "(" << Hex(c.argument) << ")";
}

TEST(MathTest, ArgumentsOutsideTheDomainGiveNaN) {
  EXPECT_TRUE(std::isnan(crt::log10(-1)));
  EXPECT_TRUE(std::isnan(crt::asin(1.5)));
  EXPECT_TRUE(std::isnan(crt::sin(Infinity)));
}

} // namespace
