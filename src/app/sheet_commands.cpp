/*
 * Implements the sheet's toolbar and menu commands as free functions over a RaceSheet, asking the
 * port for confirmation before either clearing command.
 */
#include "app/sheet_commands.h"

namespace pelnaro::app {
namespace {

void SetAllIncluded(core::RaceSheet& sheet, bool included) {
  // Sheet rows are numbered 1 to kRowCount, not from 0.
  for (int row = 1; row <= core::kRowCount; ++row) sheet.SetIncluded(row, included);
}

void SetTargetTo100(core::RaceSheet& sheet) {
  // Both target commands go through this helper, so they always set the same value, kTargetStart.
  sheet.SetTargetPercent(core::kTargetStart);
}

}  // namespace

void SBCheckONClick(core::RaceSheet& sheet) {
  SetAllIncluded(sheet, true);
}

void SBCheckOFFClick(core::RaceSheet& sheet) {
  SetAllIncluded(sheet, false);
}

void SBMClearClick(core::RaceSheet& sheet, UserPort& port) {
  // Any answer other than Yes returns before a single name is touched.
  if (port.Confirm(kClearNamesQuestion) != ConfirmAnswer::kYes) return;
  for (int row = 1; row <= core::kRowCount; ++row) sheet.ClearBetName(row);
}

void SBRaceClearClick(core::RaceSheet& sheet, UserPort& port) {
  if (port.Confirm(kClearRaceNameQuestion) != ConfirmAnswer::kYes) return;
  sheet.ClearRaceName();
}

void SBMoku100Click(core::RaceSheet& sheet) {
  SetTargetTo100(sheet);
}

void N1001Click(core::RaceSheet& sheet) {
  SetTargetTo100(sheet);
}

}  // namespace pelnaro::app
