#include <benchmark/benchmark.h>

#include "core/lib/Amount.h"

namespace ember {

namespace {

/// The argument is the number of digits. Two 20-digit amounts must add in under 0.5 microseconds.
template <auto kOperation>
void Amounts(benchmark::State& state) {
  const std::string a(state.range(0), '7'), b(state.range(0), '4');
  for (auto _ : state) benchmark::DoNotOptimize(kOperation(a, b));
}

BENCHMARK(Amounts<qzLib::Lib::PlusBiginteger>)->Arg(6)->Arg(20)->Arg(60);
BENCHMARK(Amounts<qzLib::Lib::TimesBiginteger>)->Arg(6)->Arg(20)->Arg(60);
BENCHMARK(Amounts<qzLib::Lib::CompareTwoFigures>)->Arg(20);

}  // namespace

}  // namespace ember
