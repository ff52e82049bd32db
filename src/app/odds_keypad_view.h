#pragma once

namespace pelnaro::app {

// What the odds entry needs from the keypad dialog. The dialog reads
// everything it shows from OddsEntry and forwards its events there.
class OddsKeypadView {
 public:
  virtual ~OddsKeypadView();

  // Shows the dialog modally and returns once it has closed, for whatever
  // reason (a requested close, the close box, Escape handled by the toolkit).
  virtual void ShowModal() = 0;
  // Asks the open dialog to close. Takes effect when the handler that asked
  // returns, as closing a modal dialog does; ShowModal then returns.
  virtual void RequestClose() = 0;
  // Something the dialog shows has changed: repaint it from OddsEntry.
  virtual void Refresh() = 0;
};

}  // namespace pelnaro::app
