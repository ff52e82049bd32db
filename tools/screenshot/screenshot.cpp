// Renders the real main window to a PNG, as the display server shows it.
//
//   pelnaro_screenshot OUT.png [--widened] [--sample] [--menu NAME]...
//                              [--keypad ROW|continuous] [--composer]
//
// --widened  the window at its widened width, with the inspection area
// --sample   rows filled with names and odds, then one calculation
// --composer the race name composer as "レース名" opens it, alone in the picture
// --menu     opens a menu of the menu bar, and with further --menu options
//            a submenu of it in turn, each named by object name or caption
//            (--menu Help1 --menu Help2 --menu 仕様); the picture includes them
// --keypad   opens the odds keypad as the main window does, for row ROW alone
//            (its edit button) or for the continuous walk, and pictures the
//            keypad alone; its caption, which a bare X server does not draw, is
//            printed
//
// Run it under Xvfb (screenshot.sh) for the same picture on every machine.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "core/calculation.h"
#include "core/cp932.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/odds_keypad_dialog.h"
#include "ui/qt_user_port.h"

namespace {

using pelnaro::ui::MainWindow;
using pelnaro::ui::OddsKeypadDialog;

void Settle(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// Waits until `widget`'s window is on the screen and has painted.
void WaitUntilShown(QWidget& widget) {
  QElapsedTimer waited;
  waited.start();
  while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) &&
         waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  Settle(300);
}

// Writes what the screen shows inside `area` to `path`; returns the exit code.
int SavePicture(QScreen& screen, QRect area, const QString& path) {
  area &= screen.geometry();
  const QPixmap picture = screen.grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (!picture.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}

// Presses "レース名" and pictures the composer while it is up; its modal
// showing ends when the picture is taken.
int SaveComposer(MainWindow& window, const QString& path) {
  int status = 1;
  QTimer::singleShot(0, &window, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      std::fprintf(stderr, "the composer did not open\n");
      return;
    }
    WaitUntilShown(*dialog);
    status = SavePicture(*dialog->screen(), dialog->frameGeometry(), path);
    dialog->close();
  });
  window.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
  return status;
}

void FillSample(MainWindow& window) {
  pelnaro::core::RaceSheet& sheet = window.Sheet();
  auto cp932 = [](const char* utf8) { return pelnaro::core::Utf8ToCp932(utf8).value(); };
  sheet.SetRaceName(cp932("2014-02-02(日) 東京11R 根岸Ｓ　馬連"));
  sheet.SetComment(cp932("本命は内枠、雨なら見送り"));
  const char* names[] = {"１－２　全角十二文字です", "1-3", "ｶﾀｶﾅ ﾊﾝｶｸ", "2-3"};
  const char* odds[] = {"5.0", "3.0", "4.0", "12.4"};
  for (int row = 1; row <= pelnaro::core::kRowCount; ++row) {
    if (row <= 4) {
      sheet.SetBetName(row, cp932(names[row - 1]));
      sheet.SetOddsText(row, cp932(odds[row - 1]));
    } else {
      sheet.SetIncluded(row, false);
    }
  }
  pelnaro::core::CalculateCounts(sheet);
}

// Opens the keypad as the main window's opener `which` does ("continuous" or a
// row number) and pictures it while its modal loop runs.
int PictureKeypad(MainWindow& window, OddsKeypadDialog& keypad, const QString& which,
                  const QString& path) {
  bool is_row = false;
  const int row = which.toInt(&is_row);
  if (which != QLatin1String("continuous") && !(is_row && row >= 1 && row <= 18)) {
    std::fprintf(stderr, "--keypad takes a row from 1 to 18 or continuous\n");
    return 2;
  }
  int status = 1;
  QTimer::singleShot(0, &keypad, [&] {
    WaitUntilShown(keypad);
    std::printf("caption: %s\n", qPrintable(keypad.windowTitle()));
    status = SavePicture(*keypad.screen(), keypad.frameGeometry(), path);
    keypad.done(QDialog::Rejected);
  });
  if (is_row) {
    window.SBnClick(row);
  } else {
    window.SBORenzokuClick();
  }
  return status;
}

QMenu* FindMenu(const QObject& parent, const QString& name) {
  for (auto* menu : parent.findChildren<QMenu*>()) {
    if (menu->objectName() == name || menu->title() == name) return menu;
  }
  return nullptr;
}

QMenu* OpenMenus(MainWindow& window, const QStringList& path) {
  QMenu* open = nullptr;
  for (const QString& name : path) {
    QMenu* menu = FindMenu(open ? static_cast<const QObject&>(*open) : window, name);
    if (!menu) return nullptr;
    if (!open) {
      window.menuBar()->setActiveAction(menu->menuAction());
    } else {
      const QRect item = open->actionGeometry(menu->menuAction());
      open->setActiveAction(menu->menuAction());
      menu->popup(open->mapToGlobal(item.topRight()));
    }
    Settle(150);
    open = menu;
  }
  return open;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pelnaro::ui::ConfigureApplication();
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty() || args.front().startsWith(QLatin1String("--"))) {
    std::fprintf(stderr,
                 "usage: pelnaro_screenshot OUT.png [--widened] [--sample] [--menu NAME]... "
                 "[--keypad ROW|continuous] [--composer]\n");
    return 2;
  }

  pelnaro::ui::QtUserPort port(pelnaro::ui::ProgramFolder());
  MainWindow window(port);
  window.CreateDialogs();
  if (args.contains(QLatin1String("--sample"))) FillSample(window);
  if (args.contains(QLatin1String("--widened"))) {
    window.move(0, 0);  // the widened window grows to the right: keep it on the screen
    window.WidenWindow();
  }
  window.show();
  WaitUntilShown(window);
  const qsizetype keypad_option = args.indexOf(QLatin1String("--keypad"));
  if (keypad_option > 0) {
    return PictureKeypad(window, *window.KeypadDialog(), args.value(keypad_option + 1),
                         args.front());
  }
  if (args.contains(QLatin1String("--composer"))) return SaveComposer(window, args.front());

  QRect area = window.frameGeometry();
  QStringList menu_path;
  for (qsizetype i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--menu")) menu_path.append(args[i + 1]);
  }
  if (!menu_path.isEmpty()) {
    if (!OpenMenus(window, menu_path)) {
      std::fprintf(stderr, "no such menu: %s\n", qPrintable(menu_path.join(QLatin1Char('>'))));
      return 1;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) area |= top->frameGeometry();
    }
  }

  return SavePicture(*window.screen(), area, args.front());
}
