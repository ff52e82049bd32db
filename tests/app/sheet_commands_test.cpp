#include "app/sheet_commands.h"

#include <gtest/gtest.h>

#include "core/calculation.h"
#include "support/sheet_fakes.h"

namespace pelnaro::app {
namespace {

using testing::RecordingObserver;
using testing::SheetFixture;

TEST(CheckAllTest, AllTickedAlreadyChangesNothing) {
  SheetFixture f;
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  SBCheckONClick(f.sheet);
  EXPECT_TRUE(seen.events.empty());
  EXPECT_FALSE(f.sheet.SheetModified());
}

TEST(CheckAllTest, OnlyRowsThatChangeRunTheirAction) {
  SheetFixture f;
  f.sheet.SetIncluded(5, false);
  f.sheet.MarkClean();
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);

  SBCheckONClick(f.sheet);

  EXPECT_TRUE(f.sheet.Row(5).included);
  EXPECT_EQ(seen.Count(core::SheetField::kIncluded), 1);
  EXPECT_TRUE(f.sheet.SheetModified());
}

TEST(CheckAllTest, OffThenOnTicksEveryRowInOrder) {
  SheetFixture f;
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  SBCheckOFFClick(f.sheet);
  SBCheckONClick(f.sheet);
  std::vector<int> rows;
  for (const auto& [field, row] : seen.events) {
    if (field == core::SheetField::kIncluded) rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 36u);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(rows[i], i % 18 + 1);
  for (int row = 1; row <= core::kRowCount; ++row) EXPECT_TRUE(f.sheet.Row(row).included);
  EXPECT_TRUE(f.sheet.SheetModified());
}

TEST(TargetBackTo100Test, CalculatesOnlyWhenTheTargetMoves) {
  for (auto command : {&SBMoku100Click, &N1001Click}) {
    SheetFixture f;
    command(f.sheet);
    EXPECT_FALSE(f.sheet.SheetModified()) << "at 100 already: no calculation";
    EXPECT_EQ(f.sheet.StatusMessage(), core::kStartStatusMessage);

    f.sheet.SetTargetPercent(150);
    f.sheet.MarkClean();
    command(f.sheet);
    EXPECT_EQ(f.sheet.TargetPercent(), 100);
    EXPECT_TRUE(f.sheet.SheetModified()) << "only the calculation marks it";
  }
}

}  // namespace
}  // namespace pelnaro::app
