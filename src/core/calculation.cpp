#include "core/calculation.h"

#include <limits>
#include <string>

#include "core/number_text.h"

namespace pelnaro::core {

// Ties between payout and target share fall on one side or the other
// depending on the precision; the counts users see were settled with the
// 80-bit extended format, so nothing else will do.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculation needs the 80-bit extended format");

CountOutcome SearchCounts(const CountInputs& in) {
  CountOutcome out;
  out.counts.fill(in.units);
  for (int i = 0; i < kRowCount; ++i) {
    if (in.included[i]) out.total += in.units;
  }

  std::array<long double, kRowCount> payout_factor{};
  while (out.passes < kPassLimit) {
    ++out.passes;
    // Factors come from the counts at the start of the pass; a rise within the
    // pass shows only in the total.
    for (int i = 0; i < kRowCount; ++i) {
      payout_factor[i] = static_cast<long double>(out.counts[i]) * in.odds[i];
    }
    bool raised = false;
    for (int i = 0; i < kRowCount; ++i) {
      if (!in.included[i]) continue;
      const long double left = payout_factor[i] * 100.0L;
      const std::int32_t right = out.total * in.target_percent;  // exact: below 2^31
      if (left < static_cast<long double>(right)) {
        out.counts[i] += in.units;
        out.total += in.units;
        raised = true;
      }
    }
    for (std::int32_t count : out.counts) {
      if (count >= kCountLimit) out.total = kOverflowTotal;
    }
    if (out.total >= kOverflowTotal) {
      out.overflow = true;
      break;
    }
    // A pass that raises nothing leaves every later pass the same.
    if (!raised) break;
  }
  return out;
}

void CalculateCounts(RaceSheet& sheet) {
  CountInputs inputs;
  for (int row = 1; row <= kRowCount; ++row) {
    inputs.included[row - 1] = sheet.Row(row).included;
    inputs.odds[row - 1] = ConvertOddsText(sheet.Row(row).odds_text);
  }
  inputs.target_percent = sheet.TargetPercent();
  inputs.units = sheet.Units();

  sheet.SetStatusMessage(kCalculationDone);
  const CountOutcome outcome = SearchCounts(inputs);
  if (outcome.overflow) {
    sheet.SetStatusMessage(kCalculationFailed);
    // The previous results stay visible while the box is up.
    sheet.Port().ShowCalculationError(kOverflowMessage);
  }

  for (int row = 1; row <= kRowCount; ++row) {
    sheet.SetCountText(row, inputs.included[row - 1] ? std::to_string(outcome.counts[row - 1])
                                                     : std::string(kStartCountText));
  }
  sheet.SetPurchaseAmount(outcome.total * kYenPerTicket);
  sheet.SetExpectedAmount(inputs.target_percent * outcome.total);
  sheet.MarkModified();
}

}  // namespace pelnaro::core
