/*
 * Checks ResetSheet, which returns a filled sheet to start values in a fixed order of steps. With
 * units already 1, the reset runs no calculation. With units 5, moving units back to 1 starts a
 * calculation on rows that still hold the old odds, and the order of observer events exposes the
 * steps. A PelnaroError thrown by that calculation ends the reset, so the steps after it leave
 * their fields as they were.
 */
#include "core/reset_sheet.h"

#include <gtest/gtest.h>

#include "core/calculation.h"
#include "core/pelnaro_error.h"
#include "support/sheet_expectations.h"
#include "support/sheet_fakes.h"

namespace pelnaro::core {
namespace {

using testing::RecordingObserver;
using testing::ExpectStartValues;
using testing::SheetFixture;

// Moves every editable field away from its start value. Even rows end ticked and odd rows
// unticked.
void Dirty(RaceSheet& sheet) {
  sheet.SetRaceName("race");
  sheet.SetComment("comment");
  sheet.SetResultNote("result");
  for (int row = 1; row <= kRowCount; ++row) {
    sheet.SetBetName(row, "name");
    sheet.SetOddsText(row, "17.9");
    sheet.SetIncluded(row, row % 2 == 0);
    sheet.SetCountText(row, "3");
  }
  sheet.SetTargetPercent(150);
  sheet.SetPurchaseAmount(700);
  sheet.SetExpectedAmount(1050);
}

// The current file path and the status message are outside the reset. The title shows no " *", so
// a completed reset leaves the sheet unmarked even though Dirty had marked it.
TEST(ResetSheetTest, WithUnitsOneRunsNoCalculation) {
  SheetFixture f;
  Dirty(f.sheet);
  f.sheet.SetCurrentFilePath("/r/a.race");
  f.sheet.SetStatusMessage("untouched");
  LoadingSheetGuard loading(f.sheet);
  ResetSheet(f.sheet);
  ExpectStartValues(f.sheet);
  EXPECT_EQ(f.sheet.StatusMessage(), "untouched");
  EXPECT_EQ(f.sheet.WindowTitle(), "Pelnaro\u3000- a.race");
  EXPECT_EQ(f.sheet.CurrentFilePath(), "/r/a.race");
}

TEST(ResetSheetTest, WithUnitsFiveCalculatesOnTheOldOddsAtStepFive) {
  SheetFixture f;
  Dirty(f.sheet);
  // Units differ from 1 here, so the reset's change of units triggers a calculation.
  f.sheet.SetUnits(5);
  // Clearing the boxes raised by Dirty means the count below reflects only the reset.
  f.port.boxes.clear();
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  LoadingSheetGuard loading(f.sheet);

  ResetSheet(f.sheet);

  // All 18 rows included at 17.9 with units 1 overflow: the box came up during
  // the reset, and its status message outlives it.
  EXPECT_EQ(f.port.boxes.size(), 1u);
  EXPECT_EQ(f.sheet.StatusMessage(), kCalculationFailed);
  ExpectStartValues(f.sheet);

  // The calculation ran between the units and the reset of odds and counts.
  const auto first = [&](SheetField field) {
    for (size_t i = 0; i < seen.events.size(); ++i) {
      if (seen.events[i].first == field) return i;
    }
    return seen.events.size();
  };
  // Bet names, ticks and units are reset first, then the calculation sets the status message, and
  // only after that are counts and odds reset.
  EXPECT_LT(first(SheetField::kBetName), first(SheetField::kIncluded));
  EXPECT_LT(first(SheetField::kIncluded), first(SheetField::kUnits));
  EXPECT_LT(first(SheetField::kUnits), first(SheetField::kStatusMessage));
  EXPECT_LT(first(SheetField::kStatusMessage), first(SheetField::kCountText));
  EXPECT_LT(first(SheetField::kCountText), first(SheetField::kOddsText));
}

// Row 9's odds "x" make the calculation at step five throw. By then the comment has been cleared
// and units set to 1, while the purchase amount, row 9's odds and row 1's count are still as they
// were.
TEST(ResetSheetTest, OddsThatAreNotANumberEndTheResetAtStepFive) {
  SheetFixture f;
  f.sheet.SetComment("kept?");
  f.sheet.SetLoadingSheet(true);
  f.sheet.SetUnits(5);  // no box: the start odds do not overflow
  f.sheet.SetOddsText(9, "x");
  f.sheet.SetCountText(1, "5");
  f.sheet.SetPurchaseAmount(9000);

  EXPECT_THROW(ResetSheet(f.sheet), PelnaroError);

  EXPECT_EQ(f.sheet.Comment(), "");
  EXPECT_EQ(f.sheet.Units(), 1);
  EXPECT_EQ(f.sheet.PurchaseAmount(), 9000) << "step 6 was not reached";
  EXPECT_EQ(f.sheet.Row(9).odds_text, "x");
  EXPECT_EQ(f.sheet.Row(1).count_text, "5");
  EXPECT_TRUE(f.sheet.SheetModified());
}

}  // namespace
}  // namespace pelnaro::core
