#include "core/reset_sheet.h"

namespace pelnaro::core {

void ResetSheet(RaceSheet& sheet) {
  // Emptying always counts as a change, so these mark the sheet on the way.
  sheet.ClearRaceName();
  sheet.ClearComment();
  sheet.ClearResultNote();
  for (int row = 1; row <= kRowCount; ++row) sheet.ClearBetName(row);
  for (int row = 1; row <= kRowCount; ++row) sheet.SetIncluded(row, true);
  // New holds LoadingSheet, so this calculates nothing.
  sheet.SetTargetPercent(kTargetStart);
  // This one does calculate when the units were not 1: on every row included
  // and the odds from before the reset. Its status message outlives the reset;
  // a failure on an odds text ends the reset here.
  sheet.SetUnits(kUnitsStart);
  sheet.SetPurchaseAmount(0);
  sheet.SetExpectedAmount(0);
  // The title is derived from the document state, so showing the bare product
  // name at this point would be overwritten by the MarkClean below anyway.
  for (int row = 1; row <= kRowCount; ++row) sheet.SetOddsText(row, kStartOddsText);
  for (int row = 1; row <= kRowCount; ++row) sheet.SetCountText(row, kStartCountText);
  sheet.MarkClean();
}

}  // namespace pelnaro::core
