#pragma once

#include <QPoint>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace pelnaro::testing {

// The centre of a spin box's up or down arrow, in the spin box's coordinates.
inline QPoint SpinArrowCentre(QSpinBox* spin, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.subControls = QStyle::SC_All;
  option.buttonSymbols = spin->buttonSymbols();
  option.frame = spin->hasFrame();
  return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin).center();
}

}  // namespace pelnaro::testing
