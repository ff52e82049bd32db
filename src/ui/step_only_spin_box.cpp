#include "ui/step_only_spin_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace pelnaro::ui {

StepOnlySpinBox::StepOnlySpinBox(int minimum, int maximum, int step, QWidget* parent)
    : QSpinBox(parent) {
  setRange(minimum, maximum);
  setSingleStep(step);
  setWrapping(false);
  setAccelerated(false);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A read-only editor refuses every way of changing the text by hand at once:
  // keys, paste, cut, drop, middle-click and the input method.
  lineEdit()->setReadOnly(true);
}

void StepOnlySpinBox::stepBy(int steps) {
  QSpinBox::stepBy(steps);
  // Qt selects the text after a step, as if inviting typing; there is none.
  lineEdit()->deselect();
}

void StepOnlySpinBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->ignore();  // Qt would step ten at once
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void StepOnlySpinBox::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

}  // namespace pelnaro::ui
