/*
 * Runs the sheet's button commands against a SheetFixture. Changes are watched through a
 * RecordingObserver, and user interaction through a FakeUserPort that records each call as a line
 * of text. The tests pin which commands ask for confirmation, which rows fire change events, when
 * a calculation runs and when the sheet counts as modified.
 */
#include "app/sheet_commands.h"

#include <gtest/gtest.h>

#include "app/web_links.h"
#include "core/calculation.h"
#include "support/fake_user_port.h"
#include "support/sheet_fakes.h"

namespace pelnaro::app {
namespace {

using testing::FakeUserPort;
using testing::RecordingObserver;
using testing::SheetFixture;

// A new sheet has every row ticked, so ticking all finds nothing to change and fires no event.
TEST(CheckAllTest, AllTickedAlreadyChangesNothing) {
  SheetFixture f;
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  SBCheckONClick(f.sheet);
  EXPECT_TRUE(seen.events.empty());
  EXPECT_FALSE(f.sheet.SheetModified());
}

// Row 5 is unticked before observing starts. Ticking all then fires one kIncluded event, for that
// row only, and marks the sheet modified.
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

// Unticking all and then ticking all fires one event per row each time, rows 1 to 18 in order.
// That gives 36 events, where event i belongs to row i % 18 + 1.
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
  // Both commands set the target to 100 and calculate only if it was somewhere else. At 100
  // already the status keeps its start message and the sheet stays clean.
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

TEST(ClearCommandsTest, CancelChangesNothing) {
  SheetFixture f;
  f.sheet.SetBetName(3, "x");
  f.sheet.SetRaceName("race");
  f.sheet.MarkClean();
  FakeUserPort port;
  // One answer per confirmation, consumed in order by the two commands.
  port.confirm_answers = {ConfirmAnswer::kCancel, ConfirmAnswer::kCancel};

  SBMClearClick(f.sheet, port);
  SBRaceClearClick(f.sheet, port);

  // Each command asks its own question before touching anything, and with Cancel neither field
  // changes.
  EXPECT_EQ(port.calls,
            (std::vector<std::string>{std::string("Confirm: ") + kClearNamesQuestion,
                                      std::string("Confirm: ") + kClearRaceNameQuestion}));
  EXPECT_EQ(f.sheet.Row(3).bet_name, "x");
  EXPECT_EQ(f.sheet.RaceName(), "race");
  EXPECT_FALSE(f.sheet.SheetModified());
}

TEST(ClearCommandsTest, YesOnEmptyFieldsStillMarksModified) {
  // Yes counts as a change even when every field was already empty.
  for (auto command : {&SBMClearClick, &SBRaceClearClick}) {
    SheetFixture f;
    FakeUserPort port;
    port.confirm_answers = {ConfirmAnswer::kYes};
    command(f.sheet, port);
    EXPECT_TRUE(f.sheet.SheetModified());
  }
}

// Clearing names touches only bet names. Odds, tick marks and the race name are left alone.
TEST(ClearCommandsTest, YesEmptiesEveryNameAndNothingElse) {
  SheetFixture f;
  for (int row = 1; row <= core::kRowCount; ++row) f.sheet.SetBetName(row, "name");
  f.sheet.SetOddsText(2, "3.5");
  f.sheet.SetIncluded(4, false);
  f.sheet.SetRaceName("race");
  FakeUserPort port;
  port.confirm_answers = {ConfirmAnswer::kYes};

  SBMClearClick(f.sheet, port);

  for (int row = 1; row <= core::kRowCount; ++row) EXPECT_EQ(f.sheet.Row(row).bet_name, "");
  EXPECT_EQ(f.sheet.Row(2).odds_text, "3.5");
  EXPECT_FALSE(f.sheet.Row(4).included);
  EXPECT_EQ(f.sheet.RaceName(), "race");
}

// Each link command opens its address once through the port. The recorded call puts the call name
// before the address constant.
TEST(WebLinksTest, OpenTheirAddresses) {
  FakeUserPort port;
  JRA2Click(port);
  MakerPage1Click(port);
  EXPECT_EQ(port.calls,
            (std::vector<std::string>{std::string("OpenWebAddress: ") + kRacingAuthorityAddress,
                                      std::string("OpenWebAddress: ") + kMakerPageAddress}));
}

}  // namespace
}  // namespace pelnaro::app
