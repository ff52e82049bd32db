/*
 * Moves a click stage from 0 to 3 as the captions are clicked in order; a click out of order sends
 * it back to 0.
 */
#include "app/label_click_sequence.h"

namespace pelnaro::app {

WidenWindow LabelClickSequence::Click(SequenceLabel label) {
  switch (label) {
    // 予想額 restarts the sequence at 1 from any stage.
    case SequenceLabel::kExpectedAmount:
      stage_ = 1;
      break;
    case SequenceLabel::kPurchaseAmount:
      stage_ = stage_ == 1 ? 2 : 0;
      break;
    case SequenceLabel::kUnits:
      stage_ = stage_ == 2 ? 3 : 0;
      break;
    case SequenceLabel::kTarget:
      if (stage_ == 3) return WidenWindow::kYes;  // the stage stays 3
      stage_ = 0;
      break;
  }
  return WidenWindow::kNo;
}

}  // namespace pelnaro::app
