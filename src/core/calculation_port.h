#pragma once

#include <string>

namespace pelnaro::core {

// What the calculation needs from the person in front of it.
class CalculationPort {
 public:
  virtual ~CalculationPort() = default;
  // The modal error box (caption "エラー", error icon, one OK button); returns
  // once it has been answered. `message` is UTF-8 with CR LF line ends.
  virtual void ShowCalculationError(const std::string& message) = 0;
};

}  // namespace pelnaro::core
