/*
 * Feeds LabelClickSequence lists of label clicks, then compares the last click's widen answer and
 * the stage it ends at. Clicking expected, purchase, units, target in that order widens the
 * window. Expected may be repeated at the start, and target may be clicked again after widening.
 * Any other click out of turn drops the stage back to 0.
 */
#include "app/label_click_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelnaro::app {
namespace {

constexpr SequenceLabel E = SequenceLabel::kExpectedAmount;  // 予想額
constexpr SequenceLabel P = SequenceLabel::kPurchaseAmount;  // 購入額
constexpr SequenceLabel U = SequenceLabel::kUnits;           // 口数
constexpr SequenceLabel T = SequenceLabel::kTarget;          // 目標

struct SequenceCase {
  const char* name;
  std::vector<SequenceLabel> clicks;
  bool widens_on_last;
  int stage_after;
};

const SequenceCase kCases[] = {
    {"in order", {E, P, U, T}, true, 3},
    {"expected twice first", {E, E, P, U, T}, true, 3},
    {"purchase left out", {E, U, T}, false, 0},
    {"purchase twice", {E, P, P, U, T}, false, 0},
    {"target again after widening", {E, P, U, T, T}, true, 3},
    {"restart after a wrong click", {E, P, T, E, P, U, T}, true, 3},
    {"units out of turn", {U}, false, 0},
    {"stops at two", {E, P}, false, 2},
};

TEST(LabelClickSequenceTest, Sequences) {
  for (const SequenceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    LabelClickSequence sequence;
    WidenWindow last = WidenWindow::kNo;
    // Only the final click's answer is kept, so a case checks widening on its last step alone.
    for (SequenceLabel label : c.clicks) last = sequence.Click(label);
    EXPECT_EQ(last == WidenWindow::kYes, c.widens_on_last);
    EXPECT_EQ(sequence.DebugClickStage(), c.stage_after);
  }
}

}  // namespace
}  // namespace pelnaro::app
