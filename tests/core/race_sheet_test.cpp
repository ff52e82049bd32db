/*
 * Checks how RaceSheet setters affect SheetModified and observer events, how target percent and
 * units are clamped, how the WindowTitle function is built from a path and the modified mark, and
 * how LoadingSheetGuard resets the loading flag. Each test starts from a fresh SheetFixture.
 * RecordingObserver collects (field, row) pairs in the order the sheet reports them, so a test can
 * check both whether a change was reported and where it came in the sequence.
 */
#include "core/race_sheet.h"

#include <gtest/gtest.h>

#include "core/document_state.h"
#include "support/sheet_expectations.h"
#include "support/sheet_fakes.h"

namespace pelnaro::core {
namespace {

using testing::RecordingObserver;
using testing::SheetFixture;

TEST(RaceSheetTest, StartValues) {
  SheetFixture f;
  testing::ExpectStartValues(f.sheet);
  EXPECT_EQ(f.sheet.StatusMessage(), "オッズを連続入力して、自動計算を実行して下さい");
  EXPECT_FALSE(f.sheet.LoadingSheet());
  EXPECT_EQ(f.sheet.WindowTitle(), "Pelnaro");
}

// On a fresh sheet the first three setters write values the sheet already holds, so nothing is
// reported and the sheet stays clean. ClearBetName is different: it reports and marks even for a
// row whose name is already empty.
TEST(RaceSheetTest, TextFieldsMarkOnlyRealChangesButClearingAlwaysCounts) {
  SheetFixture f;
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);

  f.sheet.SetRaceName("");
  f.sheet.SetOddsText(4, "999.9");
  f.sheet.SetBetName(18, "");
  EXPECT_FALSE(f.sheet.SheetModified());
  EXPECT_TRUE(seen.events.empty());

  f.sheet.ClearBetName(3);  // already empty
  EXPECT_TRUE(f.sheet.SheetModified());
  EXPECT_EQ(seen.Count(SheetField::kBetName), 1);

  // The unary plus turns each captureless lambda into a plain function pointer, so the braced list
  // deduces as one initializer_list type.
  for (auto set :
       {+[](RaceSheet& s) { s.SetRaceName("x"); }, +[](RaceSheet& s) { s.SetComment("x"); },
        +[](RaceSheet& s) { s.SetResultNote("x"); }, +[](RaceSheet& s) { s.SetBetName(18, "x"); },
        +[](RaceSheet& s) { s.SetOddsText(1, "12.5"); }}) {
    // Cleaning before each setter means each SheetModified check reflects that one setter alone.
    f.sheet.MarkClean();
    set(f.sheet);
    EXPECT_TRUE(f.sheet.SheetModified());
  }
}

TEST(RaceSheetTest, CountTextAndAmountsMarkNothing) {
  SheetFixture f;
  f.sheet.SetCountText(2, "12");
  f.sheet.SetPurchaseAmount(500);
  f.sheet.SetExpectedAmount(500);
  EXPECT_FALSE(f.sheet.SheetModified());
}

// The first call finds row 7 already ticked on a fresh sheet, so nothing happens. Unticking it
// reports the row's kIncluded event first and kDocumentState second, so the row action runs before
// the sheet is marked.
TEST(RaceSheetTest, IncludedRunsTheRowActionThenMarks) {
  SheetFixture f;
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  f.sheet.SetIncluded(7, true);  // already ticked: nothing runs
  EXPECT_TRUE(seen.events.empty());

  f.sheet.SetIncluded(7, false);
  ASSERT_EQ(seen.events.size(), 2u);
  EXPECT_EQ(seen.events[0], std::make_pair(SheetField::kIncluded, 7));
  EXPECT_EQ(seen.events[1].first, SheetField::kDocumentState);
  EXPECT_TRUE(f.sheet.SheetModified());
}

TEST(RaceSheetTest, TargetAndUnitsAreBroughtIntoRange) {
  struct Case {
    int set_target, want_target, set_units, want_units;
  };
  // Target 5 rises to 10 and 2500 falls to 2000. Units 0 and -3 rise to 1, and 250 falls to 100.
  // Target 103 is kept, which shows clamping does not round to a step. The edge values 10, 2000, 1
  // and 100 pass through unchanged.
  for (const Case c : {Case{5, 10, 0, 1}, Case{2500, 2000, 250, 100}, Case{103, 103, -3, 1},
                       Case{10, 10, 1, 1}, Case{2000, 2000, 100, 100}}) {
    SCOPED_TRACE(c.set_target);
    SheetFixture f;
    f.sheet.SetTargetPercent(c.set_target);
    f.sheet.SetUnits(c.set_units);
    EXPECT_EQ(f.sheet.TargetPercent(), c.want_target);
    EXPECT_EQ(f.sheet.Units(), c.want_units);
  }
}

// At target 10 and units 100, stepping one further clamps back to the value already held. No event
// fires, and no calculation runs.
TEST(RaceSheetTest, StepPastAnEndIsNoChange) {
  SheetFixture f;
  f.sheet.SetTargetPercent(10);
  f.sheet.SetUnits(100);
  f.sheet.MarkClean();
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  f.sheet.SetTargetPercent(10 - kTargetStep);
  f.sheet.SetUnits(100 + kUnitsStep);
  EXPECT_TRUE(seen.events.empty());
  EXPECT_FALSE(f.sheet.SheetModified()) << "no calculation ran";
}

struct TitleCase {
  const char* path;
  bool modified;
  const char* title;
};

// The file name is whatever follows the last '/', the last '\\' or a drive colon, as "D:x.race"
// shows. An empty path shows no name part. " *" is appended only when modified.
TEST(WindowTitleTest, FollowsFileAndMark) {
  const TitleCase cases[] = {
      {"", false, "Pelnaro"},
      {"", true, "Pelnaro *"},
      {"/home/u/a.b.race", false, "Pelnaro\u3000- a.b.race"},
      {"/home/u/a.b.race", true, "Pelnaro\u3000- a.b.race *"},
      {"C:\\races\\有馬.race", false, "Pelnaro\u3000- 有馬.race"},
      {"D:x.race", true, "Pelnaro\u3000- x.race *"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WindowTitle(c.path, c.modified), c.title);
  }
}

TEST(WindowTitleTest, MarkModifiedAndMarkCleanReachTheTitle) {
  SheetFixture f;
  f.sheet.SetCurrentFilePath("/tmp/x/a.b.race");
  f.sheet.MarkModified();
  EXPECT_EQ(f.sheet.WindowTitle(), "Pelnaro\u3000- a.b.race *");
  f.sheet.MarkClean();
  EXPECT_EQ(f.sheet.WindowTitle(), "Pelnaro\u3000- a.b.race");
}

// The guard's destructor clears the flag even when the scope is left by an exception.
TEST(LoadingSheetGuardTest, ClearsTheFlagOnEveryEnd) {
  SheetFixture f;
  try {
    LoadingSheetGuard guard(f.sheet);
    EXPECT_TRUE(f.sheet.LoadingSheet());
    throw 1;
  } catch (int) {
  }
  EXPECT_FALSE(f.sheet.LoadingSheet());
}

}  // namespace
}  // namespace pelnaro::core
