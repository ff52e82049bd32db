#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include "core/cp932.h"
#include "core/race_sheet.h"
#include "ui/main_window.h"

// The scripted port fails the running Qt test when it runs out of answers.
#define PELNARO_FAKE_PORT_MISSING_ANSWER(call) \
  QTest::qFail(("no scripted answer left for " + (call)).c_str(), __FILE__, __LINE__)
#include "support/fake_user_port.h"

namespace pelnaro::testing {

inline core::Cp932String Cp932(const QString& text) {
  return core::Utf8ToCp932(text.toUtf8().toStdString()).value();
}

// A row number in two digits, as the row controls' names carry it.
inline QString Nn(int row) {
  return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// One shown main window with its own scripted port per test.
struct Shown {
  Shown() {
    window.show();
    QApplication::setActiveWindow(&window);
  }
  template <typename T = QWidget>
  T* Get(const QString& name) {
    T* widget = window.findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QString Text(const QString& name) {
    if (auto* edit = window.findChild<QLineEdit*>(name)) return edit->text();
    return Get<QLabel>(name)->text();
  }
  QString Status() { return Get<QLabel>(QStringLiteral("StatusBar1Text"))->text(); }
  // Rows 1 to odds.size() included with these odds; the rest excluded.
  void SetRows(const QStringList& odds) {
    core::RaceSheet& sheet = window.Sheet();
    for (int row = 1; row <= core::kRowCount; ++row) {
      const bool used = row <= odds.size();
      sheet.SetIncluded(row, used);
      if (used) sheet.SetOddsText(row, Cp932(odds[row - 1]));
    }
  }

  FakeUserPort port;
  ui::MainWindow window{port};
};

}  // namespace pelnaro::testing
