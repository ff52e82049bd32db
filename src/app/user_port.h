#pragma once

#include <optional>
#include <string>

#include "core/calculation_port.h"

namespace pelnaro::app {

// Answers to the save question on New, Open and closing.
enum class SaveAnswer { kYes, kNo, kCancel };
// Answers to the two-button confirmation of the clearing commands.
enum class ConfirmAnswer { kYes, kCancel };

struct CalendarDate {
  int year = 0;
  int month = 0;    // 1 to 12
  int day = 0;      // 1 to 31
  int weekday = 0;  // 0 = Sunday to 6 = Saturday
};

// Everything the commands of src/app ask of the person or the desktop. The
// widgets implement it with real modal boxes and dialogs; tests with a
// scripted fake. All texts are UTF-8; paths are native paths.
class UserPort : public core::CalculationPort {
 public:
  ~UserPort() override;

  // "確認": "データに変更があります。\r\n保存しますか？" with Yes, No, Cancel.
  virtual SaveAnswer AskToSaveChanges() = 0;
  // "確認" with "はい(&Y)" and "キャンセル".
  virtual ConfirmAnswer Confirm(const std::string& message) = 0;
  // The open dialog; nothing when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  // The save dialog proposing `proposed_name` (a plain file name); nothing when cancelled.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& proposed_name) = 0;
  // The application's error report: caption "Pelnaro", error icon, OK; the
  // message as raised, the report adds the full stop.
  virtual void ShowErrorReport(const std::string& message) = 0;
  // The desktop's default action for a web address; the outcome is not examined.
  virtual void OpenWebAddress(const std::string& address) = 0;
  // One reading of the clock.
  virtual CalendarDate Today() = 0;
};

}  // namespace pelnaro::app
