#include <benchmark/benchmark.h>

#include "core/calculation.h"
#include "support/sheet_fakes.h"

namespace pelnaro::core {
namespace {

CountInputs Inputs(std::initializer_list<long double> odds) {
  CountInputs in;
  in.included.fill(false);
  int i = 0;
  for (long double o : odds) {
    in.included[i] = true;
    in.odds[i++] = o;
  }
  return in;
}

void BM_SearchTypicalThreeRows(benchmark::State& state) {
  const CountInputs in = Inputs({2.0L, 4.0L, 8.0L});
  for (auto _ : state) benchmark::DoNotOptimize(SearchCounts(in));
}
BENCHMARK(BM_SearchTypicalThreeRows);

// 18 rows at 17.9: every row rises in every pass, overflow after pass 998.
void BM_SearchOverflowAll18(benchmark::State& state) {
  CountInputs in;
  in.included.fill(true);
  in.odds.fill(17.9L);
  for (auto _ : state) benchmark::DoNotOptimize(SearchCounts(in));
}
BENCHMARK(BM_SearchOverflowAll18);

// The longest run without overflow that a random search over keypad odds and
// targets found: 979 passes, the counts creeping up row by row.
void BM_SearchLongestNoOverflow(benchmark::State& state) {
  CountInputs in = Inputs({908.6L, 749.1L, 358.5L, 431.3L, 935.5L, 476.3L, 681.6L, 757.6L, 42.3L,
                           309.9L, 830.2L, 1.2L, 628.9L, 53.5L, 187.3L, 987.4L, 688.3L});
  in.target_percent = 110;
  for (auto _ : state) {
    const CountOutcome out = SearchCounts(in);
    if (out.overflow || out.passes != 979) state.SkipWithError("the case changed its shape");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_SearchLongestNoOverflow);

// The whole run on a sheet, with conversions and writes, as the button does it.
void BM_CalculateCountsTypicalSheet(benchmark::State& state) {
  testing::SheetFixture f;
  for (int row = 4; row <= kRowCount; ++row) f.sheet.SetIncluded(row, false);
  f.sheet.SetOddsText(1, "2.0");
  f.sheet.SetOddsText(2, "4.0");
  f.sheet.SetOddsText(3, "8.0");
  for (auto _ : state) CalculateCounts(f.sheet);
}
BENCHMARK(BM_CalculateCountsTypicalSheet);

}  // namespace
}  // namespace pelnaro::core
