// The program's own start-up, ending once the main window has painted its
// first frame: timed by startup.sh.
#include "launch_clock.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  return pelnaro::ui::RunApplication(argc, argv, pelnaro::ui::StartupMode::kQuitAfterFirstPaint,
                                     pelnaro::bench::PrintMillisecondsSinceLaunch);
}
