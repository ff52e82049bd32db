#include "ui/odds_keypad_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/cp932.h"
#include "shown_main_window.h"
#include "ui/main_window.h"

using pelnaro::core::Cp932String;
using pelnaro::testing::Cp932;
using pelnaro::testing::FakeUserPort;
using pelnaro::ui::MainWindow;
using pelnaro::ui::OddsKeypadDialog;

namespace {

// The eleven keys that build the entry.
const QStringList kKeypadKeys =
    QStringLiteral("SB0 SB1 SB2 SB3 SB4 SB5 SB6 SB7 SB8 SB9 SBPeriod").split(u' ');

// The main window with its keypad dialog, created in the order of start-up.
struct Keypad {
  Keypad() {
    window.show();
    QApplication::setActiveWindow(&window);
  }

  template <typename T = QWidget>
  T* Get(const QString& name) {
    T* widget = dialog.findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QString Text(const QString& label) { return Get<QLabel>(label)->text(); }
  QString Odds(int row) {
    return QString::fromStdString(pelnaro::core::Cp932ToUtf8(window.Sheet().Row(row).odds_text));
  }

  // Loads `row` with these odds and shows the dialog without a modal loop.
  void ShowRow(int row, const QString& odds) {
    window.Sheet().SetOddsText(row, Cp932(odds));
    window.Odds().LoadOddsRow(row);
    dialog.show();
  }

  // One user step, as written in the test tables:
  //   SBxxx          a mouse click on that key of the dialog
  //   key:K, pad:K   the key K (a character or a key name such as Return) typed
  //                  on the main keys or on the numeric keypad
  //   ...@SBxxx      the key event sent to that key rather than to the dialog
  //   closebox       the title bar's close box
  void Do(const QString& step) {
    if (step == QLatin1String("closebox")) {
      dialog.close();
      return;
    }
    if (step.startsWith(QLatin1String("SB"))) {
      QTest::mouseClick(Get(step), Qt::LeftButton);
      return;
    }
    const QStringList parts = step.split(u'@');
    const QString kind = parts[0].section(u':', 0, 0);
    const QString key_name = parts[0].section(u':', 1);
    QWidget* target = parts.size() > 1 ? Get(parts[1]) : &dialog;
    const auto key = static_cast<Qt::Key>(QKeySequence(key_name)[0].key());
    const Qt::KeyboardModifiers modifiers =
        kind == QLatin1String("pad") ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, key, modifiers);
  }
  void DoAll(const QString& steps) {
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) Do(step);
  }

  // Starts `open` and, once the modal dialog is up, runs `while_open` in its
  // loop. A dialog still open afterwards is closed, so that a fault cannot hang
  // the run; returns whether that was needed.
  bool WhileOpen(const std::function<void()>& open, const std::function<void()>& while_open) {
    bool left_open = false;
    QTimer::singleShot(0, &dialog, [&] {
      while_open();
      if (dialog.isVisible()) {
        left_open = true;
        dialog.done(QDialog::Rejected);
      }
    });
    open();
    return left_open;
  }
  void ClickWindowButton(const QString& name) {
    QTest::mouseClick(window.centralWidget()->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  FakeUserPort port;
  MainWindow window{port};
  OddsKeypadDialog dialog{window.Odds(), port, &window};
};

}  // namespace

class OddsKeypadDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void Frame() {
    Keypad k;
    QCOMPARE(k.dialog.objectName(), QStringLiteral("Form2"));
    QVERIFY(!k.dialog.isVisible());  // created hidden
    QCOMPARE(k.dialog.size(), QSize(233, 307));
    QCOMPARE(k.dialog.minimumSize(), k.dialog.maximumSize());
    const Qt::WindowFlags flags = k.dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  }

  void Layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::newRow("key 7") << "SB7"
                           << "7" << QRect(24, 96, 33, 33);
    QTest::newRow("key 5") << "SB5"
                           << "5" << QRect(64, 136, 33, 33);
    QTest::newRow("key 3") << "SB3"
                           << "3" << QRect(104, 176, 33, 33);
    QTest::newRow("key 0") << "SB0"
                           << "0" << QRect(64, 216, 33, 33);
    QTest::newRow("point") << "SBPeriod"
                           << "・" << QRect(104, 216, 33, 33);
    QTest::newRow("back") << "SBBack"
                          << "BACK" << QRect(152, 96, 73, 33);
    QTest::newRow("clear") << "SBClear"
                           << "クリア" << QRect(152, 64, 73, 22);
    QTest::newRow("enter") << "SBOK"
                           << "ENTER" << QRect(152, 200, 73, 57);
    QTest::newRow("cancel") << "SBCancel"
                            << "中止" << QRect(192, 0, 33, 22);
  }
  void Layout() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    Keypad k;
    auto* key = k.Get<QPushButton>(name);
    QCOMPARE(key->geometry(), place);
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    QVERIFY(!key->autoDefault());
    QCOMPARE(k.Get(QStringLiteral("Label_Odds"))->pos(), QPoint(32, 8));
    QCOMPARE(k.Get(QStringLiteral("Label_Info"))->pos(), QPoint(14, 32));
    QCOMPARE(k.Get(QStringLiteral("Label_Num"))->pos(), QPoint(96, 64));
  }

  // Row 3 holds 12.5 when the steps start; clicks go to the keys, typing to
  // the keyboard mapping, whichever control the key event is sent to.
  void KeysAndTyping_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("entry");
    QTest::newRow("loaded") << ""
                            << "12.5";
    QTest::newRow("clicked BACK then 3") << "SBBack SB3"
                                         << "12.3";
    QTest::newRow("clicked BACK, typed 3") << "SBBack key:3"
                                           << "3";
    QTest::newRow("typed backspace, clicked 3") << "key:Backspace SB3"
                                                << "12.3";
    QTest::newRow("numeric keypad") << "pad:7 pad:. pad:5"
                                    << "7.5";
    QTest::newRow("numeric keypad decimal comma") << "pad:1 pad:, pad:2"
                                                  << "1.2";
    QTest::newRow("typed onto keys") << "key:8@SBOK key:4@SB1 key:.@SBPeriod"
                                     << "84.";
    QTest::newRow("letters and space ignored") << "key:A key:Space@SBBack SB3"
                                               << "12.5";
    QTest::newRow("clear, then typed") << "SBClear key:5"
                                       << "5";
  }
  void KeysAndTyping() {
    QFETCH(QString, steps);
    QFETCH(QString, entry);
    Keypad k;
    k.window.Sheet().SetBetName(3, Cp932(QStringLiteral("ｶﾀｶﾅ<b>名</b>")));
    k.ShowRow(3, QStringLiteral("12.5"));
    k.DoAll(steps);
    QCOMPARE(k.Text(QStringLiteral("Label_Num")), entry);
    QCOMPARE(k.Text(QStringLiteral("Label_Odds")), QStringLiteral("3"));
    QCOMPARE(k.Text(QStringLiteral("Label_Info")), QStringLiteral("ｶﾀｶﾅ<b>名</b>"));
    QVERIFY(k.dialog.isVisible());
    QCOMPARE(k.Odds(3), QStringLiteral("12.5"));  // nothing written before ENTER
  }

  // The keys show the keypad's states, and a disabled key refuses a click.
  void DisabledKeysRefuseClicks_data() {
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("enabled");  // the keys of kKeypadKeys that are on
    QTest::newRow("999.9") << "999.9"
                           << "SB5 SB0 SBPeriod"
                           << "";
    QTest::newRow("empty") << ""
                           << "SB0 SBPeriod"
                           << "SB1 SB2 SB3 SB4 SB5 SB6 SB7 SB8 SB9";
    QTest::newRow("1.") << "1."
                        << "SB0 SBPeriod"
                        << "SB1 SB2 SB3 SB4 SB5 SB6 SB7 SB8 SB9";
    QTest::newRow("150") << "150"
                         << "SB7 SB0"
                         << "SBPeriod";
  }
  void DisabledKeysRefuseClicks() {
    QFETCH(QString, loaded);
    QFETCH(QString, clicks);
    QFETCH(QString, enabled);
    Keypad k;
    k.ShowRow(1, loaded);
    const QStringList on = enabled.split(u' ', Qt::SkipEmptyParts);
    for (const QString& name : kKeypadKeys) {
      QVERIFY2(k.Get(name)->isEnabled() == on.contains(name), qPrintable(name));
    }
    for (const char* name : {"SBBack", "SBClear", "SBOK", "SBCancel"}) {
      QVERIFY2(k.Get(QString::fromLatin1(name))->isEnabled(), name);
    }
    k.DoAll(clicks);
    QCOMPARE(k.Text(QStringLiteral("Label_Num")), loaded);
  }

  // Each opener of the main window shows the keypad modally with its caption.
  void Openers_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("row");
    QTest::newRow("edit button of row 18") << "SB18"
                                           << "オッズ編集"
                                           << "18";
    QTest::newRow("edit button of row 1") << "SB1"
                                          << "オッズ編集"
                                          << "1";
    QTest::newRow("continuous button") << "SBORenzoku"
                                       << "★ オッズ連続入力モード ★"
                                       << "1";
    QTest::newRow("continuous menu item") << "O1"
                                          << "★ オッズ連続入力モード ★"
                                          << "1";
  }
  void Openers() {
    QFETCH(QString, opener);
    QFETCH(QString, caption);
    QFETCH(QString, row);
    Keypad k;
    QString title;
    QString row_shown;
    bool modal = false;
    const bool left_open = k.WhileOpen(
        [&] {
          if (auto* item = k.window.findChild<QAction*>(opener)) {
            item->trigger();
          } else {
            k.ClickWindowButton(opener);
          }
        },
        [&] {
          title = k.dialog.windowTitle();
          row_shown = k.Text(QStringLiteral("Label_Odds"));
          modal = k.dialog.isModal() && k.dialog.isVisible();
          k.Do(QStringLiteral("key:Escape"));
        });
    QVERIFY(!left_open);
    QVERIFY(modal);
    QCOMPARE(title, caption);
    QCOMPARE(row_shown, row);
    QVERIFY(!k.window.Odds().ContinuousOddsMode());
    QVERIFY(!k.window.Sheet().SheetModified());
  }

  // Row 18 edited alone: every way out closes the dialog; only ENTER writes.
  void Closing_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("odds");
    QTest::newRow("escape") << "key:5 key:Escape"
                            << "999.9";
    QTest::newRow("close box") << "key:5 closebox"
                               << "999.9";
    QTest::newRow("cancel key") << "key:5 SBCancel"
                                << "999.9";
    QTest::newRow("typed return") << "key:5 key:Return"
                                  << "5.0";
    QTest::newRow("keypad enter") << "pad:5 pad:Enter"
                                  << "5.0";
    QTest::newRow("enter key") << "key:5 SBOK"
                               << "5.0";
  }
  void Closing() {
    QFETCH(QString, steps);
    QFETCH(QString, odds);
    Keypad k;
    const bool left_open =
        k.WhileOpen([&] { k.ClickWindowButton(QStringLiteral("SB18")); }, [&] { k.DoAll(steps); });
    QVERIFY(!left_open);
    QCOMPARE(k.Odds(18), odds);
    QCOMPARE(k.window.Sheet().SheetModified(), odds != QLatin1String("999.9"));
    QCOMPARE(k.window.findChild<QLineEdit*>(QStringLiteral("E18b"))->text(), odds);
    QTRY_COMPARE(QApplication::activeWindow(), &k.window);  // the keyboard is back
  }

  // A walk typed on the keyboard: one typed Enter is one ENTER, even after a
  // key was clicked, and Escape ends the walk where it is.
  void ContinuousWalkByKeyboard() {
    Keypad k;
    QString row_before_escape;
    const bool left_open = k.WhileOpen([&] { k.ClickWindowButton(QStringLiteral("SBORenzoku")); },
                                       [&] {
                                         k.DoAll(QStringLiteral(
                                             "key:5 key:Return "              // row 1
                                             "pad:7 pad:. pad:5 pad:Enter "   // row 2
                                             "SBOK "                          // row 3 kept
                                             "SBClear SB4 SB2 key:Return"));  // row 4
                                         row_before_escape = k.Text(QStringLiteral("Label_Odds"));
                                         k.Do(QStringLiteral("key:Escape"));
                                       });
    QVERIFY(!left_open);
    QCOMPARE(row_before_escape, QStringLiteral("5"));
    QCOMPARE(k.Odds(1), QStringLiteral("5.0"));
    QCOMPARE(k.Odds(2), QStringLiteral("7.5"));
    QCOMPARE(k.Odds(3), QStringLiteral("999.9"));
    QCOMPARE(k.Odds(4), QStringLiteral("42.0"));
    QCOMPARE(k.Odds(5), QStringLiteral("999.9"));
    QVERIFY(!k.window.Odds().ContinuousOddsMode());
  }
};

QTEST_MAIN(OddsKeypadDialogTest)
#include "odds_keypad_dialog_test.moc"
