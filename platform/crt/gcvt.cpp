// SPDX-License-Identifier: MIT
// Number texts in printf's "%.*g" form, from the exact decimal expansion of the double: every
// finite double is an integer times a power of two, and so a finite decimal fraction, which a
// big integer in base 10^9 holds exactly. Rounding to the significant digits looks at all of
// its digits, so it is correct and breaks ties to even, as glibc's printf does.
#include "platform/crt/crt.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t LimbBase = 1000000000;
// The longest expansion, significand · 5^1074 of the smallest powers of two, has 767 digits:
// 86 limbs of nine.
constexpr int MaxLimbs = 90;
constexpr int MaxDigits = MaxLimbs * 9;

// A natural number in base 10^9, least significant limb first.
struct TDecimal {
  std::uint32_t Limb[MaxLimbs] = {};
  int Count = 0;

  explicit TDecimal(std::uint64_t value) {
    while (value != 0) {
      Limb[Count++] = std::uint32_t(value % LimbBase);
      value /= LimbBase;
    }
  }

  // Multiplies by a factor below 2^32.
  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < Count; ++i) {
      const std::uint64_t product = std::uint64_t(Limb[i]) * factor + carry;
      Limb[i] = std::uint32_t(product % LimbBase);
      carry = product / LimbBase;
    }
    while (carry != 0) {
      Limb[Count++] = std::uint32_t(carry % LimbBase);
      carry /= LimbBase;
    }
  }

  // Multiplies by base^power, base^chunk being below 2^32.
  void MultiplyPower(std::uint32_t base, int chunk, int power) {
    std::uint32_t full = 1;
    for (int i = 0; i < chunk; ++i) full *= base;
    for (; power >= chunk; power -= chunk) Multiply(full);
    std::uint32_t rest = 1;
    for (int i = 0; i < power; ++i) rest *= base;
    if (rest != 1) Multiply(rest);
  }

  // The decimal digits, most significant first and without leading zeros, as characters into
  // `digits`; returns their count (0 for zero).
  int Digits(char* digits) const {
    int length = 0;
    for (int i = Count - 1; i >= 0; --i) {
      char group[9];
      std::uint32_t limb = Limb[i];
      for (int k = 8; k >= 0; --k) {
        group[k] = char('0' + limb % 10);
        limb /= 10;
      }
      int first = 0;
      if (i == Count - 1)
        while (first < 8 && group[first] == '0') ++first;
      for (int k = first; k < 9; ++k) digits[length++] = group[k];
    }
    return length;
  }
};

// The first `precision` significant digits of a positive finite double, given by its bits,
// rounded to nearest with ties to even, into `digits`; returns the decimal exponent of the
// first digit.
int SignificantDigits(std::uint64_t bits, int precision, char* digits) {
  const int field = int(bits >> 52) & 0x7FF;
  std::uint64_t significand = bits & ((std::uint64_t(1) << 52) - 1);
  int exponent = -1074;
  if (field != 0) {
    significand |= std::uint64_t(1) << 52;
    exponent = field - 1075;
  }

  // value = significand · 2^exponent = N / 10^shift, with N = significand · 2^exponent for a
  // whole value and significand · 5^-exponent otherwise.
  TDecimal n(significand);
  int shift = 0;
  if (exponent >= 0) {
    n.MultiplyPower(2, 31, exponent);
  } else {
    n.MultiplyPower(5, 13, -exponent);
    shift = -exponent;
  }
  char all[MaxDigits];
  const int length = n.Digits(all);
  int leading = length - 1 - shift;

  if (length <= precision) {
    std::memcpy(digits, all, length);
    std::memset(digits + length, '0', precision - length);
    return leading;
  }
  std::memcpy(digits, all, precision);
  // Round up above the half, and at the half exactly when the last kept digit is odd.
  const char next = all[precision];
  bool beyond = false;
  for (int k = precision + 1; k < length && !beyond; ++k) beyond = all[k] != '0';
  const bool up = next > '5' || (next == '5' && (beyond || (digits[precision - 1] - '0') % 2 != 0));
  if (up) {
    int k = precision - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      // 99…9 became 100…0: one more digit in front.
      digits[0] = '1';
      ++leading;
    }
  }
  return leading;
}

} // namespace

namespace crt {

char* gcvt(double value, int digits, char* buffer) {
  const int precision = digits < 0 ? 6 : digits == 0 ? 1 : digits > 17 ? 17 : digits;
  constexpr std::uint64_t SignBit = std::uint64_t(1) << 63;
  constexpr std::uint64_t Infinity = std::uint64_t(0x7FF) << 52;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t magnitude = bits & ~SignBit;
  char* out = buffer;
  if (bits & SignBit) *out++ = '-';
  if (magnitude >= Infinity) {
    std::strcpy(out, magnitude == Infinity ? "inf" : "nan");
    return buffer;
  }

  char significant[17];
  int exponent = 0;
  if (magnitude == 0)
    std::memset(significant, '0', precision);
  else
    exponent = SignificantDigits(magnitude, precision, significant);
  // Trailing zeros are dropped in either notation.
  int kept = precision;
  while (kept > 1 && significant[kept - 1] == '0') --kept;

  if (exponent < -4 || exponent >= precision) {
    *out++ = significant[0];
    if (kept > 1) {
      *out++ = '.';
      std::memcpy(out, significant + 1, kept - 1);
      out += kept - 1;
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int power = exponent < 0 ? -exponent : exponent;
    if (power >= 100) *out++ = char('0' + power / 100);
    *out++ = char('0' + power / 10 % 10);
    *out++ = char('0' + power % 10);
  } else if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int k = exponent; k < -1; ++k) *out++ = '0';
    std::memcpy(out, significant, kept);
    out += kept;
  } else {
    // The integer digits, then the fraction's if any are left.
    const int whole = exponent + 1;
    for (int k = 0; k < whole; ++k) *out++ = k < kept ? significant[k] : '0';
    if (kept > whole) {
      *out++ = '.';
      std::memcpy(out, significant + whole, kept - whole);
      out += kept - whole;
    }
  }
  *out = '\0';
  return buffer;
}

} // namespace crt
