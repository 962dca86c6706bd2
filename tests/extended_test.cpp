// SPDX-License-Identifier: MIT
// The software extended type against the x87 long double, bit for bit, over random operands
// and the edges of both formats: signed zeros, subnormals of the extended format and of double,
// the largest and smallest exponents, halfway cases of every rounding, infinities and NaNs.
#include "platform/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

using namespace vx;

namespace {

using std::int32_t;
using std::int64_t;
using std::uint16_t;
using std::uint64_t;

using TSoft = TSoftExtended;

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
constexpr bool NativeIsX87 = true;
#else
constexpr bool NativeIsX87 = false;
#endif

// Operands per operation; VERNALUX_EXTENDED_OPERANDS sets another count.
long OperandCount() {
  const char* count = std::getenv("VERNALUX_EXTENDED_OPERANDS");
  return count ? std::atol(count) : 10'000'000;
}

long double Native(TSoft x) {
  long double n = 0;
  const uint64_t significand = x.SignificandBits();
  const uint16_t signExponent = x.SignExponentBits();
  std::memcpy(&n, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&n) + 8, &signExponent, 2);
  return n;
}

TSoft Soft(long double n) {
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, &n, 8);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&n) + 8, 2);
  return TSoft::FromBits(signExponent, significand);
}

bool SameBits(TSoft a, TSoft b) {
  return a.SignExponentBits() == b.SignExponentBits() && a.SignificandBits() == b.SignificandBits();
}

std::string Hex(TSoft x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.SignExponentBits(), x.SignificandBits());
  return text;
}

// Random operands, most of them near an edge of one of the two formats.
class TOperands {
 public:
  explicit TOperands(uint64_t seed) : Random(seed) {}

  uint64_t Bits() { return Random(); }
  int Below(int n) { return int(Random() % uint64_t(n)); }

  // A significand whose top `width` bits are random (the integer bit among them) and the rest
  // zero, so that sums, products and conversions often come out exact or exactly halfway; now
  // and then its last eleven bits are set to a halfway pattern of the rounding to double.
  uint64_t Significand() {
    const int width = 1 + Below(64);
    uint64_t s = (Bits() | TSoft::IntegerBit) & ~(width == 64 ? 0 : ~uint64_t(0) >> width);
    if (Below(8) == 0) {
      static constexpr uint64_t Tails[] = {0x400, 0x3FF, 0x401, 0xC00, 0x7FF, 0x000};
      s = (s & ~uint64_t(0x7FF)) | Tails[Below(6)];
    }
    return s;
  }

  // A biased exponent: anywhere, or close to the ends of the extended range, or close to where
  // double overflows or becomes subnormal, or near 1.
  int Exponent() {
    switch (Below(6)) {
    case 0:
      return 1 + Below(TSoft::MaxExponent - 1);
    case 1:
      return 1 + Below(80);
    case 2:
      return TSoft::MaxExponent - 1 - Below(80);
    case 3:
      return TSoft::Bias + 1023 - 40 + Below(80);
    case 4:
      return TSoft::Bias - 1074 - 40 + Below(120);
    default:
      return TSoft::Bias - 70 + Below(140);
    }
  }

  TSoft Extended() {
    const uint16_t sign = Below(2) ? TSoft::SignBit : 0;
    switch (Below(16)) {
    case 0:
      return Special(sign);
    case 1: {
      // A subnormal (exponent field 0, no integer bit).
      return TSoft::FromBits(sign, Significand() >> (1 + Below(63)));
    }
    default:
      return TSoft::FromBits(uint16_t(sign | Exponent()), Significand());
    }
  }

  // An operand whose exponent lies within 70 of a's, so that the two overlap or just touch:
  // cancellation, carries and halfway sums.
  TSoft Near(TSoft a) {
    const int field = a.SignExponentBits() & TSoft::MaxExponent;
    const uint16_t sign = Below(2) ? TSoft::SignBit : 0;
    if (Below(4) == 0) {
      // a itself, its negation, or a with its last bits changed.
      const uint64_t low = Below(2) ? Bits() & ((uint64_t(1) << Below(64)) - 1) : 0;
      return TSoft::FromBits(uint16_t(sign | field), a.SignificandBits() ^ low);
    }
    const int exponent = field - 70 + Below(141);
    if (exponent < 1 || exponent >= TSoft::MaxExponent) return Extended();
    return TSoft::FromBits(uint16_t(sign | exponent), Significand());
  }

  // Zeros, infinities, NaNs quiet and signalling, the encodings the x87 rejects, and a
  // pseudo-denormal.
  TSoft Special(uint16_t sign) {
    const uint16_t top = sign | TSoft::MaxExponent;
    switch (Below(8)) {
    case 0:
      return TSoft::FromBits(sign, 0);
    case 1:
      return TSoft::FromBits(top, TSoft::IntegerBit);
    case 2:
      return TSoft::FromBits(top, TSoft::IntegerBit | TSoft::QuietBit | (Bits() >> 2));
    case 3:
      return TSoft::FromBits(top, TSoft::IntegerBit | (Bits() >> 2) | 1);
    case 4:
      return TSoft::FromBits(top, TSoft::IntegerBit | TSoft::QuietBit);
    case 5:
      return TSoft::FromBits(uint16_t(sign | Exponent()), Significand() >> 1); // unnormal
    case 6:
      return TSoft::FromBits(top, Bits() >> 1); // pseudo-infinity or pseudo-NaN
    default:
      return TSoft::FromBits(sign, Significand()); // pseudo-denormal
    }
  }

  // A double: any bit pattern, or one from an extended operand, or a subnormal.
  double Double() {
    switch (Below(4)) {
    case 0:
      return std::bit_cast<double>(Bits());
    case 1: {
      const uint64_t fraction = (Bits() & ((uint64_t(1) << 52) - 1)) >> Below(53);
      return std::bit_cast<double>((Bits() & (uint64_t(1) << 63)) | fraction);
    }
    default:
      return double(Native(Extended()));
    }
  }

  // An integer of a random number of significant bits, of either sign.
  int64_t Integer(int width) {
    const uint64_t magnitude = Bits() >> (64 - 1 - Below(width - 1));
    const int64_t value = Below(2) ? -int64_t(magnitude) : int64_t(magnitude);
    return Below(64) == 0 ? (width == 64 ? INT64_MIN : INT32_MIN) : value;
  }

  // An operand near the range of a signed integer of the given width.
  TSoft NearIntegers(int width) {
    if (Below(8) == 0) return Extended();
    const uint16_t sign = Below(2) ? TSoft::SignBit : 0;
    const int exponent = TSoft::Bias - 2 + Below(width + 4);
    return TSoft::FromBits(uint16_t(sign | exponent), Significand());
  }

 private:
  std::mt19937_64 Random;
};

// Results the x87 gives, which the software type must give on every platform: roundings to
// nearest even at the last bit, in the subnormal range and to double, overflow, the signs of
// zeros and the NaN of an invalid operation.
struct TKnownResult {
  const char* Name;
  TSoft (*Compute)();
  uint16_t SignExponent;
  uint64_t Significand;
};

const TKnownResult KnownResults[] = {
    {"1/3", [] { return TSoft(1) / 3; }, 0x3FFD, 0xAAAAAAAAAAAAAAABull},
    {"0.1*3", [] { return TSoft(0.1) * 3; }, 0x3FFD, 0x9999999999999C00ull},
    {"ln10*296/984", [] { return TSoft(2.302585092994046) * int64_t(296) / 984; }, 0x3FFE,
     0xB151598799502D45ull},
    {"1+2^-64, a tie to even", [] { return TSoft(1) + 0x1p-64; }, 0x3FFF, 0x8000000000000000ull},
    {"1+3*2^-64, a tie up", [] { return TSoft(1) + 0x3p-64; }, 0x3FFF, 0x8000000000000002ull},
    {"1-2^-65", [] { return TSoft(1) - 0x1p-65; }, 0x3FFF, 0x8000000000000000ull},
    {"half the least subnormal", [] { return TSoft::FromBits(0, 1) * 0.5; }, 0x0000,
     0x0000000000000000ull},
    {"1.5 times the least subnormal", [] { return TSoft::FromBits(0, 1) * 1.5; }, 0x0000,
     0x0000000000000002ull},
    {"the least normal less the least subnormal",
     [] { return TSoft::FromBits(1, TSoft::IntegerBit) - TSoft::FromBits(0, 1); }, 0x0000,
     0x7FFFFFFFFFFFFFFFull},
    {"twice the largest", [] { return TSoft::FromBits(0x7FFE, ~uint64_t(0)) * 2; }, 0x7FFF,
     0x8000000000000000ull},
    {"half the least subnormal double", [] { return TSoft(0x1p-1074) / 2; }, 0x3BCC,
     0x8000000000000000ull},
    {"inf-inf", [] { return TSoft(HUGE_VAL) - HUGE_VAL; }, 0xFFFF, 0xC000000000000000ull},
    {"-0 + -0", [] { return TSoft(-0.0) + -0.0; }, 0x8000, 0},
    {"1-1", [] { return TSoft(1) - 1; }, 0x0000, 0},
};

TEST(SoftExtended, GivesTheX87sKnownResults) {
  for (const TKnownResult& known : KnownResults)
    EXPECT_EQ(Hex(known.Compute()), Hex(TSoft::FromBits(known.SignExponent, known.Significand)))
        << known.Name;
}

TEST(SoftExtended, GivesTheX87sKnownConversions) {
  EXPECT_EQ(double(TSoft(1) + 0x1p-53), 1.0);                         // a tie to even
  EXPECT_EQ(double(TSoft(1) + 0x3p-53), 1 + 0x1p-51);                 // a tie up
  EXPECT_EQ(double(TSoft(0x1p-1074) / 2), 0.0);                       // a subnormal tie to even
  EXPECT_EQ(double(TSoft(0x1p-1074) * 0.75), 0x1p-1074);              // a subnormal rounded up
  EXPECT_EQ(double(TSoft(DBL_MAX) * (TSoft(1) + 0x1p-54)), HUGE_VAL); // overflow
  EXPECT_EQ(int32_t(TSoft(-2.75)), -2);
  EXPECT_EQ(int64_t(TSoft(0x1p63) - 8), INT64_C(9223372036854775800));
  EXPECT_EQ(int32_t(TSoft(0x1p31)), INT32_MIN); // out of range: the integer indefinite
  // Negation only flips the sign, of a zero and a NaN too.
  EXPECT_EQ(Hex(-TSoft(0.0)), "8000:0000000000000000");
  EXPECT_EQ(Hex(-(TSoft(HUGE_VAL) - HUGE_VAL)), "7fff:c000000000000000");
}

// An integer or a double beside the type is converted exactly, never through double: 2^60 + 1
// and 2^53 + 1 are not doubles.
TEST(SoftExtended, ConvertsMixedOperandsExactly) {
  const int64_t large = (int64_t(1) << 60) + 1;
  const TSoft one = 1;
  EXPECT_EQ(Hex(one * large), Hex(TSoft(large)));
  EXPECT_EQ(Hex(large * one), Hex(TSoft(large)));
  EXPECT_EQ(Hex(large / one), Hex(TSoft(large)));
  EXPECT_EQ(int64_t(TSoft(0x1p60) + 1), large);
  EXPECT_EQ(int64_t(1 + TSoft(0x1p60)), large);
  EXPECT_EQ(int64_t(TSoft(0x1p60) - -1), large);
  EXPECT_TRUE(TSoft((int64_t(1) << 53) + 1) > 0x1p53);
  EXPECT_TRUE(0x1p53 < TSoft((int64_t(1) << 53) + 1));
  EXPECT_FALSE(TSoft((int64_t(1) << 53) + 1) == 0x1p53);
  EXPECT_EQ(Hex(TSoft(0.1) * 3), Hex(TSoft(0.1) * TSoft(3)));
}

// Runs the check over OperandCount() operands and reports the first differences.
void Sweep(uint64_t seed, const std::function<std::string(TOperands&)>& check) {
  if (!NativeIsX87) GTEST_SKIP() << "long double is not the x87 format here";
  TOperands operands(seed);
  const long count = OperandCount();
  long differences = 0;
  for (long i = 0; i < count; ++i) {
    const std::string difference = check(operands);
    if (!difference.empty() && ++differences <= 5) ADD_FAILURE() << difference;
  }
  EXPECT_EQ(differences, 0) << "of " << count;
}

using TSoftOperation = TSoft (*)(TSoft, TSoft);
using TNativeOperation = long double (*)(long double, long double);

void SweepBinary(uint64_t seed, const char* name, TSoftOperation soft, TNativeOperation native) {
  Sweep(seed, [&](TOperands& operands) {
    const TSoft a = operands.Extended();
    const TSoft b = operands.Below(2) ? operands.Near(a) : operands.Extended();
    const TSoft expected = Soft(native(Native(a), Native(b)));
    const TSoft actual = soft(a, b);
    if (SameBits(actual, expected)) return std::string();
    return Hex(a) + " " + name + " " + Hex(b) + ": " + Hex(actual) + ", x87 " + Hex(expected);
  });
}

TEST(SoftExtended, AddsAsTheX87) {
  SweepBinary(
      1, "+", [](TSoft a, TSoft b) { return a + b; },
      [](long double a, long double b) { return a + b; });
}

TEST(SoftExtended, SubtractsAsTheX87) {
  SweepBinary(
      2, "-", [](TSoft a, TSoft b) { return a - b; },
      [](long double a, long double b) { return a - b; });
}

TEST(SoftExtended, MultipliesAsTheX87) {
  SweepBinary(
      3, "*", [](TSoft a, TSoft b) { return a * b; },
      [](long double a, long double b) { return a * b; });
}

TEST(SoftExtended, DividesAsTheX87) {
  SweepBinary(
      4, "/", [](TSoft a, TSoft b) { return a / b; },
      [](long double a, long double b) { return a / b; });
}

TEST(SoftExtended, ComparesAsTheX87) {
  Sweep(5, [](TOperands& operands) {
    const TSoft a = operands.Extended();
    const TSoft b = operands.Below(2) ? operands.Near(a) : operands.Extended();
    const long double na = Native(a);
    const long double nb = Native(b);
    const int expected = (na < nb) | (na <= nb) << 1 | (na > nb) << 2 | (na >= nb) << 3 |
                         (na == nb) << 4 | (na != nb) << 5;
    const int actual =
        (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 | (a != b) << 5;
    if (actual == expected) return std::string();
    return Hex(a) + " <=> " + Hex(b) + ": " + std::to_string(actual) + ", x87 " +
           std::to_string(expected);
  });
}

TEST(SoftExtended, ConvertsFromDoubleAsTheX87) {
  Sweep(6, [](TOperands& operands) {
    const double d = operands.Double();
    const TSoft expected = Soft(static_cast<long double>(d));
    const TSoft actual = d;
    if (SameBits(actual, expected)) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%016" PRIx64 ": ", std::bit_cast<uint64_t>(d));
    return text + Hex(actual) + ", x87 " + Hex(expected);
  });
}

TEST(SoftExtended, ConvertsToDoubleAsTheX87) {
  Sweep(7, [](TOperands& operands) {
    const TSoft x = operands.Extended();
    const uint64_t expected = std::bit_cast<uint64_t>(static_cast<double>(Native(x)));
    const uint64_t actual = std::bit_cast<uint64_t>(static_cast<double>(x));
    if (actual == expected) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, ": %016" PRIx64 ", x87 %016" PRIx64, actual, expected);
    return Hex(x) + text;
  });
}

TEST(SoftExtended, ConvertsFromIntegersAsTheX87) {
  Sweep(8, [](TOperands& operands) {
    const int64_t wide = operands.Integer(64);
    const int32_t narrow = int32_t(operands.Integer(32));
    const TSoft wideActual = wide;
    const TSoft narrowActual = narrow;
    const TSoft wideExpected = Soft(static_cast<long double>(wide));
    const TSoft narrowExpected = Soft(static_cast<long double>(narrow));
    if (SameBits(wideActual, wideExpected) && SameBits(narrowActual, narrowExpected))
      return std::string();
    return std::to_string(wide) + ": " + Hex(wideActual) + ", x87 " + Hex(wideExpected) + "; " +
           std::to_string(narrow) + ": " + Hex(narrowActual) + ", x87 " + Hex(narrowExpected);
  });
}

// The x87's integer store with truncation, which gives the integer indefinite (the most
// negative value) for a NaN or a value out of range, where the conversion of the language is
// undefined.
template <class TInteger> TInteger X87Truncate(long double x) {
  TInteger result = 0;
#if defined(__x86_64__) || defined(__i386__)
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  const std::uint16_t truncating = control | 0x0C00;
  asm volatile("fldcw %0" : : "m"(truncating));
  if constexpr (sizeof(TInteger) == 8)
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
  else
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
  asm volatile("fldcw %0" : : "m"(control));
#else
  (void)x;
#endif
  return result;
}

TEST(SoftExtended, TruncatesToIntegersAsTheX87) {
  Sweep(9, [](TOperands& operands) {
    const TSoft x = operands.NearIntegers(32);
    const TSoft y = operands.NearIntegers(64);
    const int32_t narrowExpected = X87Truncate<int32_t>(Native(x));
    const int64_t wideExpected = X87Truncate<int64_t>(Native(y));
    const int32_t narrowActual = static_cast<int32_t>(x);
    const int64_t wideActual = static_cast<int64_t>(y);
    if (narrowActual == narrowExpected && wideActual == wideExpected) return std::string();
    return Hex(x) + ": " + std::to_string(narrowActual) + ", x87 " +
           std::to_string(narrowExpected) + "; " + Hex(y) + ": " + std::to_string(wideActual) +
           ", x87 " + std::to_string(wideExpected);
  });
}

} // namespace
