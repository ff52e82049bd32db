#pragma once

#include <exception>
#include <utility>

#include "app/user_port.h"
#include "core/pelnaro_error.h"

namespace pelnaro::ui {

// Runs a command that a widget started. A PelnaroError ends the command at the
// point where it was raised and is shown here in the application's error
// report: an exception must never reach Qt's event loop, which would end the
// program. Every slot that starts a command goes through this one place.
template <typename Command>
void RunCommand(app::UserPort& port, Command&& command) {
  try {
    std::forward<Command>(command)();
  } catch (const core::PelnaroError& error) {
    port.ShowErrorReport(error.what());
  } catch (const std::exception& error) {
    // Not a failure the program foresees (no converter, no memory), but the
    // person's work is still in the window: report it rather than end.
    port.ShowErrorReport(error.what());
  }
}

}  // namespace pelnaro::ui
