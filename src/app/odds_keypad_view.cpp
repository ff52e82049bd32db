/*
 * Defines the out-of-line virtual destructor of the keypad dialog's abstract view interface.
 */
#include "app/odds_keypad_view.h"

namespace pelnaro::app {

OddsKeypadView::~OddsKeypadView() = default;

}  // namespace pelnaro::app
