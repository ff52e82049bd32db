#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/user_port.h"

class QWidget;

namespace pelnaro::ui {

// The user port with real modal boxes, file dialogs, the desktop's web browser
// and the system clock. Boxes and dialogs belong to the window the user is
// working in (a modal dialog first, else the active window).
class QtUserPort : public app::UserPort {
 public:
  // `program_folder` is where both file dialogs open the first time, with its
  // trailing separator.
  explicit QtUserPort(const QString& program_folder);

  void ShowCalculationError(const std::string& message) override;
  app::SaveAnswer AskToSaveChanges() override;
  app::ConfirmAnswer Confirm(const std::string& message) override;
  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<std::string> ChooseFileToSave(const std::string& proposed_name) override;
  void ShowErrorReport(const std::string& message) override;
  void OpenWebAddress(const std::string& address) override;
  app::CalendarDate Today() override;

 private:
  // Each dialog reopens in the folder last used in it.
  QString open_folder_;
  QString save_folder_;
  QString last_opened_name_;  // proposed by the open dialog: the file last chosen in it
};

}  // namespace pelnaro::ui
