// SPDX-License-Identifier: MIT
// musl 1.2.2, src/math/__math_xflow.c, __math_oflow.c, __math_uflow.c, __math_divzero.c and
// __math_invalid.c, in C++ (see libm.h): the results of overflow, underflow, a pole and an
// invalid operation.
#include "libm.h"

namespace crt {

double math_xflow(uint32_t sign, double y)
{
	return eval_as_double(fp_barrier(sign ? -y : y) * y);
}

double math_oflow(uint32_t sign)
{
	return math_xflow(sign, 0x1p769);
}

double math_uflow(uint32_t sign)
{
	return math_xflow(sign, 0x1p-767);
}

double math_divzero(uint32_t sign)
{
	return fp_barrier(sign ? -1.0 : 1.0) / 0.0;
}

double math_invalid(double x)
{
	return (x - x) / (x - x);
}

} // namespace crt
