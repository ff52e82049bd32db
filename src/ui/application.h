#pragma once

#include <functional>

namespace pelnaro::ui {

enum class StartupMode {
  kRun,                  // the program as the user starts it
  kQuitAfterFirstPaint,  // the same start-up, ending once the window has painted (benchmarks)
};

// What every run of the widgets shares, before any window exists: the
// application title, the style and the default font. Needs the QApplication.
void ConfigureApplication();

// Starts the program: application title, main window, the event loop until
// the main window closes. Returns the exit code. With kQuitAfterFirstPaint,
// `on_first_frame` runs once the first frame is on the screen.
int RunApplication(int argc, char** argv, StartupMode mode = StartupMode::kRun,
                   std::function<void()> on_first_frame = {});

}  // namespace pelnaro::ui
