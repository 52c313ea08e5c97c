// Range sums of the idle number models in closed form against plain loops over the levels.

#include <benchmark/benchmark.h>

#include "framework/data/idle/idle_numbers.h"

namespace {

using Lumora::Idle::IncrementNumber;
using Lumora::Idle::StepNumber;

void BM_IncrementSumClosedForm(benchmark::State& state) {
  const IncrementNumber n(2, 1.07, true);
  for (auto _ : state) benchmark::DoNotOptimize(n.GetValue(0, double(state.range(0)), 1));
}
void BM_IncrementSumLoop(benchmark::State& state) {
  const IncrementNumber n(2, 1.07, true);
  // Same number and same arguments as the closed form, so the two rows differ only in the method
  // called.
  for (auto _ : state) benchmark::DoNotOptimize(n.GetValueBrute(0, double(state.range(0)), 1));
}
void BM_StepSumRuns(benchmark::State& state) {
  StepNumber n;
  // Fills in the pairs {0, 1.0}, {50, 2.0} and so on up to {950, 20.0}, in ascending order. Both
  // range ends used below, 1000 and 100000, lie past the last one.
  for (int i = 0; i < 20; ++i) n.steps.push_back({i * 50, 1.0 + i});
  for (auto _ : state) benchmark::DoNotOptimize(n.GetSum(7, int(state.range(0)), false));
}
void BM_StepSumLoop(benchmark::State& state) {
  StepNumber n;
  for (int i = 0; i < 20; ++i) n.steps.push_back({i * 50, 1.0 + i});
  for (auto _ : state) benchmark::DoNotOptimize(n.GetSumBrute(7, int(state.range(0)), false));
}

// Each argument arrives as state.range(0), the upper end of the range. Keep the pairs the same for
// both methods, or their rows can't be compared.
BENCHMARK(BM_IncrementSumClosedForm)->Arg(1000)->Arg(100000);
BENCHMARK(BM_IncrementSumLoop)->Arg(1000)->Arg(100000);
BENCHMARK(BM_StepSumRuns)->Arg(1000)->Arg(100000);
BENCHMARK(BM_StepSumLoop)->Arg(1000)->Arg(100000);

}  // namespace
