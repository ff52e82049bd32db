/*
 * Checks WriteSheetLines, which replaces a buffer's lines with the sheet's 23 file lines: five
 * header lines followed by 18 row lines. Also checks SampleLines, the placeholder lines a fresh
 * RaceFileState holds in both its line buffer and its parsed row view.
 */
#include "file/race_file_writer.h"

#include <gtest/gtest.h>

#include "file/race_file_state.h"
#include "file_test_support.h"
#include "support/sheet_fakes.h"

namespace pelnaro::file {
namespace {

using testing::Cp932;
using testing::SheetFixture;

TEST(WriteSheetLinesTest, NewSheetGivesTheGoldenBytes) {
  SheetFixture f;
  LineBuffer buffer;
  WriteSheetLines(f.sheet, buffer);
  EXPECT_EQ(buffer.Lines().size(), 23u);
  const std::string text = buffer.FileText();
  // 23 lines, each ending in CR LF, make 266 bytes that must equal the stored fixture.
  EXPECT_EQ(text.size(), 266u);
  EXPECT_EQ(text, testing::ReadBytes(testing::FixturePath("new_sheet.race")));
}

TEST(WriteSheetLinesTest, EachFieldOnItsLine) {
  SheetFixture f;
  core::RaceSheet& s = f.sheet;
  s.SetLoadingSheet(true);  // no calculation on the target
  s.SetRaceName(Cp932("有馬記念 , \"G1\""));
  s.SetTargetPercent(103);
  s.SetComment(Cp932(" 寸評 "));
  s.SetResultNote("x,y");
  s.SetBetName(1, Cp932("単勝 01"));
  s.SetOddsText(1, "10.0");
  s.SetCountText(1, "1");
  s.SetIncluded(2, false);
  s.SetBetName(2, "say \"hi\"");
  s.SetOddsText(2, " not a number ");
  s.SetCountText(2, "");

  // A buffer of 30 lines ends with 23, so the write replaces the buffer's contents instead of
  // overwriting lines in place.
  LineBuffer buffer(std::vector<core::Cp932String>(30, "old"));
  WriteSheetLines(s, buffer);
  const auto& lines = buffer.Lines();
  ASSERT_EQ(lines.size(), 23u);
  // Race name, comment and result note are written as they are, including commas, quotes and
  // blanks.
  EXPECT_EQ(lines[0], Cp932("有馬記念 , \"G1\""));  // only row names are quoted
  EXPECT_EQ(lines[1], "103");
  EXPECT_EQ(lines[2], "1");
  EXPECT_EQ(lines[3], Cp932(" 寸評 "));
  EXPECT_EQ(lines[4], "x,y");
  EXPECT_EQ(lines[5], Cp932("1,\"単勝 01\",10.0,1"));
  // The name is quoted with its inner quotes doubled. Odds and count are written raw, blanks and
  // emptiness included.
  EXPECT_EQ(lines[6], "0,\"say \"\"hi\"\"\", not a number ,");
  EXPECT_EQ(lines[22], "1,\"\",999.9,0");
}

// Rows 1 to 16 are ticked and rows 17 and 18 are not. The target and units lines hold text that a
// read rejects as not a whole number.
TEST(SampleLinesTest, TwentyThreePlaceholderLines) {
  const auto lines = SampleLines();
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], Cp932("2013-12-23(日) 中山10R 有馬記念"));
  EXPECT_EQ(lines[1], "AAA");
  EXPECT_EQ(lines[4], "DDD");
  EXPECT_EQ(lines[5], Cp932("1,\"単勝 01\",10.0,1"));
  EXPECT_EQ(lines[20], Cp932("1,\"単勝 16\",10.0,1"));
  EXPECT_EQ(lines[21], Cp932("0,\"単勝 17\",10.0,1"));
  EXPECT_EQ(lines[22], Cp932("0,\"単勝 18\",10.0,1"));
  const RaceFileState state;
  EXPECT_EQ(state.line_buffer.Lines(), lines);
  EXPECT_EQ(state.parsed_row_view.Lines(), lines);
}

}  // namespace
}  // namespace pelnaro::file
