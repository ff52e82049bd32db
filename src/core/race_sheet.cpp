/*
 * Holds the race sheet's fields and document state, and tells every registered observer of each
 * real change. Text setters go through SetText, which ignores an unchanged value and otherwise
 * notifies and then marks the sheet modified. ClearText notifies and marks even when the field was
 * already empty. MarkModified and MarkClean notify kDocumentState only when the flag flips, so the
 * title repaints once per transition. Target and units changes run CalculateCounts after
 * notifying, the target only outside LoadingSheet.
 */
#include "core/race_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "core/calculation.h"
#include "core/document_state.h"

namespace pelnaro::core {

void RaceSheet::AddObserver(SheetObserver* observer) {
  observers_.push_back(observer);
}

void RaceSheet::RemoveObserver(SheetObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

const BetRow& RaceSheet::Row(int row) const {
  // Rows are counted from 1, so row 1 is rows_[0]; 0 or 19 throws std::out_of_range before any
  // change or notification.
  if (row < 1 || row > kRowCount) throw std::out_of_range("row number out of 1..18");
  return rows_[row - 1];
}

BetRow& RaceSheet::MutableRow(int row) {
  // Reuses Row's range check so that both accessors reject the same row numbers.
  return const_cast<BetRow&>(Row(row));
}

void RaceSheet::Notify(SheetField field, int row) {
  // Copy: an observer may remove itself while being told.
  const std::vector<SheetObserver*> observers = observers_;
  // Observers are told in the order they were added; one added during this loop is not told this
  // time.
  for (SheetObserver* observer : observers) observer->OnSheetChanged(field, row);
}

void RaceSheet::SetText(Cp932String& field, const Cp932String& text, SheetField which, int row) {
  if (field == text) return;
  field = text;
  Notify(which, row);
  MarkModified();
}

void RaceSheet::ClearText(Cp932String& field, SheetField which, int row) {
  field.clear();
  Notify(which, row);
  MarkModified();
}

void RaceSheet::SetRaceName(const Cp932String& text) {
  SetText(race_name_, text, SheetField::kRaceName, 0);
}
void RaceSheet::ClearRaceName() {
  ClearText(race_name_, SheetField::kRaceName, 0);
}
void RaceSheet::SetComment(const Cp932String& text) {
  SetText(comment_, text, SheetField::kComment, 0);
}
void RaceSheet::ClearComment() {
  ClearText(comment_, SheetField::kComment, 0);
}
void RaceSheet::SetResultNote(const Cp932String& text) {
  SetText(result_note_, text, SheetField::kResultNote, 0);
}
void RaceSheet::ClearResultNote() {
  ClearText(result_note_, SheetField::kResultNote, 0);
}

void RaceSheet::SetBetName(int row, const Cp932String& text) {
  SetText(MutableRow(row).bet_name, text, SheetField::kBetName, row);
}
void RaceSheet::ClearBetName(int row) {
  ClearText(MutableRow(row).bet_name, SheetField::kBetName, row);
}
void RaceSheet::SetOddsText(int row, const Cp932String& text) {
  SetText(MutableRow(row).odds_text, text, SheetField::kOddsText, row);
}

void RaceSheet::SetCountText(int row, const Cp932String& text) {
  Cp932String& field = MutableRow(row).count_text;
  // Unlike the other text setters, a count change is notified but never marks the sheet modified.
  if (field == text) return;
  field = text;
  Notify(SheetField::kCountText, row);
}

void RaceSheet::SetIncluded(int row, bool included) {
  BetRow& bet_row = MutableRow(row);
  if (bet_row.included == included) return;
  bet_row.included = included;
  // The row check action: the view enables or greys the row's odds and count,
  // then the sheet is marked.
  Notify(SheetField::kIncluded, row);
  MarkModified();
}

void RaceSheet::SetTargetPercent(int percent) {
  // For example, 3 becomes 10 and 2500 becomes 2000; the clamp runs before the equality test, so a
  // request that clamps to the current value is no change.
  percent = std::clamp(percent, kTargetMin, kTargetMax);
  if (percent == target_percent_) return;
  target_percent_ = percent;
  Notify(SheetField::kTargetPercent);
  if (!loading_sheet_) CalculateCounts(*this);
}

void RaceSheet::SetUnits(int units) {
  units = std::clamp(units, kUnitsMin, kUnitsMax);
  if (units == units_) return;
  units_ = units;
  Notify(SheetField::kUnits);
  // Runs even while LoadingSheet is set, unlike the target.
  CalculateCounts(*this);
}

// Amounts are notified but never mark the sheet modified.
void RaceSheet::SetPurchaseAmount(std::int32_t yen) {
  if (yen == purchase_amount_) return;
  purchase_amount_ = yen;
  Notify(SheetField::kPurchaseAmount);
}

void RaceSheet::SetExpectedAmount(std::int32_t yen) {
  if (yen == expected_amount_) return;
  expected_amount_ = yen;
  Notify(SheetField::kExpectedAmount);
}

// Changing the path alone leaves the modified flag as it is; the title repaints through
// kDocumentState.
void RaceSheet::SetCurrentFilePath(const std::string& path) {
  if (path == current_file_path_) return;
  current_file_path_ = path;
  Notify(SheetField::kDocumentState);
}

void RaceSheet::MarkModified() {
  const bool was_modified = sheet_modified_;
  sheet_modified_ = true;
  if (!was_modified) Notify(SheetField::kDocumentState);
}

void RaceSheet::MarkClean() {
  const bool was_modified = sheet_modified_;
  sheet_modified_ = false;
  if (was_modified) Notify(SheetField::kDocumentState);
}

std::string RaceSheet::WindowTitle() const {
  return core::WindowTitle(current_file_path_, sheet_modified_);
}

void RaceSheet::SetStatusMessage(const std::string& message) {
  if (message == status_message_) return;
  status_message_ = message;
  Notify(SheetField::kStatusMessage);
}

}  // namespace pelnaro::core
