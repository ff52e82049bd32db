#pragma once

#include <array>
#include <vector>

#include "core/cp932.h"
#include "core/race_sheet.h"

namespace pelnaro::file {

// The fields of the 18 row lines as the reader last split them: 5 fields by
// 18 rows of code page 932 text. Lives for the whole run, starts empty and is
// never emptied; each read overwrites only the cells of the fields its lines
// hold, so a short row line leaves the other cells of its row as they were.
class RowFieldTable {
 public:
  static constexpr int kFieldCount = 5;

  // `field` 1 to 5, `row` 1 to 18; anything else throws std::out_of_range.
  const core::Cp932String& Cell(int field, int row) const;

  // Stores the first five of `fields` into fields 1.. of `row`; further
  // fields are dropped, cells beyond the given fields keep their text.
  void StoreRowFields(int row, const std::vector<core::Cp932String>& fields);

 private:
  std::array<std::array<core::Cp932String, kFieldCount>, core::kRowCount> cells_{};
};

}  // namespace pelnaro::file
