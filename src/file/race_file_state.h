#pragma once

#include <vector>

#include "core/cp932.h"
#include "file/line_buffer.h"
#include "file/row_field_table.h"

namespace pelnaro::file {

// The 23 placeholder lines that the line buffer and the parsed row view hold
// when the program starts (code page 932). Not a readable race file: lines 2
// and 3 are not numbers.
std::vector<core::Cp932String> SampleLines();

// What the race file layer keeps for the whole run: one instance, owned by
// the application next to the sheet.
struct RaceFileState {
  // Both views start with SampleLines().
  RaceFileState();

  LineBuffer line_buffer;      // between the sheet and a race file
  LineBuffer parsed_row_view;  // one line per row line of the last read
  RowFieldTable row_fields;
};

}  // namespace pelnaro::file
