// SPDX-License-Identifier: MIT
// musl 1.2.2, src/math/exp_data.h, in C++ (see libm.h); the members in the order of their
// initializers.
/*
 * Copyright (c) 2018, Arm Limited.
 * SPDX-License-Identifier: MIT
 */
#pragma once

#include "libm.h"

namespace crt {

#define EXP_TABLE_BITS 7
#define EXP_POLY_ORDER 5
#define EXP_USE_TOINT_NARROW 0
#define EXP2_POLY_ORDER 5
extern const struct exp_data_t {
	double invln2N;
	double negln2hiN;
	double negln2loN;
	double shift;
	double poly[4]; /* Last four coefficients.  */
	double exp2_shift;
	double exp2_poly[EXP2_POLY_ORDER];
	uint64_t tab[2*(1 << EXP_TABLE_BITS)];
} exp_data;

} // namespace crt
