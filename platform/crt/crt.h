// SPDX-License-Identifier: MIT
// The functions of the C runtime that the readings and the drawing call, built from our own
// sources on every platform, so that no C library or system DLL decides a digit or a pixel:
// gcvt formats as glibc's does (the shortest %.*g form: correctly rounded from the exact binary
// value, ties to even, exponents of at least two digits), and the mathematical functions are
// musl's (platform/crt/libm/), which the page's C library has as well. The functions that are
// exact in IEEE arithmetic (sqrt, floor, fabs, scalbn) are every C library's.
#pragma once

namespace crt {

// value written with at most `digits` significant digits (1 to 17; 0 counts as 1, a negative
// count as 6), as printf's "%.*g" writes it: plain decimal notation unless the exponent is
// below -4 or not below `digits`, trailing zeros and a trailing point dropped. Writes at most
// 25 bytes with the terminating zero into `buffer`, and returns it.
char* gcvt(double value, int digits, char* buffer);

double exp(double x);
double log(double x);
double log10(double x);
double sin(double x);
double tan(double x);
double asin(double x);
double atan(double x);

} // namespace crt
