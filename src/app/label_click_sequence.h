#pragma once

namespace pelnaro::app {

// The four captions whose clicks, in the order 予想額, 購入額, 口数, 目標,
// widen the main window to show its inspection area.
enum class SequenceLabel { kExpectedAmount, kPurchaseAmount, kUnits, kTarget };

enum class WidenWindow { kNo, kYes };

// DebugClickStage (0 to 3) and its moves. The widening is one way: once the
// window is wide, further clicks only move the stage.
class LabelClickSequence {
 public:
  // Label7Click, Label6Click, Label32Click and Label2Click in one place; says
  // whether the window's outer width must now become kWidenedOuterWidth.
  WidenWindow Click(SequenceLabel label);

  int DebugClickStage() const { return stage_; }

  static constexpr int kWidenedOuterWidth = 1150;  // pixels

 private:
  int stage_ = 0;
};

}  // namespace pelnaro::app
