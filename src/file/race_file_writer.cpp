/*
 * Turns a race sheet into the line form of a race file. It builds five header lines and then one
 * comma-separated line per bet row, and hands them to the buffer in one SetLines call, so the
 * buffer's old content goes all at once.
 */
#include "file/race_file_writer.h"

#include <string>
#include <vector>

#include "file/row_line_splitter.h"

namespace pelnaro::file {

void WriteSheetLines(const core::RaceSheet& sheet, LineBuffer& buffer) {
  std::vector<core::Cp932String> lines;
  // Five header lines plus one per row, reserved up front so the pushes do not reallocate.
  lines.reserve(5 + core::kRowCount);
  lines.push_back(sheet.RaceName());
  lines.push_back(std::to_string(sheet.TargetPercent()));
  lines.push_back(std::to_string(sheet.Units()));
  lines.push_back(sheet.Comment());
  lines.push_back(sheet.ResultNote());
  for (int row = 1; row <= core::kRowCount; ++row) {
    const core::BetRow& bet = sheet.Row(row);
    // Only the bet name is quoted; the odds and count texts go in as they are, so the reader ends
    // each of them at its first comma or blank.
    core::Cp932String line = bet.included ? "1," : "0,";
    line += QuoteRowField(bet.bet_name);
    line += ',';
    line += bet.odds_text;
    line += ',';
    line += bet.count_text;
    lines.push_back(std::move(line));
  }
  buffer.SetLines(std::move(lines));
}

}  // namespace pelnaro::file
