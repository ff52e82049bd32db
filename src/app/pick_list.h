#pragma once

#include <vector>

#include "core/cp932.h"

namespace pelnaro::app {

// Selection index of a list with no item selected.
inline constexpr int kNoSelection = -1;

// A drop-down list from which the user can only pick: fixed items and a
// selection that may be none. Its text is the selected item's, or empty.
class PickList {
 public:
  // `selection` is kNoSelection or an index into `items`.
  PickList(std::vector<core::Cp932String> items, int selection);

  const std::vector<core::Cp932String>& Items() const { return items_; }
  // kNoSelection, or 0 to Items().size() − 1.
  int Selection() const { return selection_; }
  // The selected item's text; empty when nothing is selected.
  const core::Cp932String& Text() const;

  // Selects item `index`, or nothing with kNoSelection. Any other index is a
  // programming error and throws std::out_of_range, leaving the selection.
  void Select(int index);

 private:
  std::vector<core::Cp932String> items_;
  int selection_ = kNoSelection;
};

}  // namespace pelnaro::app
