// SPDX-License-Identifier: MIT
// Digests of the reading texts over whole sweeps of the rule's states, and the results of the
// runtime functions (platform/crt/) that the readings call on the arguments those sweeps reach, so
// that two builds of the readings (the desktop's and the browser's) can be compared digit for
// digit.
//
//   readings_digest sweep WIDTH STRIDE CHOICE...   one line per index mode and every STRIDE-th
//                                           strip offset: the digest of the texts at every
//                                           cursor offset
//   readings_digest row WIDTH CHOICE LEFT STRIP   the texts of every cursor offset of one row
//   readings_digest calls WIDTH CHOICE...   after the sweep, each function's argument and result
//   readings_digest grid                    log10, asin and atan of every value that the
//                                           rounding gives from 0 to 100, argument and result
//   readings_digest fragile FIRST LAST      the arguments whose results lie up to four units
//                                           in the last place from a change of a reading, at
//                                           the widths FIRST to LAST
//   readings_digest exp FIRST LAST          for each width, the digest of exp over every
//                                           pixel count the readings can ask for
//   readings_digest exp-row WIDTH           those arguments and results of one width
//
// A CHOICE is four characters: input decimals, output decimals, rounding (n, u, d) and angle
// form (g: decimal degrees, m: minutes, s: seconds), e.g. 22nm, the start-up choice.
#include "support/test_window.h"

#include "app/options.h"
#include "platform/crt/crt.h"
#include "platform/extended.h"
#include "readings/reading_texts.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace vx;

namespace {

bool Recording = false;
std::map<std::string, std::map<double, double>> Calls;

double Record(const char* name, double argument, double result) {
  if (Recording) Calls[name].emplace(argument, result);
  return result;
}

bool Choose(const char* choice) {
  if (std::strlen(choice) != 4 || choice[0] < '1' || choice[0] > '4' || choice[1] < '1' ||
      choice[1] > '4' || !std::strchr("nud", choice[2]) || !std::strchr("gms", choice[3]))
    return false;
  for (int i = 0; i < OptionCount; ++i) Options[i] = 0;
  Options[choice[0] - '1'] = 1;
  Options[4 + choice[1] - '1'] = 1;
  Options[8 + int(std::strchr("nud", choice[2]) - "nud")] = 1;
  Options[11] = choice[3] != 'g';
  Options[12] = choice[3] == 's';
  return true;
}

void Compute(TWndw& window, bool left, int strip, int cursor) {
  window.LeftIndexMode = left;
  window.StripOffset = strip;
  window.CursorOffset = cursor;
  window.ComputeReadings();
}

std::uint64_t Digest(std::uint64_t digest, const char* text) {
  for (const char* p = text;; ++p) {
    digest = (digest ^ std::uint8_t(*p)) * 0x100000001B3ull;
    if (*p == '\0') return digest;
  }
}

// Every stride-th strip offset the rule reaches, one pixel beyond, in both index modes.
void Sweep(TWndw& window, int stride, const char* choice, bool print) {
  const int length = window.ScaleLength;
  for (bool left : {true, false}) {
    for (int strip = -length - 1; strip <= length + 1; strip += stride) {
      std::uint64_t digest = 0xCBF29CE484222325ull;
      for (int cursor = 0; cursor <= length; ++cursor) {
        Compute(window, left, strip, cursor);
        for (const char* text : ReadingTexts) digest = Digest(digest, text);
      }
      if (print)
        std::printf("%s %s %d %016" PRIx64 "\n", choice, left ? "left" : "right", strip, digest);
    }
  }
}

std::uint64_t Digest(std::uint64_t digest, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i) digest = (digest ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
  return digest;
}

// Every value that RoundValue gives from 0 to the limit with 1 to 4 decimals: the sums of
// the digits, and the carried sums (a last digit of 10) beside those that end in 9.
std::vector<double> RoundedValues(TWndw& window, long limit) {
  std::vector<double> values;
  for (int decimals = 1; decimals <= 4; ++decimals) {
    char down[] = "00dm", up[] = "00um";
    down[0] = down[1] = up[0] = up[1] = char('0' + decimals);
    const long scale = std::lround(std::pow(10.0, decimals));
    for (long k = 0; k <= limit * scale; ++k) {
      const double x = (k + 0.3) / double(scale);
      Choose(down);
      values.push_back(window.RoundValue(x, true));
      if (k % 10 == 9) {
        Choose(up);
        values.push_back(window.RoundValue(x, true));
      }
    }
  }
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

constexpr double Tenth = 0.1;
constexpr double DegreesPerRadian = 57.29577951308232;

// The argument of the arc sine and arc tangent for a value of at most 10.
double AngleArgument(double v) {
  return static_cast<TExtended>(Tenth) * v;
}

void Grid(TWndw& window) {
  for (double v : RoundedValues(window, 100)) {
    std::printf("log10 %a %a\n", v, crt::log10(v));
    if (v > 10) continue;
    const double argument = AngleArgument(v);
    std::printf("asin %a %a\natan %a %a\n", argument, crt::asin(argument), argument,
                crt::atan(argument));
  }
}

// The exponent of the decade scales for a pixel count.
double Exponent(std::int64_t pixels, int length) {
  static const double lnTen = crt::log(10.0);
  return static_cast<TExtended>(lnTen) * pixels / length;
}

// The exponents of the decade scales at one width: each pixel count that the readings pass,
// from the strip one pixel beyond its left reach to the cursor beyond the strip's right end.
void Exponents(int width, bool print, std::uint64_t& digest) {
  const int length = width - 40;
  for (std::int64_t pixels = -length - 1; pixels <= 2 * length + 2; ++pixels) {
    const double exponent = Exponent(pixels, length);
    const double result = crt::exp(exponent);
    if (print) std::printf("exp %d %" PRId64 " %a %a\n", width, pixels, exponent, result);
    digest = Digest(Digest(digest, exponent), result);
  }
}

// What every choice of decimals and rounding makes of a value: with four decimals the digit
// sum (down), and whether the fifth digit is above 0 (up) and at least 5 (nearest); fewer
// decimals read the same digits.
std::array<std::uint64_t, 3> Roundings(TWndw& window, double v) {
  std::array<std::uint64_t, 3> bits{};
  const char* const choices[] = {"44dm", "44um", "44nm"};
  for (int k = 0; k < 3; ++k) {
    Choose(choices[k]);
    const double r = window.RoundValue(v, true);
    std::memcpy(&bits[k], &r, 8);
  }
  return bits;
}

// Every digit the rounding reads changes only at a multiple of 0.00001 (up to the tiny errors of
// its place values); a value farther from one than a thousandth of that step is never fragile
// (for the values here, below 10^4, a unit in the last place is below 10^-12).
bool NearDecimalStep(double v) {
  const double scaled = v * 1e5;
  return std::fabs(scaled - std::nearbyint(scaled)) < 1e-3;
}

// Whether a result up to four units in the last place away would change a reading made from
// it by the transformation.
template <class TTransform> bool Fragile(TWndw& window, double result, TTransform transform) {
  if (!NearDecimalStep(transform(result))) return false;
  const auto roundings = Roundings(window, transform(result));
  for (double direction : {-HUGE_VAL, HUGE_VAL}) {
    double neighbour = result;
    for (int step = 0; step < 4; ++step) {
      neighbour = std::nextafter(neighbour, direction);
      if (Roundings(window, transform(neighbour)) != roundings) return true;
    }
  }
  return false;
}

// The arguments, among all the readings can pass at the widths given and all values the
// rounding gives, whose results lie so near a change of a reading that a difference of up to
// four units in the last place could change it; each with its result.
void FragileResults(TWndw& window, int firstWidth, int lastWidth) {
  auto same = [](double v) { return v; };
  auto tenth = [](double v) { return double(static_cast<TExtended>(Tenth) * v); };
  auto degrees = [](double v) { return double(static_cast<TExtended>(v) * DegreesPerRadian); };
  long count = 0;
  for (int width = firstWidth; width <= lastWidth; ++width) {
    const int length = width - 40;
    for (std::int64_t pixels = -length - 1; pixels <= 2 * length + 2; ++pixels, ++count) {
      const double exponent = Exponent(pixels, length);
      const double result = crt::exp(exponent);
      if (Fragile(window, result, same) || Fragile(window, result, tenth))
        std::printf("exp %a %a\n", exponent, result);
    }
  }
  std::fprintf(stderr, "exp: %ld arguments\n", count);
  const std::vector<double> values = RoundedValues(window, 1000);
  for (double v : values) {
    if (v <= 0) continue;
    const double result = crt::log10(v);
    if (Fragile(window, result, same)) std::printf("log10 %a %a\n", v, result);
  }
  std::fprintf(stderr, "log10: %zu arguments\n", values.size());
  count = 0;
  for (double v : values) {
    if (v > 10) break;
    const double argument = AngleArgument(v);
    ++count;
    const double sine = crt::asin(argument);
    if (Fragile(window, sine, degrees)) std::printf("asin %a %a\n", argument, sine);
    const double tangent = crt::atan(argument);
    if (Fragile(window, tangent, degrees)) std::printf("atan %a %a\n", argument, tangent);
  }
  std::fprintf(stderr, "asin, atan: %ld arguments each\n", count);
}

int Usage() {
  std::fprintf(stderr, "usage: readings_digest sweep WIDTH STRIDE CHOICE... | calls WIDTH "
                       "CHOICE... | row WIDTH CHOICE LEFT "
                       "STRIP | grid | fragile FIRST LAST | exp FIRST LAST | exp-row WIDTH\n");
  return 2;
}

} // namespace

// The runtime functions that the readings call, seen on their way: the link wraps crt::exp,
// crt::log10, crt::asin and crt::atan by their mangled names.
extern "C" {
double __real__ZN3crt3expEd(double);
double __real__ZN3crt5log10Ed(double);
double __real__ZN3crt4asinEd(double);
double __real__ZN3crt4atanEd(double);
double __wrap__ZN3crt3expEd(double x) {
  return Record("exp", x, __real__ZN3crt3expEd(x));
}
double __wrap__ZN3crt5log10Ed(double x) {
  return Record("log10", x, __real__ZN3crt5log10Ed(x));
}
double __wrap__ZN3crt4asinEd(double x) {
  return Record("asin", x, __real__ZN3crt4asinEd(x));
}
double __wrap__ZN3crt4atanEd(double x) {
  return Record("atan", x, __real__ZN3crt4atanEd(x));
}
}

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  std::unique_ptr<TWndw> window = MakeRuleWindow();
  window->ValuesShown = false;
  if (mode == "fragile" && argc == 4) {
    FragileResults(*window, std::atoi(argv[2]), std::atoi(argv[3]));
    return 0;
  }
  if (mode == "grid") {
    Grid(*window);
    return 0;
  }
  if (mode == "exp" && argc == 4) {
    for (int width = std::atoi(argv[2]); width <= std::atoi(argv[3]); ++width) {
      std::uint64_t digest = 0xCBF29CE484222325ull;
      Exponents(width, false, digest);
      std::printf("exp %d %016" PRIx64 "\n", width, digest);
    }
    return 0;
  }
  if (mode == "exp-row" && argc == 3) {
    std::uint64_t digest = 0;
    Exponents(std::atoi(argv[2]), true, digest);
    return 0;
  }
  if (argc < 4) return Usage();
  SetScreenWidth(*window, std::atoi(argv[2]));

  if (mode == "row") {
    if (argc != 6 || !Choose(argv[3])) return Usage();
    const bool left = std::strcmp(argv[4], "left") == 0;
    for (int cursor = 0; cursor <= window->ScaleLength; ++cursor) {
      Compute(*window, left, std::atoi(argv[5]), cursor);
      std::printf("%d", cursor);
      for (const char* text : ReadingTexts) std::printf(" |%s", text);
      std::printf("\n");
    }
    return 0;
  }
  if (mode != "sweep" && mode != "calls") return Usage();
  Recording = mode == "calls";
  const int stride = mode == "sweep" ? std::atoi(argv[3]) : 1;
  if (stride < 1 || (mode == "sweep" && argc < 5)) return Usage();
  for (int k = mode == "sweep" ? 4 : 3; k < argc; ++k) {
    if (!Choose(argv[k])) return Usage();
    Sweep(*window, stride, argv[k], mode == "sweep");
  }
  if (Recording && Calls.size() != 4) {
    std::fprintf(stderr, "calls: the wrapped functions are not all those the readings call\n");
    return 1;
  }
  for (const auto& [name, calls] : Calls)
    for (const auto& [argument, result] : calls)
      std::printf("%s %a %a\n", name.c_str(), argument, result);
  return 0;
}
