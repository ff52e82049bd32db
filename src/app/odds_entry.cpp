/*
 * Links the keypad to the sheet: each dialog event changes the keypad and asks the view to
 * repaint. ENTER writes the normalised entry into the loaded row. In continuous mode the next row
 * is loaded within the same modal run.
 */
#include "app/odds_entry.h"

namespace pelnaro::app {

void OddsEntry::KeyClick(KeypadKey key) {
  // The on-screen keys never look at ReplaceOnFirstKey.
  keypad_.ApplyKey(key);
  Refresh();
}

void OddsEntry::SBClearClick() {
  keypad_.Clear();
  Refresh();
}

void OddsEntry::SBOKClick() {
  if (keypad_.Entry().empty()) return;
  // The view repaints before the write, so it shows the normalised text: "12" becomes "12.0", and
  // "1" becomes "1.0" and then "1.1".
  const core::Cp932String odds = keypad_.NormaliseEntry();
  Refresh();
  if (odds_row_ >= 1 && odds_row_ <= core::kRowCount) sheet_.SetOddsText(odds_row_, odds);
  if (continuous_odds_mode_) {
    // The dialog stays open with the next row loaded; after row 18 the walk closes it.
    AdvanceOddsRow(odds_row_);
  } else {
    Close();
  }
}

void OddsEntry::SBCancelClick() {
  Close();
}

void OddsEntry::FormKeyPress(char character) {
  switch (keypad_.KeyPress(character)) {
    case KeyPressAction::kEnter:
      SBOKClick();
      break;
    case KeyPressAction::kClose:
      SBCancelClick();
      break;
    case KeyPressAction::kNone:
      Refresh();
      break;
  }
}

void OddsEntry::SBRowClick(int row) {
  OpenOddsKeypad(row);
}

void OddsEntry::SBORenzokuClick() {
  continuous_odds_mode_ = true;
  OpenOddsKeypad(1);
}

void OddsEntry::O1Click() {
  SBORenzokuClick();
}

void OddsEntry::LoadOddsRow(int row) {
  const core::BetRow& bet_row = sheet_.Row(row);
  odds_row_ = row;
  row_number_text_ = std::to_string(row);
  keypad_.Load(bet_row.odds_text);
  row_name_ = bet_row.bet_name;
  Refresh();
}

void OddsEntry::OpenOddsKeypad(int row) {
  LoadOddsRow(row);
  // The caption is chosen from the mode before ShowModal blocks. The mode is cleared only after
  // the dialog closes, so a later single-row edit shows the single-row caption.
  FormShow();
  if (view_ != nullptr) view_->ShowModal();
  FormClose();
}

void OddsEntry::AdvanceOddsRow(int row) {
  // Any row but 1 to 17 ends the walk rather than loading a row that is not there.
  if (row >= 1 && row < core::kRowCount) {
    LoadOddsRow(row + 1);
  } else {
    Close();
  }
}

void OddsEntry::FormShow() {
  caption_ = continuous_odds_mode_ ? kContinuousOddsCaption : kSingleRowOddsCaption;
  Refresh();
}

// Runs once the dialog has closed, however it was closed.
void OddsEntry::FormClose() {
  continuous_odds_mode_ = false;
}

void OddsEntry::Close() {
  if (view_ != nullptr) view_->RequestClose();
}

void OddsEntry::Refresh() {
  if (view_ != nullptr) view_->Refresh();
}

}  // namespace pelnaro::app
