#pragma once

#include <QSpinBox>

namespace pelnaro::ui {

// A spin box whose value changes only by one step at a time, through its arrow
// buttons or the Up and Down keys, and never beyond its range (a step past an
// end leaves the value at that end). Typing, pasting, cutting, the wheel, Page
// Up/Down and the context menu change nothing.
class StepOnlySpinBox : public QSpinBox {
  Q_OBJECT

 public:
  StepOnlySpinBox(int minimum, int maximum, int step, QWidget* parent = nullptr);

  void stepBy(int steps) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace pelnaro::ui
