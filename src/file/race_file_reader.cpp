#include "file/race_file_reader.h"

#include "core/number_text.h"
#include "file/row_line_splitter.h"

namespace pelnaro::file {
namespace {

constexpr int kFirstRowLine = 6;
// " ＞": a space and the full-width greater-than sign in code page 932.
constexpr char kViewLineEnd[] = " \x81\x84";

}  // namespace

core::Cp932String ParsedViewLine(const RowFieldTable& table, int row) {
  core::Cp932String line;
  for (int field = 1; field <= RowFieldTable::kFieldCount; ++field) {
    if (field > 1) line += ' ';
    line += table.Cell(field, row);
  }
  line += kViewLineEnd;
  return line;
}

void ReadSheetLines(core::RaceSheet& sheet, RaceFileState& state) {
  const LineBuffer& lines = state.line_buffer;
  state.parsed_row_view.Clear();
  sheet.SetRaceName(lines.Line(1));
  sheet.SetTargetPercent(core::ConvertWholeNumber(lines.Line(2)));
  // A changed units value calculates right here, on the rows from before the
  // read; the file's rows only arrive with ApplyRowFields below.
  sheet.SetUnits(core::ConvertWholeNumber(lines.Line(3)));
  sheet.SetComment(lines.Line(4));
  sheet.SetResultNote(lines.Line(5));

  std::vector<core::Cp932String> view;
  view.reserve(core::kRowCount);
  for (int row = 1; row <= core::kRowCount; ++row) {
    state.row_fields.StoreRowFields(row, SplitRowLine(lines.Line(kFirstRowLine - 1 + row)));
    view.push_back(ParsedViewLine(state.row_fields, row));
  }
  state.parsed_row_view.SetLines(std::move(view));

  ApplyRowFields(sheet, state.row_fields);
  sheet.SetPurchaseAmount(0);
  sheet.SetExpectedAmount(0);
}

void ApplyRowFields(core::RaceSheet& sheet, const RowFieldTable& table) {
  // Every row goes through unticked, so a row ticked before and after still
  // runs its check action twice and marks the sheet.
  for (int row = 1; row <= core::kRowCount; ++row) sheet.SetIncluded(row, false);
  for (int row = 1; row <= core::kRowCount; ++row) {
    if (table.Cell(1, row) == "1") sheet.SetIncluded(row, true);
  }
  for (int row = 1; row <= core::kRowCount; ++row) sheet.SetBetName(row, table.Cell(2, row));
  for (int row = 1; row <= core::kRowCount; ++row) sheet.SetOddsText(row, table.Cell(3, row));
  for (int row = 1; row <= core::kRowCount; ++row) sheet.SetCountText(row, table.Cell(4, row));
}

}  // namespace pelnaro::file
