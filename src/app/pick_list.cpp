/*
 * Implements the pick-only list; the constructor passes its initial selection through Select, so
 * an invalid index throws there as it would later.
 */
#include "app/pick_list.h"

#include <stdexcept>
#include <utility>

namespace pelnaro::app {

PickList::PickList(std::vector<core::Cp932String> items, int selection) : items_(std::move(items)) {
  Select(selection);
}

const core::Cp932String& PickList::Text() const {
  // A static empty string lets Text return a reference even when nothing is selected.
  static const core::Cp932String kEmpty;
  return selection_ == kNoSelection ? kEmpty : items_[selection_];
}

void PickList::Select(int index) {
  if (index != kNoSelection && (index < 0 || index >= static_cast<int>(items_.size()))) {
    throw std::out_of_range("list item index out of range");
  }
  selection_ = index;
}

}  // namespace pelnaro::app
