#include "file/race_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/pelnaro_error.h"
#include "file/race_file_storage.h"
#include "file/race_file_writer.h"
#include "file_test_support.h"
#include "support/sheet_fakes.h"

namespace pelnaro::file {
namespace {

using core::kRowCount;
using core::SheetField;
using testing::Cp932;
using testing::MessageOf;
using testing::RecordingObserver;
using testing::SheetFixture;
using Lines = std::vector<core::Cp932String>;

// Lines 1..5 followed by 18 row lines; rows not given are written as a new
// sheet has them.
Lines FileLines(const std::string& target, const std::string& units, Lines rows = {}) {
  // Row lines not given are padded with the form WriteSheetLines produces for a new row, so every
  // file has exactly 5 + kRowCount lines.
  Lines lines = {"race", target, units, "comment", "result"};
  rows.resize(kRowCount, "1,\"\",999.9,0");
  lines.insert(lines.end(), rows.begin(), rows.end());
  return lines;
}

TEST(ReadSheetLinesTest, HandEditedFixture) {
  SheetFixture f;
  RaceFileState state;
  LoadLineBuffer(testing::FixturePath("hand_edited.race"), state.line_buffer);
  {
    core::LoadingSheetGuard loading(f.sheet);
    ReadSheetLines(f.sheet, state);
  }
  const core::RaceSheet& s = f.sheet;
  // Longer than the 48 bytes one may type: held whole.
  EXPECT_EQ(s.RaceName(),
            Cp932("2024-05-26(日) 東京11R 東京優駿（日本ダービー） 3連単 フォーメーション"));
  EXPECT_EQ(s.TargetPercent(), 103);  // leading blanks read, the step of 5 not enforced
  EXPECT_EQ(s.Units(), 3);
  EXPECT_EQ(s.Comment(), Cp932("寸評, カンマ入り"));
  EXPECT_EQ(s.ResultNote(), "");

  struct RowWant {
    bool included;
    std::string name, odds, count;  // UTF-8
  };
  const RowWant want[] = {
      {true, "単勝 01, 本命", "10.0", "12"},
      {true, "ダブル\"引用", "2.5", "3"},
      {false, "x", "3.0", "1"},  // "01" is not "1"
      {false, "y", "abc", "7"},  // odds are not examined here
      {true, "長い名前は二十四バイトを超えても切れない", "4.0", "2"},
      {true, "n", "5.0", "4"},
      {false, "", "", ""},      // an empty line: a fresh table gives empty cells
      {true, "short", "", ""},  // fewer fields: the same
      {false, "", "999.9", "0"},
  };
  for (int row = 1; row <= kRowCount; ++row) {
    SCOPED_TRACE(row);
    // Rows 9 to 18 all use the last expectation.
    const RowWant& w = want[std::min(row, 9) - 1];
    EXPECT_EQ(s.Row(row).included, w.included);
    EXPECT_EQ(s.Row(row).bet_name, Cp932(w.name));
    EXPECT_EQ(s.Row(row).odds_text, w.odds);
    EXPECT_EQ(s.Row(row).count_text, w.count);
  }
  // Units 3 calculated on the start rows; the amounts then went back to 0.
  EXPECT_EQ(s.StatusMessage(), core::kCalculationDone);
  EXPECT_EQ(s.PurchaseAmount(), 0);
  EXPECT_EQ(s.ExpectedAmount(), 0);

  EXPECT_EQ(state.row_fields.Cell(5, 6), "extra");
  const Lines& view = state.parsed_row_view.Lines();
  ASSERT_EQ(view.size(), 18u);
  // The view joins four fields and a fifth with spaces, then adds a space and the full-width mark.
  // An empty row line therefore gives five spaces before the mark: four separators around empty
  // fields plus the one before the mark.
  EXPECT_EQ(view[0], Cp932("1 単勝 01, 本命 10.0 12  ＞"));
  EXPECT_EQ(view[5], Cp932("1 n 5.0 4 extra ＞"));
  EXPECT_EQ(view[6], Cp932("     ＞"));
}

// Names containing commas, quotes and spaces, and comments with leading or trailing blanks, must
// come back byte for byte.
TEST(ReadSheetLinesTest, WriteThenReadGivesTheSheetBack) {
  SheetFixture written;
  core::RaceSheet& w = written.sheet;
  // With the loading flag set on the written sheet, its target and units setters start no
  // calculation.
  w.SetLoadingSheet(true);
  w.SetRaceName(Cp932("有馬記念, \"G1\" "));
  w.SetTargetPercent(1995);
  w.SetUnits(7);
  w.SetComment(Cp932("寸評 ,\"x\""));
  w.SetResultNote(Cp932("結果"));
  for (int row = 1; row <= kRowCount; ++row) {
    w.SetIncluded(row, row % 3 != 0);
    w.SetBetName(row, Cp932("名 \"" + std::to_string(row) + "\", ソ表"));
    w.SetOddsText(row, std::to_string(row) + ".5");
    w.SetCountText(row, std::to_string(row * 7));
  }

  RaceFileState state;
  WriteSheetLines(w, state.line_buffer);
  SheetFixture read;
  // Re-splitting FileText sends the read through the same line-end handling a loaded file gets.
  state.line_buffer.SetText(state.line_buffer.FileText());
  ReadSheetLines(read.sheet, state);

  const core::RaceSheet& r = read.sheet;
  EXPECT_EQ(r.RaceName(), w.RaceName());
  EXPECT_EQ(r.TargetPercent(), w.TargetPercent());
  EXPECT_EQ(r.Units(), w.Units());
  EXPECT_EQ(r.Comment(), w.Comment());
  EXPECT_EQ(r.ResultNote(), w.ResultNote());
  for (int row = 1; row <= kRowCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(r.Row(row).included, w.Row(row).included);
    EXPECT_EQ(r.Row(row).bet_name, w.Row(row).bet_name);
    EXPECT_EQ(r.Row(row).odds_text, w.Row(row).odds_text);
    EXPECT_EQ(r.Row(row).count_text, w.Row(row).count_text);
  }
}

TEST(ReadSheetLinesTest, TargetAndUnitsAreBroughtIntoRange) {
  struct Case {
    const char* target;
    const char* units;
    int want_target;
    int want_units;
  } cases[] = {
      {"5", "0", 10, 1},
      {"2500", "250", 2000, 100},
      {"103", "100", 103, 100},
      {"10", "1", 10, 1},
      {"2000", "101", 2000, 100},
      {"  150", "+2", 150, 2},
      {"-5", "-2147483648", 10, 1},
      {"2147483647", "007", 2000, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " / " + c.units);
    SheetFixture f;
    RaceFileState state;
    state.line_buffer.SetLines(FileLines(c.target, c.units));
    core::LoadingSheetGuard loading(f.sheet);
    ReadSheetLines(f.sheet, state);
    EXPECT_EQ(f.sheet.TargetPercent(), c.want_target);
    EXPECT_EQ(f.sheet.Units(), c.want_units);
  }
}

TEST(ReadSheetLinesTest, BadWholeNumberStopsTheReadAtItsLine) {
  struct Case {
    const char* name;
    Lines lines;
    std::string message;
    int want_target;
  } cases[] = {
      {"trailing space on target", FileLines("150 ", "2"), "'150 ' は整数ではありません", 100},
      {"decimal units", FileLines("150", "1.5"), "'1.5' は整数ではありません", 150},
      {"units beyond 32 bits", FileLines("150", "2147483648"), "'2147483648' は整数ではありません",
       150},
      {"file of one line", {"race"}, "'' は整数ではありません", 100},
      {"shift-jis text decoded", FileLines(Cp932("百"), "1"), "'百' は整数ではありません", 100},
      {"the start sample lines", SampleLines(), "'AAA' は整数ではありません", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheetFixture f;
    RaceFileState state;
    state.row_fields.StoreRowFields(1, {"earlier"});
    state.line_buffer.SetLines(c.lines);
    f.sheet.SetComment("old comment");
    f.sheet.SetBetName(1, "old name");
    f.sheet.MarkClean();
    core::LoadingSheetGuard loading(f.sheet);

    EXPECT_EQ(MessageOf([&] { ReadSheetLines(f.sheet, state); }), c.message);
    EXPECT_EQ(f.sheet.RaceName(), state.line_buffer.Line(1));
    EXPECT_EQ(f.sheet.TargetPercent(), c.want_target);
    EXPECT_EQ(f.sheet.Units(), 1);
    EXPECT_EQ(f.sheet.Comment(), "old comment");
    EXPECT_EQ(f.sheet.Row(1).bet_name, "old name");
    EXPECT_TRUE(state.parsed_row_view.Lines().empty());
    EXPECT_EQ(state.row_fields.Cell(1, 1), "earlier");
    EXPECT_EQ(state.row_fields.Cell(2, 1), "");
  }
}

// Target and units land before the rows: a changed units value calculates on
// the rows from before the read, with the file's target; during Open the
// target alone calculates nothing.
TEST(ReadSheetLinesTest, CalculationsRunOnTheRowsBeforeTheRead) {
  SheetFixture f;
  // Only row 1 stays ticked, and its odds of 0.5 make the units calculation fail whatever the
  // target.
  for (int row = 2; row <= kRowCount; ++row) f.sheet.SetIncluded(row, false);
  f.sheet.SetOddsText(1, "0.5");  // overflows at any target
  f.sheet.MarkClean();
  RaceFileState state;
  // Units change from 1 to 2, so a calculation runs. Under the loading guard, the target change to
  // 150 starts none.
  state.line_buffer.SetLines(FileLines("150", "2", {"1,\"a\",2.0,9"}));
  RecordingObserver seen;
  f.sheet.AddObserver(&seen);
  {
    core::LoadingSheetGuard loading(f.sheet);
    ReadSheetLines(f.sheet, state);
  }
  EXPECT_EQ(f.port.boxes.size(), 1u);
  EXPECT_EQ(f.sheet.StatusMessage(), core::kCalculationFailed);
  // Row 1 still receives its count from the file after the failed calculation.
  EXPECT_EQ(f.sheet.Row(1).count_text, "9");
  EXPECT_EQ(f.sheet.PurchaseAmount(), 0);
  // The overflow's counts were written before any row check action ran.
  std::vector<SheetField> order;
  // Runs of the same field are collapsed into one entry, so the order can be compared field by
  // field regardless of how many rows fired.
  for (const auto& [field, row] : seen.events) {
    if (order.empty() || order.back() != field) order.push_back(field);
  }
  const std::vector<SheetField> want_start = {
      SheetField::kRaceName,       SheetField::kDocumentState,  SheetField::kTargetPercent,
      SheetField::kUnits,          SheetField::kStatusMessage,  SheetField::kCountText,
      SheetField::kPurchaseAmount, SheetField::kExpectedAmount, SheetField::kComment,
      SheetField::kResultNote,     SheetField::kIncluded};
  ASSERT_GE(order.size(), want_start.size());
  EXPECT_EQ(std::vector<SheetField>(order.begin(), order.begin() + want_start.size()), want_start);
  f.sheet.RemoveObserver(&seen);

  // Without LoadingSheet (re-applying the buffer) the target calculates too.
  f.port.boxes.clear();
  // Units stay 2, so only the target change calculates. It now runs on row 1 with odds 2.0 from
  // the first read, which succeeds with no box.
  state.line_buffer.SetLines(FileLines("155", "2"));
  ReadSheetLines(f.sheet, state);
  EXPECT_EQ(f.sheet.StatusMessage(), core::kCalculationDone);
  EXPECT_TRUE(f.port.boxes.empty());
}

// The start row 5 is ticked, so its odds "abc" make the units calculation throw. Units are already
// 3, but the comment line and the rows are never reached.
TEST(ReadSheetLinesTest, FailedCalculationEndsTheReadBeforeTheRows) {
  SheetFixture f;
  f.sheet.SetOddsText(5, "abc");
  RaceFileState state;
  state.line_buffer.SetLines(FileLines("100", "3"));
  core::LoadingSheetGuard loading(f.sheet);
  EXPECT_EQ(MessageOf([&] { ReadSheetLines(f.sheet, state); }),
            "'abc' は浮動小数点数ではありません");
  EXPECT_EQ(f.sheet.Units(), 3);
  EXPECT_EQ(f.sheet.Comment(), "");
  EXPECT_EQ(f.sheet.Row(5).odds_text, "abc");
  EXPECT_TRUE(state.parsed_row_view.Lines().empty());
}

TEST(ReadSheetLinesTest, ShortRowLinesKeepCellsOfAnEarlierRead) {
  SheetFixture f;
  RaceFileState state;
  state.line_buffer.SetLines(FileLines("100", "1", {"1,\"a\",2.0,3,five", "0,\"b\",4.0,5"}));
  ReadSheetLines(f.sheet, state);
  // Row 1 supplies only flag and name, so its odds and count keep the first read's values. The
  // empty line for row 2 stores nothing, and row 2 keeps "b" and its other fields.
  state.line_buffer.SetLines(FileLines("100", "1", {"0,\"c\"", ""}));
  ReadSheetLines(f.sheet, state);

  EXPECT_FALSE(f.sheet.Row(1).included);
  EXPECT_EQ(f.sheet.Row(1).bet_name, "c");
  EXPECT_EQ(f.sheet.Row(1).odds_text, "2.0");
  EXPECT_EQ(f.sheet.Row(1).count_text, "3");
  EXPECT_EQ(f.sheet.Row(2).bet_name, "b");  // the empty line stored nothing
  // The fifth field "five" from the first read survives the shorter second line.
  EXPECT_EQ(state.parsed_row_view.Lines()[0], "0 c 2.0 3 five \x81\x84");
  EXPECT_EQ(state.parsed_row_view.Lines()[1], "0 b 4.0 5  \x81\x84");
}

// Blanks and one pair of quotes around the flag are removed before it is compared with "1". Blanks
// inside the quotes stay, so "\"1 \"" does not tick. The name is read correctly in every case.
TEST(ReadSheetLinesTest, FlagTicksOnlyOnExactlyOne) {
  const struct {
    const char* field;
    bool ticked;
  } cases[] = {{"1", true},   {" 1 ", true}, {"\"1\"", true}, {"0", false},
               {"01", false}, {"", false},   {"1.0", false},  {"\"1 \"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SheetFixture f;
    RaceFileState state;
    state.line_buffer.SetLines(FileLines("100", "1", {std::string(c.field) + ",\"n\",2.0,1"}));
    ReadSheetLines(f.sheet, state);
    EXPECT_EQ(f.sheet.Row(1).included, c.ticked);
    EXPECT_EQ(f.sheet.Row(1).bet_name, "n");
  }
}

// Re-reading unchanged lines still runs every ticked row through untick and
// tick, so the sheet ends modified; with no row ticked nothing changes.
TEST(ApplyRowFieldsTest, TickedRowsMarkTheSheetEvenWhenUnchanged) {
  for (const bool any_ticked : {true, false}) {
    SCOPED_TRACE(any_ticked);
    SheetFixture f;
    if (!any_ticked) {
      for (int row = 1; row <= kRowCount; ++row) f.sheet.SetIncluded(row, false);
    }
    RaceFileState state;
    WriteSheetLines(f.sheet, state.line_buffer);
    ReadSheetLines(f.sheet, state);
    f.sheet.MarkClean();
    RecordingObserver seen;
    f.sheet.AddObserver(&seen);
    ReadSheetLines(f.sheet, state);
    EXPECT_EQ(f.sheet.SheetModified(), any_ticked);
    // A fresh sheet writes every row ticked, so each of the 18 rows reports kIncluded twice, once
    // for untick and once for tick.
    EXPECT_EQ(seen.Count(SheetField::kIncluded), any_ticked ? 2 * kRowCount : 0);
  }
}

// Fields past the fifth are not shown. A row with nothing stored shows five empty fields.
TEST(ParsedViewLineTest, EndsWithFullWidthGreaterThan) {
  RowFieldTable table;
  table.StoreRowFields(18, {"1", Cp932("単勝"), "2.0", "3", "x", "dropped"});
  EXPECT_EQ(ParsedViewLine(table, 18), Cp932("1 単勝 2.0 3 x ＞"));
  EXPECT_EQ(ParsedViewLine(table, 1), Cp932("     ＞"));
}

}  // namespace
}  // namespace pelnaro::file
