#pragma once

#include <array>
#include <cstdint>

#include "core/race_sheet.h"

namespace pelnaro::core {

inline constexpr char kCalculationDone[] = "計算が完了しました。";
inline constexpr char kCalculationFailed[] = "計算エラー！";
inline constexpr char kOverflowMessage[] =
    "計算完了できませんでした。\r\n\r\n・購入する馬券を減らしてみて下さい\r\n"
    "・目標％を下げてみて下さい\r\n・口数を減らしてみて下さい";

constexpr int kPassLimit = 10000;
constexpr std::int32_t kCountLimit = 999;        // a count this high is an overflow
constexpr std::int32_t kOverflowTotal = 100000;  // tickets
constexpr std::int32_t kYenPerTicket = 100;

struct CountInputs {
  std::array<bool, kRowCount> included{};
  std::array<long double, kRowCount> odds{};
  std::int32_t target_percent = kTargetStart;
  std::int32_t units = kUnitsStart;
};

struct CountOutcome {
  std::array<std::int32_t, kRowCount> counts{};  // tickets, every row
  std::int32_t total = 0;                        // tickets of the included rows
  bool overflow = false;
  int passes = 0;  // passes run, the last one included
};

// The passes of the ticket count search, on plain values: no sheet, no box.
CountOutcome SearchCounts(const CountInputs& inputs);

// One run over the sheet: converts all 18 odds texts (throws PelnaroError on
// the first that is not a number, before anything changes), searches, shows
// the overflow box through the sheet's port before the results are written,
// then writes counts, amounts and status and marks the sheet modified.
void CalculateCounts(RaceSheet& sheet);

}  // namespace pelnaro::core
