#pragma once

#include <QDialog>
#include <array>

#include "app/odds_entry.h"
#include "app/odds_keypad_view.h"
#include "app/user_port.h"

class QLabel;
class QPushButton;

namespace pelnaro::ui {

// The odds keypad `Form2`: a thin view over app::OddsEntry, which holds the
// entry, the key states, the row and the mode. The dialog shows what OddsEntry
// says and forwards every key click and every typed character to it; it is
// created hidden once and shown modally by OddsEntry::OpenOddsKeypad.
//
// Typed characters reach OddsEntry::FormKeyPress whichever control has the
// focus, as backspace 8, carriage return 13, Escape 27 or one of
// "0123456789." (the numeric keypad's digits and decimal key included). No
// key takes the focus or acts as a default button, so a typed Enter is one
// ENTER and never a button press besides.
class OddsKeypadDialog : public QDialog, public app::OddsKeypadView {
  Q_OBJECT

 public:
  // Client area, in pixels.
  static constexpr int kClientWidth = 233;
  static constexpr int kClientHeight = 307;

  // Becomes `entry`'s view until destroyed; `entry` and `port` (which shows the
  // error report of a failed command) must outlive the dialog.
  OddsKeypadDialog(app::OddsEntry& entry, app::UserPort& port, QWidget* parent = nullptr);
  ~OddsKeypadDialog() override;

  // app::OddsKeypadView
  void ShowModal() override;
  void RequestClose() override;
  void Refresh() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kKeypadKeyCount = 11;  // SB0..SB9 and SBPeriod

  void BuildLabels();
  void BuildKeys();
  void BuildCommandButtons();
  template <typename Handler>
  void Run(Handler&& handler);

  app::OddsEntry& entry_;
  app::UserPort& port_;
  QLabel* row_number_ = nullptr;  // Label_Odds
  QLabel* row_name_ = nullptr;    // Label_Info
  QLabel* entry_text_ = nullptr;  // Label_Num
  // Indexed by the underlying value of app::KeypadKey (k0..k9, kPoint).
  std::array<QPushButton*, kKeypadKeyCount> keys_{};
};

}  // namespace pelnaro::ui
