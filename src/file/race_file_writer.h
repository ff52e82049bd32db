#pragma once

#include "core/race_sheet.h"
#include "file/line_buffer.h"

namespace pelnaro::file {

// Replaces the whole content of `buffer` with the 23 lines of `sheet`: race
// name, target percent, units, comment, result note, then one row line per
// row ("1" or "0", the quoted bet name, odds text, count text, separated by
// commas). Texts go in unchanged, except that a quote in a bet name is
// doubled so that the reader gives the name back. Cannot fail.
void WriteSheetLines(const core::RaceSheet& sheet, LineBuffer& buffer);

}  // namespace pelnaro::file
