// The program's own start-up, ending once the main window has painted its
// first frame: timed as a whole process by startup.sh.
#include "ui/application.h"

int main(int argc, char** argv) {
  return pelnaro::ui::RunApplication(argc, argv, pelnaro::ui::StartupMode::kQuitAfterFirstPaint);
}
