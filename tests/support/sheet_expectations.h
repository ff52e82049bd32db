#pragma once

#include <gtest/gtest.h>

#include "core/race_sheet.h"

namespace pelnaro::testing {

// The sheet as a new window shows it and as New leaves it.
inline void ExpectStartValues(const core::RaceSheet& s) {
  EXPECT_EQ(s.RaceName(), "");
  EXPECT_EQ(s.Comment(), "");
  EXPECT_EQ(s.ResultNote(), "");
  EXPECT_EQ(s.TargetPercent(), 100);
  EXPECT_EQ(s.Units(), 1);
  for (int row = 1; row <= core::kRowCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(s.Row(row).included);
    EXPECT_EQ(s.Row(row).bet_name, "");
    EXPECT_EQ(s.Row(row).odds_text, "999.9");
    EXPECT_EQ(s.Row(row).count_text, "0");
  }
  EXPECT_EQ(s.PurchaseAmount(), 0);
  EXPECT_EQ(s.ExpectedAmount(), 0);
  EXPECT_FALSE(s.SheetModified());
}

}  // namespace pelnaro::testing
