// SPDX-License-Identifier: MIT
// The extended precision the readings compute in: the x87 80-bit format, a 64-bit significand
// with an explicit integer bit and a 15-bit exponent, every result rounded to nearest, ties to
// even. TExtended is long double where long double is that format, and TSoftExtended elsewhere,
// which computes the same bits in software.
//
// TSoftExtended behaves like the x87 long double in the ways the readings use: exact conversion
// from double and from integers, + - * / rounded once, comparisons, conversion to double rounded
// to nearest even and to a signed integer by truncation toward zero. Special values follow the
// x87 as well: infinities, signed zeros, subnormals of both formats, the default NaN of an
// invalid operation and the propagation of NaN operands. It is a literal type, so that tables
// of constants stay constexpr.
#pragma once

#include <bit>
#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>

namespace vx {

// The operands that convert to the extended format exactly.
template <class T>
concept ExtendedOperand = std::integral<T> || std::same_as<T, double>;

class TSoftExtended {
 public:
  constexpr TSoftExtended() = default; // +0

  // Exact: every double and every 64-bit integer is a value of the format.
  constexpr TSoftExtended(double value);
  template <std::integral T>
  constexpr TSoftExtended(T value) : TSoftExtended(FromInteger(value < 0, Magnitude(value))) {}
  // A native long double is another format; mixing the two would round silently.
  TSoftExtended(long double) = delete;

  // Rounded to nearest even, the way a value is stored into a double.
  constexpr operator double() const;
  // Truncated toward zero. A NaN or a value outside the type's range gives the most negative
  // value of the type, as the x87 integer store does.
  template <std::signed_integral T>
  requires(sizeof(T) == 4 || sizeof(T) == 8) constexpr operator T() const {
    return T(Truncate(sizeof(T) * 8));
  }

  friend TSoftExtended operator+(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator-(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator*(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator/(TSoftExtended a, TSoftExtended b);
  friend constexpr TSoftExtended operator-(TSoftExtended a) {
    return FromBits(a.SignExponent ^ SignBit, a.Significand);
  }
  // Unordered when either side is a NaN; +0 equals -0.
  friend std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b);
  friend bool operator==(TSoftExtended a, TSoftExtended b) { return (a <=> b) == 0; }

  // A double or an integer on either side is converted exactly first, as for long double.
  // (Whatever is not declared here, such as the functions of <cmath>, takes the value as a
  // double.)
  template <ExtendedOperand T> friend TSoftExtended operator+(TSoftExtended a, T b) {
    return a + TSoftExtended(b);
  }
  template <ExtendedOperand T> friend TSoftExtended operator+(T a, TSoftExtended b) {
    return TSoftExtended(a) + b;
  }
  template <ExtendedOperand T> friend TSoftExtended operator-(TSoftExtended a, T b) {
    return a - TSoftExtended(b);
  }
  template <ExtendedOperand T> friend TSoftExtended operator-(T a, TSoftExtended b) {
    return TSoftExtended(a) - b;
  }
  template <ExtendedOperand T> friend TSoftExtended operator*(TSoftExtended a, T b) {
    return a * TSoftExtended(b);
  }
  template <ExtendedOperand T> friend TSoftExtended operator*(T a, TSoftExtended b) {
    return TSoftExtended(a) * b;
  }
  template <ExtendedOperand T> friend TSoftExtended operator/(TSoftExtended a, T b) {
    return a / TSoftExtended(b);
  }
  template <ExtendedOperand T> friend TSoftExtended operator/(T a, TSoftExtended b) {
    return TSoftExtended(a) / b;
  }
  template <ExtendedOperand T> friend std::partial_ordering operator<=>(TSoftExtended a, T b) {
    return a <=> TSoftExtended(b);
  }
  template <ExtendedOperand T> friend bool operator==(TSoftExtended a, T b) {
    return a == TSoftExtended(b);
  }

  // The encoding: the sign and the biased exponent in 16 bits, and the significand with its
  // integer bit in bit 63; the same ten bytes as an x87 long double in memory.
  static constexpr TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    TSoftExtended x;
    x.SignExponent = signExponent;
    x.Significand = significand;
    return x;
  }
  constexpr std::uint16_t SignExponentBits() const { return SignExponent; }
  constexpr std::uint64_t SignificandBits() const { return Significand; }

  static constexpr int Bias = 16383;
  static constexpr std::uint16_t SignBit = 0x8000;
  static constexpr std::uint16_t MaxExponent = 0x7FFF; // infinities and NaNs
  static constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
  static constexpr std::uint64_t QuietBit = std::uint64_t(1) << 62;

 private:
  template <std::integral T> static constexpr std::uint64_t Magnitude(T value) {
    const std::uint64_t bits = std::uint64_t(value);
    return value < 0 ? ~bits + 1 : bits;
  }
  static constexpr TSoftExtended FromInteger(bool negative, std::uint64_t magnitude);
  // x truncated toward zero as a signed integer of the given width, or the most negative one.
  constexpr std::int64_t Truncate(int width) const;

  std::uint64_t Significand = 0;
  std::uint16_t SignExponent = 0;
};

constexpr TSoftExtended TSoftExtended::FromInteger(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return TSoftExtended();
  const int shift = std::countl_zero(magnitude);
  return FromBits(std::uint16_t((negative ? SignBit : 0) | (Bias + 63 - shift)),
                  magnitude << shift);
}

constexpr TSoftExtended::TSoftExtended(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint16_t sign = (bits >> 63) ? SignBit : 0;
  const int exponent = int((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  if (exponent == 0x7FF) {
    // An infinity, or a NaN with its payload, made quiet.
    SignExponent = sign | MaxExponent;
    Significand = IntegerBit | (fraction << 11) | (fraction != 0 ? QuietBit : 0);
  } else if (exponent == 0) {
    // Zero, or a subnormal double, which is a normal value here.
    if (fraction != 0) {
      const int shift = std::countl_zero(fraction);
      SignExponent = std::uint16_t(sign | (Bias - 1011 - shift));
      Significand = fraction << shift;
    } else {
      SignExponent = sign;
    }
  } else {
    SignExponent = std::uint16_t(sign | (exponent - 1023 + Bias));
    Significand = IntegerBit | (fraction << 11);
  }
}

namespace extended_detail {
// Whether x is an encoding the x87 computes with: zero, a subnormal, a normal value, an
// infinity or a NaN; not an unnormal, pseudo-infinity or pseudo-NaN (exponent nonzero, integer
// bit clear), which it rejects as invalid.
constexpr bool IsSupported(std::uint16_t signExponent, std::uint64_t significand) {
  return (signExponent & TSoftExtended::MaxExponent) == 0 ||
         (significand & TSoftExtended::IntegerBit) != 0;
}
// x / 2^shift rounded to nearest, ties to even; any shift from 0.
constexpr std::uint64_t ShiftRightRounded(std::uint64_t x, int shift) {
  if (shift == 0) return x;
  if (shift > 64) return 0;
  if (shift == 64) return x > (std::uint64_t(1) << 63) ? 1 : 0;
  const std::uint64_t kept = x >> shift;
  const std::uint64_t rest = x & ((std::uint64_t(1) << shift) - 1);
  const std::uint64_t half = std::uint64_t(1) << (shift - 1);
  return kept + ((rest > half || (rest == half && (kept & 1))) ? 1 : 0);
}
} // namespace extended_detail

constexpr TSoftExtended::operator double() const {
  const std::uint64_t sign = std::uint64_t(SignExponent & SignBit) << 48;
  const int field = SignExponent & MaxExponent;
  constexpr std::uint64_t DoubleInfinity = std::uint64_t(0x7FF) << 52;
  constexpr std::uint64_t DoubleQuiet = std::uint64_t(1) << 51;
  if (!extended_detail::IsSupported(SignExponent, Significand))
    return std::bit_cast<double>((std::uint64_t(1) << 63) | DoubleInfinity | DoubleQuiet);
  if (field == MaxExponent) {
    if ((Significand << 1) == 0) return std::bit_cast<double>(sign | DoubleInfinity);
    // The NaN keeps the top of its payload and is made quiet.
    const std::uint64_t payload = (Significand >> 11) & ((std::uint64_t(1) << 52) - 1);
    return std::bit_cast<double>(sign | DoubleInfinity | DoubleQuiet | payload);
  }
  if (Significand == 0) return std::bit_cast<double>(sign);
  // The value is Significand * 2^(exponent - 63), with the significand normalized.
  const int shift = std::countl_zero(Significand);
  const std::uint64_t significand = Significand << shift;
  int exponent = (field == 0 ? 1 : field) - Bias - shift;
  if (exponent >= -1022) {
    std::uint64_t rounded = extended_detail::ShiftRightRounded(significand, 11);
    if (rounded >> 53) {
      rounded >>= 1;
      ++exponent;
    }
    if (exponent > 1023) return std::bit_cast<double>(sign | DoubleInfinity);
    return std::bit_cast<double>(sign | (std::uint64_t(exponent + 1023) << 52) |
                                 (rounded & ((std::uint64_t(1) << 52) - 1)));
  }
  // A subnormal double: units of 2^-1074. Rounding up to 2^52 gives the smallest normal
  // double, whose encoding is that same number.
  return std::bit_cast<double>(sign |
                               extended_detail::ShiftRightRounded(significand, -1011 - exponent));
}

constexpr std::int64_t TSoftExtended::Truncate(int width) const {
  const std::int64_t indefinite = width == 64 ? INT64_MIN : std::int64_t(INT32_MIN);
  const int field = SignExponent & MaxExponent;
  if (!extended_detail::IsSupported(SignExponent, Significand) || field == MaxExponent)
    return indefinite;
  if (Significand == 0) return 0;
  const int exponent = (field == 0 ? 1 : field) - Bias; // of bit 63
  if (exponent < 0) return 0;
  if (exponent > 63) return indefinite;
  const std::uint64_t magnitude = Significand >> (63 - exponent);
  const bool negative = (SignExponent & SignBit) != 0;
  const std::uint64_t limit = std::uint64_t(1) << (width - 1);
  if (magnitude > limit || (magnitude == limit && !negative)) return indefinite;
  return negative ? std::int64_t(~magnitude + 1) : std::int64_t(magnitude);
}

// VERNALUX_SOFT_EXTENDED chooses the software type where long double would do, so that the
// code using TExtended can be tested with it against the same expectations.
#if !defined(VERNALUX_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) &&              \
    LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
using TExtended = long double;
#else
using TExtended = TSoftExtended;
#endif

} // namespace vx
