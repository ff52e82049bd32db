// The yardstick for startup.sh: a bare Qt window with a hundred line edits,
// ending once it has painted its first frame.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "launch_clock.h"
#include "ui/quit_on_first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(523, 625);
  for (int i = 0; i < 100; ++i) {
    auto* edit = new QLineEdit(&window);
    edit->setGeometry((i % 5) * 100, (i / 5) * 30, 95, 24);
  }
  pelnaro::ui::QuitOnFirstPaint quit(pelnaro::bench::PrintMillisecondsSinceLaunch);
  window.installEventFilter(&quit);
  window.show();
  return app.exec();
}
