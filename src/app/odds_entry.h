#pragma once

#include <string>

#include "app/odds_keypad.h"
#include "app/odds_keypad_view.h"
#include "core/cp932.h"
#include "core/race_sheet.h"

namespace pelnaro::app {

// The keypad's caption in each mode (UTF-8).
inline constexpr char kContinuousOddsCaption[] = "★ オッズ連続入力モード ★";
inline constexpr char kSingleRowOddsCaption[] = "オッズ編集";

// Odds entry: the keypad dialog's logic and the two ways of opening it — one
// row from its edit button, or every row 1 to 18 in turn in continuous mode.
// One object lives for the run beside the sheet and holds OddsRow,
// ContinuousOddsMode and ReplaceOnFirstKey (in its keypad).
//
// A dialog drives it like this:
//  - digit, point and BACK keys: KeyClick with the key's code;
//  - クリア, ENTER, 中止: SBClearClick, SBOKClick, SBCancelClick;
//  - every character typed while the dialog is active, whichever control has
//    focus: FormKeyPress (backspace 8, carriage return 13, Escape 27);
//  - the close box: just close; ShowModal returning is the close event;
//  - after each call, and on Refresh, repaint from the readers below.
// The dialog never picks its caption or clears the mode itself: OpenOddsKeypad
// does both around ShowModal.
class OddsEntry {
 public:
  explicit OddsEntry(core::RaceSheet& sheet) : sheet_(sheet) {}
  OddsEntry(const OddsEntry&) = delete;
  OddsEntry& operator=(const OddsEntry&) = delete;

  // The dialog, or nullptr for none; it must stay alive while it is set.
  void SetView(OddsKeypadView* view) { view_ = view; }

  // What the dialog shows.
  const core::Cp932String& Entry() const { return keypad_.Entry(); }  // Label_Num
  bool KeyEnabled(KeypadKey key) const { return keypad_.KeyEnabled(key); }
  const std::string& Caption() const { return caption_; }  // UTF-8, chosen when shown
  // Label_Odds: the loaded row's number in decimal, "1" to "18".
  const std::string& RowNumberText() const { return row_number_text_; }
  // Label_Info: the loaded row's bet name as it was when loaded, possibly empty.
  const core::Cp932String& RowName() const { return row_name_; }

  // The odds entry variables. All start at 0 or false.
  int OddsRow() const { return odds_row_; }  // the row ENTER writes, 1 to 18
  bool ContinuousOddsMode() const { return continuous_odds_mode_; }
  bool ReplaceOnFirstKey() const { return keypad_.ReplaceOnFirstKey(); }

  // Dialog events.
  void KeyClick(KeypadKey key);  // SB0Click..SB9Click, SBPeriodClick, SBBackClick
  void SBClearClick();           // クリア
  // ENTER: nothing on an empty entry; otherwise normalise it, write it as row
  // OddsRow's odds (marking the sheet modified only when the text changes; an
  // OddsRow outside 1 to 18 writes nothing), then move on in continuous mode
  // or close.
  void SBOKClick();
  void SBCancelClick();  // 中止: close, writing nothing
  void FormKeyPress(char character);

  // Main window events.
  void SBRowClick(int row);  // SB1Click..SB18Click: edit row 1 to 18 alone
  void SBORenzokuClick();    // オッズ連続入力: walk rows 1 to 18
  void O1Click();            // the menu item: runs SBORenzokuClick

  // Puts row `row` (1 to 18) into the keypad: OddsRow, its number, its odds
  // text as the entry with ReplaceOnFirstKey set, its name, and the keys.
  void LoadOddsRow(int row);
  // Loads row `row` and shows the dialog modally; returns once it has closed,
  // with ContinuousOddsMode cleared.
  void OpenOddsKeypad(int row);
  // Continuous mode after row `row` was written: the next row, or close after 18.
  void AdvanceOddsRow(int row);

 private:
  void FormShow();
  void FormClose();
  void Close();
  void Refresh();

  core::RaceSheet& sheet_;
  OddsKeypadView* view_ = nullptr;
  OddsKeypad keypad_;
  int odds_row_ = 0;
  bool continuous_odds_mode_ = false;
  std::string caption_;
  std::string row_number_text_;
  core::Cp932String row_name_;
};

}  // namespace pelnaro::app
