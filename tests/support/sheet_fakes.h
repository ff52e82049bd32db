#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/calculation_port.h"
#include "core/race_sheet.h"
#include "core/sheet_observer.h"

namespace pelnaro::testing {

// Records every calculation error box instead of showing it.
class RecordingCalculationPort : public core::CalculationPort {
 public:
  void ShowCalculationError(const std::string& message) override { boxes.push_back(message); }
  std::vector<std::string> boxes;
};

// Records the order of what the sheet reports, to check the order of side effects.
class RecordingObserver : public core::SheetObserver {
 public:
  void OnSheetChanged(core::SheetField field, int row) override { events.emplace_back(field, row); }
  int Count(core::SheetField field) const {
    int n = 0;
    for (const auto& event : events) n += event.first == field;
    return n;
  }
  std::vector<std::pair<core::SheetField, int>> events;
};

// A sheet with its own recording port, for tests that build one per case.
struct SheetFixture {
  RecordingCalculationPort port;
  core::RaceSheet sheet{port};
};

}  // namespace pelnaro::testing
