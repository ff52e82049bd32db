#pragma once

namespace pelnaro::core {

enum class SheetField {
  kRaceName,
  kComment,
  kResultNote,
  kTargetPercent,
  kUnits,
  kIncluded,
  kBetName,
  kOddsText,
  kCountText,
  kPurchaseAmount,
  kExpectedAmount,
  kStatusMessage,
  kDocumentState,  // CurrentFilePath, SheetModified and so the window title
};

// The view: told of every real change, synchronously, before the change's
// reaction runs, so that it repaints what changed.
class SheetObserver {
 public:
  virtual ~SheetObserver() = default;
  // `row` is 1 to 18 for row fields, 0 for the others.
  virtual void OnSheetChanged(SheetField field, int row) = 0;
};

}  // namespace pelnaro::core
