#include "ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/odds_keypad_dialog.h"
#include "ui/qt_user_port.h"

namespace pelnaro::ui {
namespace {

// Ends the event loop once the watched window has painted for the first time;
// the zero timer runs after the paint has been flushed to the screen.
class QuitOnFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ConfigureApplication() {
  // The application title: the task bar entry and the window class.
  QApplication::setApplicationName(QStringLiteral("Pelnaro"));
  // One style everywhere, so that every control fits the place laid out for it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Menus, boxes and dialogs in the same gothic as the window.
  QApplication::setFont(GothicFont(GothicFace::kProportional, 12));
}

int RunApplication(int argc, char** argv, StartupMode mode) {
  QApplication app(argc, argv);
  ConfigureApplication();

  QtUserPort port(ProgramFolder());
  MainWindow window(port);
  window.CreateDialogs();

  QuitOnFirstPaint quit_on_first_paint;
  if (mode == StartupMode::kQuitAfterFirstPaint) window.installEventFilter(&quit_on_first_paint);
  window.show();
  return app.exec();
}

}  // namespace pelnaro::ui
