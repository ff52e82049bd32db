/*
 * Checks CalculateCounts, which reads odds, ticks, units and target from a RaceSheet and writes
 * ticket count texts, purchase and expected amounts, and the status. It also checks SearchCounts,
 * the search that CalculateCounts runs over a CountInputs. Purchase is 100 per ticket over the
 * included rows, and expected is purchase × target ÷ 100. For example, odds 2.0, 4.0 and 8.0 at
 * target 100 need 2, 1 and 1 tickets, for 400. Once counts reach 999 the run is an overflow: a
 * fixed total, a failure status and one error box.
 */
#include "core/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pelnaro_error.h"
#include "support/sheet_fakes.h"

namespace pelnaro::core {
namespace {

using testing::SheetFixture;

// Rows 1..n get the given odds and are included; the other rows are not.
void PrepareRows(RaceSheet& sheet, const std::vector<std::string>& odds) {
  // Every row is set, so rows past the odds list are unticked and keep whatever odds text they
  // had.
  for (int row = 1; row <= kRowCount; ++row) {
    const bool used = row <= static_cast<int>(odds.size());
    sheet.SetIncluded(row, used);
    if (used) sheet.SetOddsText(row, odds[row - 1]);
  }
}

struct CalculationCase {
  const char* name;
  std::vector<std::string> odds;
  int target;
  int units;
  std::vector<std::string> counts;  // rows 1..n; the rest must show "0"
  std::int32_t purchase;
  std::int32_t expected;
  bool overflow;
};

std::vector<std::string> Repeat(const std::string& text, int times) {
  return std::vector<std::string>(times, text);
}

// Units multiply every count, so 2, 1 and 1 become 4, 2 and 2 at units 2. Target 150 keeps
// purchase at 200 but gives expected 200 × 150 ÷ 100 = 300. At target 2000 the overflow purchase
// of 10000000 gives 200000000.
const CalculationCase kCases[] = {
    {"no row included", {}, 100, 1, {}, 0, 0, false},
    {"one row at 2.0", {"2.0"}, 100, 1, {"1"}, 100, 100, false},
    {"2.0 4.0 8.0", {"2.0", "4.0", "8.0"}, 100, 1, {"2", "1", "1"}, 400, 400, false},
    {"2.0 4.0 8.0 units 2", {"2.0", "4.0", "8.0"}, 100, 2, {"4", "2", "2"}, 800, 800, false},
    {"2.0 4.0 8.0 units 3", {"2.0", "4.0", "8.0"}, 100, 3, {"6", "3", "3"}, 1200, 1200, false},
    {"5.0 3.0 2.5 takes two passes",
     {"5.0", "3.0", "2.5"},
     100,
     1,
     {"1", "2", "2"},
     500,
     500,
     false},
    {"1.1 and 999.9", {"1.1", "999.9"}, 100, 1, {"10", "1"}, 1100, 1100, false},
    {"target 150 two rows at 3.0", {"3.0", "3.0"}, 150, 1, {"1", "1"}, 200, 300, false},
    {"18 rows at 18.0 reach exactly", Repeat("18.0", 18), 100, 1, Repeat("1", 18), 1800, 1800,
     false},
    {"18 rows at 17.9 overflow", Repeat("17.9", 18), 100, 1, Repeat("999", 18), 10000000, 10000000,
     true},
    {"0.5 overflows at 999", {"0.5"}, 100, 1, {"999"}, 10000000, 10000000, true},
    {"0.5 units 7 overflows at 1001", {"0.5"}, 100, 7, {"1001"}, 10000000, 10000000, true},
    {"target 2000 at 1.1", {"1.1"}, 2000, 1, {"999"}, 10000000, 200000000, true},
    {"1.5 and 2.0 rise together", {"1.5", "2.0"}, 100, 1, {"999", "999"}, 10000000, 10000000, true},
    // 2.1 in 80 bits lies just below 2.1: the ties at 1 and 2 tickets fall short.
    {"2.1 at target 210 rounds to 3", {"2.1"}, 210, 1, {"3"}, 300, 630, false},
};

TEST(CalculateCountsTest, WorkedExamples) {
  for (const CalculationCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SheetFixture f;
    PrepareRows(f.sheet, c.odds);
    f.sheet.SetTargetPercent(c.target);
    f.sheet.SetUnits(c.units);
    // Clearing the recorded boxes and marking clean after setup means the box count and the
    // modified flag come from this one run.
    f.port.boxes.clear();
    f.sheet.MarkClean();

    CalculateCounts(f.sheet);

    for (int row = 1; row <= kRowCount; ++row) {
      const std::string want = row <= static_cast<int>(c.counts.size()) ? c.counts[row - 1] : "0";
      EXPECT_EQ(f.sheet.Row(row).count_text, want) << "row " << row;
    }
    EXPECT_EQ(f.sheet.PurchaseAmount(), c.purchase);
    EXPECT_EQ(f.sheet.ExpectedAmount(), c.expected);
    EXPECT_EQ(f.sheet.StatusMessage(), c.overflow ? kCalculationFailed : kCalculationDone);
    EXPECT_EQ(f.port.boxes.size(), c.overflow ? 1u : 0u);
    EXPECT_TRUE(f.sheet.SheetModified());
  }
}

// With a new sheet's odds, one ticket per row is enough, so 18 rows give 1800 and an equal
// expected amount.
TEST(CalculateCountsTest, NewSheetBuysOneOfEach) {
  SheetFixture f;
  CalculateCounts(f.sheet);
  for (int row = 1; row <= kRowCount; ++row) EXPECT_EQ(f.sheet.Row(row).count_text, "1");
  EXPECT_EQ(f.sheet.PurchaseAmount(), 1800);
  EXPECT_EQ(f.sheet.ExpectedAmount(), 1800);
}

TEST(CalculateCountsTest, OverflowBoxComesBeforeTheResults) {
  // Captures the sheet at the moment the box is shown. The failure status is already set, but row
  // 1 still shows its previous count, which becomes 999 only after the box.
  struct Port : CalculationPort {
    RaceSheet* sheet = nullptr;
    std::string status_seen, count_seen, message;
    void ShowCalculationError(const std::string& m) override {
      message = m;
      status_seen = sheet->StatusMessage();
      count_seen = sheet->Row(1).count_text;
    }
  } port;
  RaceSheet sheet(port);
  port.sheet = &sheet;
  PrepareRows(sheet, {"0.5"});

  CalculateCounts(sheet);

  EXPECT_EQ(port.message, kOverflowMessage);
  EXPECT_EQ(port.status_seen, kCalculationFailed);
  EXPECT_EQ(port.count_seen, "0");  // still the previous result while the box is up
  EXPECT_EQ(sheet.Row(1).count_text, "999");
}

// Every odds text is converted, ticked or not, before anything is written. One bad text therefore
// leaves counts, amounts, status and the modified flag as they were.
TEST(CalculateCountsTest, OddsThatAreNotANumberStopBeforeAnyChange) {
  SheetFixture f;
  PrepareRows(f.sheet, {"2.0"});
  f.sheet.SetOddsText(7, "abc");  // row 7 is not included: it is converted all the same
  f.sheet.SetCountText(1, "5");
  f.sheet.MarkClean();

  try {
    CalculateCounts(f.sheet);
    FAIL() << "expected a conversion failure";
  } catch (const PelnaroError& e) {
    EXPECT_STREQ(e.what(), "'abc' は浮動小数点数ではありません");
  }
  EXPECT_EQ(f.sheet.Row(1).count_text, "5");
  EXPECT_EQ(f.sheet.PurchaseAmount(), 0);
  EXPECT_EQ(f.sheet.StatusMessage(), kStartStatusMessage);
  EXPECT_FALSE(f.sheet.SheetModified());
}

// Changing units runs a calculation at once, even while loading, but changing the target runs one
// only when not loading. After units go back to 1 at target 105, expected × 100 equals 105 ×
// purchase. At target 100 the three rows need 400.
TEST(CalculateCountsTest, UnitsChangeCalculatesAtOnceAndTargetOnlyOutsideLoading) {
  SheetFixture f;
  PrepareRows(f.sheet, {"2.0", "4.0", "8.0"});
  f.sheet.SetUnits(2);
  EXPECT_EQ(f.sheet.Row(1).count_text, "4");
  EXPECT_EQ(f.sheet.PurchaseAmount(), 800);

  f.sheet.SetLoadingSheet(true);
  f.sheet.SetTargetPercent(105);
  EXPECT_EQ(f.sheet.ExpectedAmount(), 800) << "no run while loading";
  f.sheet.SetUnits(1);
  EXPECT_EQ(f.sheet.ExpectedAmount() * 100, 105 * f.sheet.PurchaseAmount())
      << "units run even while loading";

  f.sheet.SetLoadingSheet(false);
  f.sheet.SetTargetPercent(100);
  EXPECT_EQ(f.sheet.ExpectedAmount(), 400);
}

// A second run over the same inputs gives the same counts but still marks the sheet modified.
TEST(CalculateCountsTest, RunningTwiceGivesTheSameAndMarksAgain) {
  SheetFixture f;
  PrepareRows(f.sheet, {"5.0", "3.0", "2.5"});
  CalculateCounts(f.sheet);
  f.sheet.MarkClean();
  CalculateCounts(f.sheet);
  EXPECT_EQ(f.sheet.Row(2).count_text, "2");
  EXPECT_EQ(f.sheet.PurchaseAmount(), 500);
  EXPECT_TRUE(f.sheet.SheetModified());
}

// The pass counts fit counts that start at the units value and grow by it each pass: 1 + 998 =
// 999, and 7 + 142 × 7 = 1001, the first multiple of 7 past 999.
TEST(SearchCountsTest, OverflowComesAtThePassTheCountsReach999) {
  struct Case {
    const char* name;
    long double odds;
    int rows;
    int units;
    int passes;
  };
  for (const Case c : {Case{"18 rows at 17.9", 17.9L, 18, 1, 998}, Case{"0.5", 0.5L, 1, 1, 998},
                       Case{"0.5 units 7", 0.5L, 1, 7, 142}}) {
    SCOPED_TRACE(c.name);
    CountInputs in;
    in.units = c.units;
    for (int i = 0; i < c.rows; ++i) {
      in.included[i] = true;
      in.odds[i] = c.odds;
    }
    const CountOutcome out = SearchCounts(in);
    EXPECT_TRUE(out.overflow);
    EXPECT_EQ(out.passes, c.passes);
    EXPECT_EQ(out.total, kOverflowTotal);
  }
}

// Checks the stopping rule directly: for each included row, count × odds × 100, computed in long
// double, must not fall below total × target percent.
TEST(SearchCountsTest, EveryIncludedRowPassesAgainstTheFinalTotal) {
  CountInputs in;
  in.included.fill(false);
  in.included[0] = in.included[1] = in.included[2] = true;
  in.odds[0] = 3.7L;
  in.odds[1] = 12.4L;
  in.odds[2] = 6.1L;
  const CountOutcome out = SearchCounts(in);
  ASSERT_FALSE(out.overflow);
  for (int i = 0; i < 3; ++i) {
    const long double payout = static_cast<long double>(out.counts[i]) * in.odds[i] * 100.0L;
    EXPECT_GE(payout, static_cast<long double>(out.total * in.target_percent)) << i;
  }
}

}  // namespace
}  // namespace pelnaro::core
