/*
 * Gives the UI tests a UserPort with fixed answers: each question returns the one value set in its
 * answer field, every time it is asked, with Cancel or no file until a test sets otherwise.
 * Messages, proposed file names and web addresses are appended to their own vectors, and save
 * questions are only counted. ShowCalculationError also runs on_calculation_error, if set, before
 * it returns.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/user_port.h"

namespace pelnaro::testing {

// A user port that shows nothing: it records what was asked and gives the
// answers a test scripted.
class FakeUserPort : public app::UserPort {
 public:
  void ShowCalculationError(const std::string& message) override {
    calculation_errors.push_back(message);
    if (on_calculation_error) on_calculation_error();
  }
  app::SaveAnswer AskToSaveChanges() override {
    // The save question has no argument, so only the number of times it was asked is kept.
    ++save_questions;
    return save_answer;
  }
  app::ConfirmAnswer Confirm(const std::string& message) override {
    confirmations.push_back(message);
    return confirm_answer;
  }
  // Nothing is recorded here; the same value comes back on every call.
  std::optional<std::string> ChooseFileToOpen() override { return file_to_open; }
  std::optional<std::string> ChooseFileToSave(const std::string& proposed_name) override {
    proposed_names.push_back(proposed_name);
    return file_to_save;
  }
  void ShowErrorReport(const std::string& message) override { error_reports.push_back(message); }
  void OpenWebAddress(const std::string& address) override { web_addresses.push_back(address); }
  app::CalendarDate Today() override { return today; }

  std::vector<std::string> calculation_errors;
  std::function<void()> on_calculation_error;  // runs while the "box" is up
  int save_questions = 0;
  // Cancel is the starting answer, so a test that forgets to set one gets the cautious outcome.
  app::SaveAnswer save_answer = app::SaveAnswer::kCancel;
  std::vector<std::string> confirmations;
  app::ConfirmAnswer confirm_answer = app::ConfirmAnswer::kCancel;
  std::optional<std::string> file_to_open;
  std::vector<std::string> proposed_names;
  std::optional<std::string> file_to_save;
  std::vector<std::string> error_reports;
  std::vector<std::string> web_addresses;
  // Today gives this same date on every call.
  app::CalendarDate today{2014, 2, 2, 0};
};

}  // namespace pelnaro::testing
