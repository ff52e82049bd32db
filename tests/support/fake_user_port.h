#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/user_port.h"

// A question with no scripted answer left fails the running test. GoogleTest
// is the default; a Qt Test file defines this before including the header.
#ifndef PELNARO_FAKE_PORT_MISSING_ANSWER
#include <gtest/gtest.h>
#define PELNARO_FAKE_PORT_MISSING_ANSWER(call) ADD_FAILURE() << "no scripted answer left for " << (call)
#endif

namespace pelnaro::testing {

// A scripted person at the desk. Each question takes the next scripted answer,
// front first; a question with no answer left fails the test and gets the
// cautious answer (Cancel, no file). Every call is logged in order, so a test
// can check what was asked, with what, and when.
class FakeUserPort : public app::UserPort {
 public:
  std::deque<app::SaveAnswer> save_answers;
  std::deque<app::ConfirmAnswer> confirm_answers;
  std::deque<std::optional<std::string>> files_to_open;
  std::deque<std::optional<std::string>> files_to_save;
  // What every reading of the clock gives: Sunday 2 February 2014.
  app::CalendarDate today{2014, 2, 2, 0};

  // Runs while the calculation's error "box" is up.
  std::function<void()> on_calculation_error;

  // One entry per call: the function's name, then ": " and its argument if it has one.
  std::vector<std::string> calls;

  // How many times the function `name` was called.
  int Count(std::string_view name) const {
    int n = 0;
    for (const std::string& call : calls) {
      const std::string_view head = std::string_view(call).substr(0, call.find(':'));
      n += head == name;
    }
    return n;
  }

  void ShowCalculationError(const std::string& message) override {
    Log("ShowCalculationError", message);
    if (on_calculation_error) on_calculation_error();
  }
  app::SaveAnswer AskToSaveChanges() override {
    Log("AskToSaveChanges");
    return Next(save_answers, app::SaveAnswer::kCancel);
  }
  app::ConfirmAnswer Confirm(const std::string& message) override {
    Log("Confirm", message);
    return Next(confirm_answers, app::ConfirmAnswer::kCancel);
  }
  std::optional<std::string> ChooseFileToOpen() override {
    Log("ChooseFileToOpen");
    return Next(files_to_open, std::optional<std::string>());
  }
  std::optional<std::string> ChooseFileToSave(const std::string& proposed_name) override {
    Log("ChooseFileToSave", proposed_name);
    return Next(files_to_save, std::optional<std::string>());
  }
  void ShowErrorReport(const std::string& message) override { Log("ShowErrorReport", message); }
  void OpenWebAddress(const std::string& address) override { Log("OpenWebAddress", address); }
  app::CalendarDate Today() override {
    Log("Today");
    return today;
  }

 private:
  void Log(std::string_view name) { calls.emplace_back(name); }
  void Log(std::string_view name, const std::string& argument) {
    calls.push_back(std::string(name) + ": " + argument);
  }

  template <typename T>
  T Next(std::deque<T>& script, T cautious) {
    if (script.empty()) {
      PELNARO_FAKE_PORT_MISSING_ANSWER(calls.back());
      return cautious;
    }
    T answer = script.front();
    script.pop_front();
    return answer;
  }
};

}  // namespace pelnaro::testing
