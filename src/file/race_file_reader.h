#pragma once

#include "core/race_sheet.h"
#include "file/line_buffer.h"
#include "file/race_file_state.h"
#include "file/row_field_table.h"

namespace pelnaro::file {

// Fills `sheet` from the lines of `state.line_buffer`, each value through the
// sheet's setters so that their reactions run in this order:
//  1. the parsed row view is emptied;
//  2. race name := line 1;
//  3. target := line 2 as a whole number (brought into 10..2000 percent);
//     this calculates unless LoadingSheet is set;
//  4. units := line 3 as a whole number (1..100 tickets); a change always
//     calculates — on the rows as they stand before step 7;
//  5. comment := line 4, result note := line 5;
//  6. each row line 6..23 is split into `state.row_fields` (only the fields
//     it holds, up to five) and its view line appended to the parsed view;
//  7. ApplyRowFields;
//  8. purchase and expected amounts := 0 yen.
// Throws core::PelnaroError "'%s' は整数ではありません" when line 2 or 3 is not a
// whole number (a missing line reads as empty), and passes on the failure of
// a calculation started at step 3 or 4; what was set before stays set, the
// parsed view stays empty and the row fields untouched.
void ReadSheetLines(core::RaceSheet& sheet, RaceFileState& state);

// Puts fields 1 to 4 of `table` into the 18 rows: unticks every row, ticks
// those whose field 1 is exactly "1" (each change runs the row check action),
// then sets names, odds and counts, unchecked.
void ApplyRowFields(core::RaceSheet& sheet, const RowFieldTable& table);

// The parsed view's line for `row`: the five cells joined by single spaces,
// then " ＞" (U+FF1E in code page 932).
core::Cp932String ParsedViewLine(const RowFieldTable& table, int row);

}  // namespace pelnaro::file
