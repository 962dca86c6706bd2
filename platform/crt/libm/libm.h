// SPDX-License-Identifier: MIT
// What the sources of this folder share: musl's internal libm.h (src/internal/libm.h of musl
// 1.2.2), cut down to what the double-precision functions here use, in C++.
//
// The other files of this folder are musl's sources of those functions, changed only so far as
// C++ and sameness on every machine ask:
// - they live in namespace crt, and the kernels and tables lose the double underscores that
//   C++ reserves (__sin is kernel_sin, __rem_pio2 rem_pio2, __exp_data exp_data, ...);
// - a union that reinterprets a double is asuint64 and asdouble; the members of the two data
//   tables are declared in the order of their initializers;
// - double_t is double, and the fused multiply-add path of log is left out (the build turns off
//   the fusing of a multiply and an add as well), so every platform computes the same
//   operations and gets musl's bits;
// - one pair of parentheses and one initialization that the compiler's warnings ask for;
// - floating-point exceptions are not raised on purpose: FORCE_EVAL does nothing, as in musl's
//   Emscripten build.
//
// musl is Copyright © 2005-2020 Rich Felker, et al., under the MIT licence (debian/copyright);
// each file keeps the notice of the code it carries.
#pragma once

#include "platform/crt/crt.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

// Every intermediate result is a double: no excess precision.
static_assert(FLT_EVAL_METHOD == 0, "the mathematical functions assume no excess precision");

namespace crt {

using std::uint32_t;
using std::uint64_t;
using std::int32_t;
using std::int64_t;
using double_t = double;

// The exact functions: every C library gives the same bits.
using std::fabs;
using std::floor;
using std::isnan;
using std::scalbn;
using std::sqrt;

/* Support non-nearest rounding mode.  */
#define WANT_ROUNDING 1
#define TOINT_INTRINSICS 0

/* Helps static branch prediction so hot path can be better optimized.  */
#define predict_false(x) __builtin_expect(x, 0)

/* Evaluate an expression as the specified type. */
inline double eval_as_double(double x) {
  double y = x;
  return y;
}

/* fp_barrier returns its input, but limits code transformations
   as if it had a side-effect (e.g. observable io) and returned
   an arbitrary value.  */
inline double fp_barrier(double x) {
  volatile double y = x;
  return y;
}

inline void fp_force_eval(double x) {
  volatile double y;
  y = x;
  (void)y;
}

#define FORCE_EVAL(x) ((void)0)

inline uint64_t asuint64(double f) {
  return std::bit_cast<uint64_t>(f);
}
inline double asdouble(uint64_t i) {
  return std::bit_cast<double>(i);
}

#define GET_HIGH_WORD(hi, d)                                                                       \
  do {                                                                                             \
    (hi) = asuint64(d) >> 32;                                                                      \
  } while (0)

#define GET_LOW_WORD(lo, d)                                                                        \
  do {                                                                                             \
    (lo) = (uint32_t)asuint64(d);                                                                  \
  } while (0)

#define INSERT_WORDS(d, hi, lo)                                                                    \
  do {                                                                                             \
    (d) = asdouble(((uint64_t)(hi) << 32) | (uint32_t)(lo));                                       \
  } while (0)

#define SET_HIGH_WORD(d, hi) INSERT_WORDS(d, hi, (uint32_t)asuint64(d))

#define SET_LOW_WORD(d, lo) INSERT_WORDS(d, asuint64(d) >> 32, lo)

int rem_pio2_large(double*, double*, int, int, int);
int rem_pio2(double, double*);
double kernel_sin(double, double, int);
double kernel_cos(double, double);
double kernel_tan(double, double, int);

/* error handling functions */
double math_xflow(uint32_t, double);
double math_uflow(uint32_t);
double math_oflow(uint32_t);
double math_divzero(uint32_t);
double math_invalid(double);

} // namespace crt
