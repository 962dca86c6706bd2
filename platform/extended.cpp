// SPDX-License-Identifier: MIT
// The arithmetic and comparisons of the software x87 extended type. Each operation works on the
// exact operands, widened to 128 bits, and rounds once to nearest even.
#include "platform/extended.h"

#include <utility>

namespace vx {

namespace {

__extension__ typedef unsigned __int128 TWide;

using std::uint16_t;
using std::uint64_t;

using T = TSoftExtended;

// What an invalid operation gives: the negative quiet NaN with no payload.
constexpr T DefaultNaN = T::FromBits(T::SignBit | T::MaxExponent, T::IntegerBit | T::QuietBit);

T Infinity(bool negative) {
  return T::FromBits(uint16_t((negative ? T::SignBit : 0) | T::MaxExponent), T::IntegerBit);
}
T Zero(bool negative) {
  return T::FromBits(negative ? T::SignBit : 0, 0);
}

enum class TKind { Zero, Finite, Infinity, NaN, Unsupported };

// An operand taken apart. A finite nonzero value is Significand * 2^(Exponent - 63), with the
// significand normalized (bit 63 set), whether the encoding was normal or subnormal.
struct TParts {
  TKind Kind;
  bool Negative;
  int Exponent;
  uint64_t Significand;
};

TParts Unpack(T x) {
  const uint16_t se = x.SignExponentBits();
  const uint64_t sig = x.SignificandBits();
  const bool negative = (se & T::SignBit) != 0;
  const int field = se & T::MaxExponent;
  if (!extended_detail::IsSupported(se, sig)) return {TKind::Unsupported, negative, 0, 0};
  if (field == T::MaxExponent)
    return {(sig << 1) == 0 ? TKind::Infinity : TKind::NaN, negative, 0, sig};
  if (sig == 0) return {TKind::Zero, negative, 0, 0};
  const int shift = std::countl_zero(sig);
  return {TKind::Finite, negative, (field == 0 ? 1 : field) - T::Bias - shift, sig << shift};
}

bool IsSignalling(T x) {
  return (x.SignificandBits() & T::QuietBit) == 0;
}
T Quieted(T x) {
  return T::FromBits(x.SignExponentBits(), x.SignificandBits() | T::QuietBit);
}

// The result of an operation with a NaN or an unsupported operand. Of two NaNs a quiet one
// wins over a signalling one, and otherwise the larger significand; the result is quiet.
T PropagateNaN(T a, const TParts& pa, T b, const TParts& pb) {
  if (pa.Kind == TKind::Unsupported || pb.Kind == TKind::Unsupported) return DefaultNaN;
  if (pa.Kind != TKind::NaN) return Quieted(b);
  if (pb.Kind != TKind::NaN) return Quieted(a);
  if (IsSignalling(a) != IsSignalling(b)) return IsSignalling(a) ? Quieted(b) : Quieted(a);
  const uint64_t sa = a.SignificandBits() | T::QuietBit;
  const uint64_t sb = b.SignificandBits() | T::QuietBit;
  if (sa != sb) return sa > sb ? Quieted(a) : Quieted(b);
  // The same payload: the positive one.
  return (a.SignExponentBits() & T::SignBit) ? Quieted(b) : Quieted(a);
}

bool IsSpecial(const TParts& p) {
  return p.Kind == TKind::NaN || p.Kind == TKind::Unsupported;
}

int CountLeadingZeros(TWide x) {
  const uint64_t high = uint64_t(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(uint64_t(x));
}

// The value s * 2^scale (s nonzero; a 1 in bit 0 may stand for discarded nonzero bits) rounded
// to nearest even: a normal value, a subnormal, or an infinity when it is too large.
T RoundPack(bool negative, int scale, TWide s) {
  const int lead = CountLeadingZeros(s);
  s <<= lead;
  // The biased exponent that bit 127 of s has.
  int biased = scale + 127 - lead + T::Bias;
  if (biased <= 0) {
    // Below the normal range: bit 63 of the result stands for 2^(1 - Bias), the exponent field
    // is 0. Whatever is shifted out is kept as a 1 in bit 0.
    const int shift = 1 - biased;
    s = shift >= 128 ? TWide(1) : (s >> shift) | TWide((s & ((TWide(1) << shift) - 1)) != 0);
    biased = 0;
  }
  uint64_t significand = uint64_t(s >> 64);
  const uint64_t rest = uint64_t(s);
  const uint64_t half = uint64_t(1) << 63;
  if (rest > half || (rest == half && (significand & 1))) {
    ++significand;
    if (significand == 0) {
      // Carried out of the top: 2^64 is 2^63 one exponent higher.
      significand = T::IntegerBit;
      ++biased;
    } else if (biased == 0 && significand == T::IntegerBit) {
      // A subnormal rounded up to the smallest normal value.
      biased = 1;
    }
  }
  if (biased >= T::MaxExponent) return Infinity(negative);
  return T::FromBits(uint16_t((negative ? T::SignBit : 0) | biased), significand);
}

// A finite nonzero operand encoded afresh (a pseudo-denormal becomes a normal value).
T Repack(const TParts& p) {
  return RoundPack(p.Negative, p.Exponent - 63, TWide(p.Significand));
}

T Sum(T a, T b, bool subtract) {
  TParts pa = Unpack(a);
  TParts pb = Unpack(b);
  if (IsSpecial(pa) || IsSpecial(pb)) return PropagateNaN(a, pa, b, pb);
  if (subtract) pb.Negative = !pb.Negative;
  if (pa.Kind == TKind::Infinity) {
    if (pb.Kind == TKind::Infinity && pa.Negative != pb.Negative) return DefaultNaN;
    return Infinity(pa.Negative);
  }
  if (pb.Kind == TKind::Infinity) return Infinity(pb.Negative);
  if (pa.Kind == TKind::Zero && pb.Kind == TKind::Zero) return Zero(pa.Negative && pb.Negative);
  if (pa.Kind == TKind::Zero) return Repack(pb);
  if (pb.Kind == TKind::Zero) return Repack(pa);

  // a the larger in magnitude, so that a difference is not negative.
  if (pa.Exponent < pb.Exponent || (pa.Exponent == pb.Exponent && pa.Significand < pb.Significand))
    std::swap(pa, pb);
  // 62 bits below the significands, one above for a carry. The smaller operand is shifted
  // into place keeping a 1 in bit 0 for any bits it loses: the sum then rounds as the exact
  // one does, since the larger operand has zeros there.
  const TWide wa = TWide(pa.Significand) << 62;
  TWide wb = TWide(pb.Significand) << 62;
  const int distance = pa.Exponent - pb.Exponent;
  if (distance >= 126)
    wb = 1;
  else if (distance > 0)
    wb = (wb >> distance) | TWide((wb & ((TWide(1) << distance) - 1)) != 0);
  const TWide s = pa.Negative == pb.Negative ? wa + wb : wa - wb;
  if (s == 0) return Zero(false); // an exact cancellation is +0 when rounding to nearest
  return RoundPack(pa.Negative, pa.Exponent - 63 - 62, s);
}

} // namespace

TSoftExtended operator+(TSoftExtended a, TSoftExtended b) {
  return Sum(a, b, false);
}

TSoftExtended operator-(TSoftExtended a, TSoftExtended b) {
  return Sum(a, b, true);
}

TSoftExtended operator*(TSoftExtended a, TSoftExtended b) {
  const TParts pa = Unpack(a);
  const TParts pb = Unpack(b);
  if (IsSpecial(pa) || IsSpecial(pb)) return PropagateNaN(a, pa, b, pb);
  const bool negative = pa.Negative != pb.Negative;
  const bool zero = pa.Kind == TKind::Zero || pb.Kind == TKind::Zero;
  if (pa.Kind == TKind::Infinity || pb.Kind == TKind::Infinity)
    return zero ? DefaultNaN : Infinity(negative);
  if (zero) return Zero(negative);
  return RoundPack(negative, pa.Exponent + pb.Exponent - 126,
                   TWide(pa.Significand) * pb.Significand);
}

TSoftExtended operator/(TSoftExtended a, TSoftExtended b) {
  const TParts pa = Unpack(a);
  const TParts pb = Unpack(b);
  if (IsSpecial(pa) || IsSpecial(pb)) return PropagateNaN(a, pa, b, pb);
  const bool negative = pa.Negative != pb.Negative;
  if (pa.Kind == TKind::Infinity)
    return pb.Kind == TKind::Infinity ? DefaultNaN : Infinity(negative);
  if (pb.Kind == TKind::Infinity) return Zero(negative);
  if (pb.Kind == TKind::Zero) return pa.Kind == TKind::Zero ? DefaultNaN : Infinity(negative);
  if (pa.Kind == TKind::Zero) return Zero(negative);
  // The quotient of the significands to 128 bits, in two steps of 64, and whether anything
  // remains: 65 bits from the first step (the ratio lies between 1/2 and 2), 62 from the second,
  // and a 1 in bit 0 for the rest.
  const TWide dividend = TWide(pa.Significand) << 64;
  const TWide first = dividend / pb.Significand;
  const TWide remainder = dividend % pb.Significand;
  const TWide second = (remainder << 64) / pb.Significand;
  const bool inexact = (second & 3) != 0 || (remainder << 64) % pb.Significand != 0;
  const TWide s = (first << 62) | (second >> 2) | TWide(inexact);
  return RoundPack(negative, pa.Exponent - pb.Exponent - 126, s);
}

std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b) {
  const TParts pa = Unpack(a);
  const TParts pb = Unpack(b);
  if (IsSpecial(pa) || IsSpecial(pb)) return std::partial_ordering::unordered;
  auto sign = [](const TParts& p) { return p.Kind == TKind::Zero ? 0 : p.Negative ? -1 : 1; };
  const int signA = sign(pa);
  const int signB = sign(pb);
  if (signA != signB) return signA <=> signB;
  if (signA == 0) return std::partial_ordering::equivalent;
  // The same sign: order the magnitudes, infinity above every finite value.
  auto magnitude = [](const TParts& p) {
    return p.Kind == TKind::Infinity ? std::pair(1 << 20, uint64_t(0))
                                     : std::pair(p.Exponent, p.Significand);
  };
  const std::strong_ordering order = magnitude(pa) <=> magnitude(pb);
  return signA > 0 ? order : 0 <=> order;
}

} // namespace vx
