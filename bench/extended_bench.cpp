// SPDX-License-Identifier: MIT
// The software extended type against the native long double: one multiplication, division,
// sum and conversion to double each, over a table of ordinary operands such as the readings use.
#include "platform/extended.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

using namespace vx;

namespace {

constexpr std::size_t OperandCount = 64;

template <class TReal> std::array<TReal, OperandCount> Operands() {
  std::array<TReal, OperandCount> operands;
  for (std::size_t i = 0; i < OperandCount; ++i)
    operands[i] = TReal(1.0 + 0.37 * double(i)) / TReal(3.0 + double(i % 7));
  return operands;
}

template <class TReal, class TOperation> void Run(benchmark::State& state, TOperation operation) {
  const std::array<TReal, OperandCount> operands = Operands<TReal>();
  std::size_t i = 0;
  for (auto _ : state) {
    const double result = operation(operands[i], operands[(i + 1) % OperandCount]);
    benchmark::DoNotOptimize(result);
    i = (i + 1) % OperandCount;
  }
}

template <class TReal> void BM_Multiply(benchmark::State& state) {
  Run<TReal>(state, [](TReal a, TReal b) { return double(a * b); });
}
template <class TReal> void BM_Divide(benchmark::State& state) {
  Run<TReal>(state, [](TReal a, TReal b) { return double(a / b); });
}
template <class TReal> void BM_Add(benchmark::State& state) {
  Run<TReal>(state, [](TReal a, TReal b) { return double(a + b); });
}
BENCHMARK_TEMPLATE(BM_Multiply, long double);
BENCHMARK_TEMPLATE(BM_Multiply, TSoftExtended);
BENCHMARK_TEMPLATE(BM_Divide, long double);
BENCHMARK_TEMPLATE(BM_Divide, TSoftExtended);
BENCHMARK_TEMPLATE(BM_Add, long double);
BENCHMARK_TEMPLATE(BM_Add, TSoftExtended);

} // namespace
