// SPDX-License-Identifier: MIT
// musl 1.2.2, src/math/log_data.h, in C++ (see libm.h); the members in the order of their
// initializers, and the table for the computation without fused multiply-add always present.
/*
 * Copyright (c) 2018, Arm Limited.
 * SPDX-License-Identifier: MIT
 */
#pragma once

#include "libm.h"

namespace crt {

#define LOG_TABLE_BITS 7
#define LOG_POLY_ORDER 6
#define LOG_POLY1_ORDER 12
extern const struct log_data_t {
	double ln2hi;
	double ln2lo;
	double poly1[LOG_POLY1_ORDER - 1];
	double poly[LOG_POLY_ORDER - 1]; /* First coefficient is 1.  */
	struct {
		double invc, logc;
	} tab[1 << LOG_TABLE_BITS];
	struct {
		double chi, clo;
	} tab2[1 << LOG_TABLE_BITS];
} log_data;

} // namespace crt
