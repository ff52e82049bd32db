/*
 * Bounds-checked storage for the split row fields. Both methods check the 1-based row, and Cell
 * also checks the field number. A number out of range throws std::out_of_range before any cell is
 * touched.
 */
#include "file/row_field_table.h"

#include <algorithm>
#include <stdexcept>

namespace pelnaro::file {
namespace {

void CheckRow(int row) {
  if (row < 1 || row > core::kRowCount) throw std::out_of_range("row number out of 1..18");
}

}  // namespace

const core::Cp932String& RowFieldTable::Cell(int field, int row) const {
  CheckRow(row);
  if (field < 1 || field > kFieldCount) throw std::out_of_range("field number out of 1..5");
  // Numbers are 1-based outside and 0-based inside: field 1 of row 1 is cells_[0][0].
  return cells_[row - 1][field - 1];
}

void RowFieldTable::StoreRowFields(int row, const std::vector<core::Cp932String>& fields) {
  CheckRow(row);
  const std::size_t stored = std::min<std::size_t>(fields.size(), kFieldCount);
  for (std::size_t k = 0; k < stored; ++k) cells_[row - 1][k] = fields[k];
}

}  // namespace pelnaro::file
