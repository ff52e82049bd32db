#include "ui/application.h"

#include <QApplication>
#include <utility>

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/odds_keypad_dialog.h"
#include "ui/qt_user_port.h"
#include "ui/quit_on_first_paint.h"

namespace pelnaro::ui {

void ConfigureApplication() {
  // The application title: the task bar entry and the window class. Not the
  // display name: Qt would append that to every caption ("確認 — Pelnaro").
  QApplication::setApplicationName(QStringLiteral("Pelnaro"));
  // One style everywhere, so that every control fits the place laid out for it.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Menus, boxes and dialogs in the same gothic as the window.
  QApplication::setFont(GothicFont(GothicFace::kProportional, 12));
}

int RunApplication(int argc, char** argv, StartupMode mode, std::function<void()> on_first_frame) {
  QApplication app(argc, argv);
  ConfigureApplication();

  QtUserPort port(ProgramFolder());
  MainWindow window(port);
  window.CreateDialogs();

  QuitOnFirstPaint quit_on_first_paint(std::move(on_first_frame));
  if (mode == StartupMode::kQuitAfterFirstPaint) window.installEventFilter(&quit_on_first_paint);
  window.show();
  return app.exec();
}

}  // namespace pelnaro::ui
