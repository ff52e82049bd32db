/*
 * Builds the main window through Shown with its scripted port and checks what a person sees and
 * does with it. Widgets are reached by object name through s.Get and s.Text, while the model is
 * changed through s.window.Sheet(), so both ways of the link between view and sheet are tested.
 * Pixel places, window size, tab order, spin steps, calculation results and menu captions are all
 * pinned to exact values. Data-driven slots pair a _data function that adds columns and rows with
 * a slot of the same name that reads them with QFETCH.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "core/calculation.h"
#include "core/cp932.h"
#include "core/race_sheet.h"
#include "shown_main_window.h"
#include "spin_arrow.h"
#include "typing.h"

using pelnaro::core::Cp932String;
using pelnaro::core::RaceSheet;
using pelnaro::testing::Cp932;
using pelnaro::testing::FakeUserPort;
using pelnaro::testing::Nn;
using pelnaro::testing::Shown;
using pelnaro::ui::MainWindow;

namespace {

// A spin box's arrows are not widgets of their own, so the click goes to the arrow's centre as
// SpinArrowCentre works it out.
void ClickSpinArrow(QSpinBox* spin, QStyle::SubControl arrow) {
  QTest::mouseClick(spin, Qt::LeftButton, {}, pelnaro::testing::SpinArrowCentre(spin, arrow));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void StartState() {
    Shown s;
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro"));
    QVERIFY(!s.window.Sheet().SheetModified());
    for (int row = 1; row <= pelnaro::core::kRowCount; ++row) {
      // Every one of the kRowCount rows starts ticked with odds 999.9 and count 0, and both fields
      // are enabled.
      QVERIFY(s.Get<QCheckBox>(QStringLiteral("CB") + Nn(row))->isChecked());
      QCOMPARE(s.Text(QStringLiteral("E%1b").arg(Nn(row))), QStringLiteral("999.9"));
      QCOMPARE(s.Text(QStringLiteral("E%1c").arg(Nn(row))), QStringLiteral("0"));
      QVERIFY(s.Get(QStringLiteral("E%1b").arg(Nn(row)))->isEnabled());
      QVERIFY(s.Get(QStringLiteral("E%1c").arg(Nn(row)))->isEnabled());
    }
    QCOMPARE(s.Get<QSpinBox>(QStringLiteral("EMokuhyo"))->value(), 100);
    QCOMPARE(s.Get<QSpinBox>(QStringLiteral("EKuchi"))->value(), 1);
    QCOMPARE(s.Text(QStringLiteral("LKounyu")), QStringLiteral("0円"));
    QCOMPARE(s.Text(QStringLiteral("LMikomi")), QStringLiteral("0円"));
    QCOMPARE(s.Status(), QStringLiteral("オッズを連続入力して、自動計算を実行して下さい"));
    QCOMPARE(s.window.focusWidget(), s.Get(QStringLiteral("ERaceName")));
    // The names-in-turn button starts disabled.
    QVERIFY(!s.Get(QStringLiteral("SBMRenzoku"))->isEnabled());

    // The inspection area exists but cannot be seen or used.
    for (const char* name :
         {"Memo1", "Memo2", "Lnowpath", "Lnowfilename", "SBLoad", "SBRaceClear"}) {
      QVERIFY2(!s.Get(QString::fromLatin1(name))->isVisible(), name);
    }
    // Lnowpath shows the application folder with a trailing slash, even before any file is open.
    QCOMPARE(s.Text(QStringLiteral("Lnowpath")), QCoreApplication::applicationDirPath() + u'/');
    QCOMPARE(s.Text(QStringLiteral("Lnowfilename")), QString());
    const QStringList memo =
        s.Get<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().split(u'\n');
    QCOMPARE(memo.size(), 23);
    QCOMPARE(memo.front(), QStringLiteral("2013-12-23(日) 中山10R 有馬記念"));
    QCOMPARE(memo[5], QStringLiteral("1,\"単勝 01\",10.0,1"));
    QCOMPARE(memo[20], QStringLiteral("1,\"単勝 16\",10.0,1"));
    QCOMPARE(memo[22], QStringLiteral("0,\"単勝 18\",10.0,1"));
    // Memo2 starts as the same text as Memo1.
    QCOMPARE(s.Get<QPlainTextEdit>(QStringLiteral("Memo2"))->toPlainText(), memo.join(u'\n'));
  }

  // Places in the client area, which starts below the menu bar.
  void Layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Each QRect is x, y, width and height relative to the central widget, so the menu bar height
    // never enters.
    QTest::newRow("race name") << "ERaceName" << QRect(72, 4, 449, 24);
    QTest::newRow("comment") << "ESun" << QRect(72, 40, 449, 20);
    QTest::newRow("row 1 check box") << "CB01" << QRect(16, 93, 41, 17);
    QTest::newRow("row 10 name") << "E10a" << QRect(56, 317, 153, 20);
    QTest::newRow("row 7 odds") << "E07b" << QRect(216, 243, 57, 24);
    QTest::newRow("row 18 edit") << "SB18" << QRect(280, 517, 33, 22);
    QTest::newRow("row 18 count") << "E18c" << QRect(328, 517, 41, 24);
    QTest::newRow("target") << "EMokuhyo" << QRect(424, 196, 65, 26);
    QTest::newRow("units") << "EKuchi" << QRect(424, 388, 65, 26);
    QTest::newRow("run") << "SBRun" << QRect(416, 228, 97, 37);
    QTest::newRow("clear names") << "SBMClear" << QRect(416, 524, 97, 22);
    QTest::newRow("result") << "EKekka" << QRect(36, 560, 485, 20);
    QTest::newRow("line buffer") << "Memo1" << QRect(576, 88, 145, 313);
    QTest::newRow("reader scratch") << "Memo2" << QRect(728, 88, 145, 313);
    QTest::newRow("re-apply") << "SBLoad" << QRect(784, 16, 89, 17);
    QTest::newRow("clear race name") << "SBRaceClear" << QRect(552, 538, 97, 22);
  }
  void Layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Shown s;
    QWidget* client = s.window.centralWidget();
    QWidget* widget = s.Get(name);
    // mapTo gives the widget's top-left corner in client coordinates, even when it sits inside
    // nested parents.
    QCOMPARE(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()), place);
  }

  void ClientAreaAndStatusBar() {
    Shown s;
    const int menu_height = s.window.menuBar()->height();
    // A client area 588 high plus a status bar 19 high gives 607 below the menu bar; a 21-pixel
    // menu bar, for example, makes the window 523 × 628.
    QCOMPARE(s.window.size(), QSize(523, menu_height + 607));
    // Equal minimum and maximum sizes fix the window size, and the maximize button is hidden as
    // well.
    QCOMPARE(s.window.minimumSize(), s.window.maximumSize());
    QCOMPARE(s.window.centralWidget()->geometry(), QRect(0, menu_height, 523, 588));
    QCOMPARE(s.window.statusBar()->geometry(), QRect(0, menu_height + 588, 523, 19));
    QVERIFY(!(s.window.windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void WideningShowsTheInspectionArea() {
    Shown s;
    const QPoint top_left = s.window.pos();
    const int height = s.window.height();
    s.window.WidenWindow();
    // 1150 is the outer width with the frame; the position and the inner height stay unchanged.
    QCOMPARE(s.window.frameGeometry().width(), 1150);
    QCOMPARE(s.window.pos(), top_left);
    QCOMPARE(s.window.height(), height);
    QVERIFY(s.Get(QStringLiteral("Memo1"))->isVisible());
    QVERIFY(s.Get(QStringLiteral("SBRaceClear"))->isVisible());
  }

  void TabOrder() {
    Shown s;
    // Focus and Tab only behave once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    // The cycle runs through the race name, the 18 name fields, the 18 check boxes, target, units,
    // comment and result, then back to the race name; odds and count fields are never in it.
    QStringList expected{QStringLiteral("ERaceName")};
    for (int row = 1; row <= 18; ++row) expected << QStringLiteral("E%1a").arg(Nn(row));
    for (int row = 1; row <= 18; ++row) expected << QStringLiteral("CB") + Nn(row);
    expected << QStringLiteral("EMokuhyo") << QStringLiteral("EKuchi") << QStringLiteral("ESun")
             << QStringLiteral("EKekka") << QStringLiteral("ERaceName");

    QStringList visited;
    // Each step records the current focus and presses Tab on it, so the list gets one entry per
    // expected name, the wrap included.
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QWidget* focus = QApplication::focusWidget();
      // A spin box hands its focus to its inner editor.
      if (qobject_cast<QSpinBox*>(focus->parentWidget())) focus = focus->parentWidget();
      visited << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
  }

  void OddsAndCountFieldsCannotBeEdited() {
    Shown s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    for (const char* name : {"E05b", "E05c"}) {
      auto* field = s.Get<QLineEdit>(QString::fromLatin1(name));
      const QString before = field->text();
      // A click, typing, Backspace and paste are all tried, and none of them may change the text.
      QTest::mouseClick(field, Qt::LeftButton);
      pelnaro::testing::TypeText(field, QStringLiteral("12"));
      QTest::keyClick(field, Qt::Key_Backspace);
      QApplication::clipboard()->setText(QStringLiteral("3.0"));
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(field->text(), before);
      QVERIFY(field->alignment() & Qt::AlignRight);
      // Without TabFocus these fields are left out of the tab order.
      QVERIFY(!(field->focusPolicy() & Qt::TabFocus));
    }
    // None of the attempts reached the sheet.
    QVERIFY(!s.window.Sheet().SheetModified());
  }

  // Target and units change by one step through arrows and Up/Down only.
  void SpinBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");     // from the sheet, as a file would bring it
    QTest::addColumn<QString>("keys");  // U, D, P (Page Up), or text typed/pasted
    QTest::addColumn<int>("expected");
    // Target steps by 5 within 10..2000 and units by 1 within 1..100, clamped at the ends: 1998 up
    // gives 2000, not 2003, and 103 up gives 108, so a file value is not snapped to a multiple of
    // 5.
    QTest::newRow("target up") << "EMokuhyo" << 100 << "U" << 105;
    QTest::newRow("target down twice") << "EMokuhyo" << 100 << "DD" << 90;
    QTest::newRow("target stays at 2000") << "EMokuhyo" << 2000 << "U" << 2000;
    QTest::newRow("target stays at 10") << "EMokuhyo" << 10 << "D" << 10;
    QTest::newRow("target from a file value") << "EMokuhyo" << 103 << "U" << 108;
    QTest::newRow("target 1998 up ends at 2000") << "EMokuhyo" << 1998 << "U" << 2000;
    QTest::newRow("target refuses page up") << "EMokuhyo" << 100 << "P" << 100;
    QTest::newRow("target refuses typing") << "EMokuhyo" << 100 << "5" << 100;
    QTest::newRow("target refuses paste") << "EMokuhyo" << 100 << "V" << 100;
    QTest::newRow("units up") << "EKuchi" << 1 << "U" << 2;
    QTest::newRow("units stay at 100") << "EKuchi" << 100 << "U" << 100;
    QTest::newRow("units stay at 1") << "EKuchi" << 1 << "D" << 1;
    // Backspace and then 9 are tried, and neither changes 7.
    QTest::newRow("units refuse typing") << "EKuchi" << 7 << "\b9" << 7;
  }
  void SpinBoxes() {
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, expected);
    Shown s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    RaceSheet& sheet = s.window.Sheet();
    // The start value goes into the sheet, not the spin box, so the first QCOMPARE checks that the
    // sheet's value reaches the view.
    const bool target = name == QLatin1String("EMokuhyo");
    if (target) {
      sheet.SetTargetPercent(start);
    } else {
      sheet.SetUnits(start);
    }
    auto* spin = s.Get<QSpinBox>(name);
    QCOMPARE(spin->value(), start);
    spin->setFocus();
    // The clipboard is filled for the V key; its 55 must never become the value.
    QApplication::clipboard()->setText(QStringLiteral("55"));
    for (QChar key : keys) {
      if (key == u'U') {
        QTest::keyClick(spin, Qt::Key_Up);
      } else if (key == u'D') {
        QTest::keyClick(spin, Qt::Key_Down);
      } else if (key == u'P') {
        QTest::keyClick(spin, Qt::Key_PageUp);
      } else if (key == u'V') {
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
      } else if (key == u'\b') {
        QTest::keyClick(spin, Qt::Key_Backspace);
      } else {
        // Any other character is typed as text.
        pelnaro::testing::TypeText(spin, QString(key));
      }
    }
    QCOMPARE(spin->value(), expected);
    // The sheet follows the spin box, so a stepped value reaches the model as well.
    QCOMPARE(target ? sheet.TargetPercent() : sheet.Units(), expected);
  }

  // The arrows are the other way to step: each click is one step and one run.
  void SpinArrowStepsAndCalculates() {
    Shown s;
    // Rows 1 to 3 get odds 2.0, 4.0 and 8.0.
    s.SetRows({QStringLiteral("2.0"), QStringLiteral("4.0"), QStringLiteral("8.0")});
    auto* units = s.Get<QSpinBox>(QStringLiteral("EKuchi"));
    // One up-click makes units 2 and runs the calculation: the counts double from the 2, 1, 1 that
    // units 1 gives, so row 1 shows 4 and the purchase is 800円.
    ClickSpinArrow(units, QStyle::SC_SpinBoxUp);
    QCOMPARE(units->value(), 2);
    QCOMPARE(s.Text(QStringLiteral("E01c")), QStringLiteral("4"));
    QCOMPARE(s.Text(QStringLiteral("LKounyu")), QStringLiteral("800円"));
    auto* target = s.Get<QSpinBox>(QStringLiteral("EMokuhyo"));
    // One down-click steps the target from 100 to 95 and runs again, so the expected label reads
    // 95 × 8 = 760円.
    ClickSpinArrow(target, QStyle::SC_SpinBoxDown);
    QCOMPARE(target->value(), 95);
    QCOMPARE(s.Text(QStringLiteral("LMikomi")), QString::number(95 * 8) + u'円');
  }

  // Every trigger of the calculation reaches the core and the window shows the
  // outcome; the buttons leave the focus where it was.
  void CalculationTriggers_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("button") << "SBRun";
    QTest::newRow("F9 in a name field") << "F9:E02a";
    QTest::newRow("F9 on a check box") << "F9:CB03";
    QTest::newRow("F9 in the comment") << "F9:ESun";
  }
  void CalculationTriggers() {
    QFETCH(QString, trigger);
    Shown s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.SetRows({QStringLiteral("2.0"), QStringLiteral("4.0"), QStringLiteral("8.0")});
    // The sheet is made clean first, so the star in the title afterwards proves the run itself
    // marked it modified.
    s.window.Sheet().MarkClean();
    // The button cases start with focus in E02a; the F9 cases put focus in the named widget and
    // press F9 there.
    QWidget* focus = s.Get(QStringLiteral("E02a"));
    if (trigger.startsWith(QLatin1String("F9:"))) focus = s.Get(trigger.mid(3));
    focus->setFocus();
    if (trigger.startsWith(QLatin1String("F9:"))) {
      QTest::keyClick(focus, Qt::Key_F9);
    } else {
      QTest::mouseClick(s.Get(trigger), Qt::LeftButton);
    }
    // At units 1, odds 2.0, 4.0 and 8.0 get counts 2, 1 and 1: four counts for 400円, while row 4,
    // with no odds set, stays at 0.
    QCOMPARE(s.Text(QStringLiteral("E01c")), QStringLiteral("2"));
    QCOMPARE(s.Text(QStringLiteral("E02c")), QStringLiteral("1"));
    QCOMPARE(s.Text(QStringLiteral("E03c")), QStringLiteral("1"));
    QCOMPARE(s.Text(QStringLiteral("E04c")), QStringLiteral("0"));
    QCOMPARE(s.Text(QStringLiteral("LKounyu")), QStringLiteral("400円"));
    QCOMPARE(s.Text(QStringLiteral("LMikomi")), QStringLiteral("400円"));
    QCOMPARE(s.Status(), QStringLiteral("計算が完了しました。"));
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro *"));
    // The run left focus in the widget where it started.
    QCOMPARE(QApplication::focusWidget(), focus);
  }

  void OverflowBoxGoesThroughThePort() {
    Shown s;
    // Odds of 0.5 in row 1 end in the overflow box.
    s.SetRows({QStringLiteral("0.5")});
    QString count_while_box_up;
    // The hook runs while the box is up and captures row 1's count at that moment.
    s.port.on_calculation_error = [&] { count_while_box_up = s.Text(QStringLiteral("E01c")); };
    QTest::mouseClick(s.Get(QStringLiteral("SBRun")), Qt::LeftButton);
    // The box is the only call made to the port, with kOverflowMessage as its text.
    QCOMPARE(s.port.calls, std::vector<std::string>{std::string("ShowCalculationError: ") +
                                                    pelnaro::core::kOverflowMessage});
    QCOMPARE(count_while_box_up, QStringLiteral("0"));  // the previous result stays up
    // Once the box is closed, the overflowed result is shown: count 999, purchase 10000000円 and
    // the error status.
    QCOMPARE(s.Text(QStringLiteral("E01c")), QStringLiteral("999"));
    QCOMPARE(s.Text(QStringLiteral("LKounyu")), QStringLiteral("10000000円"));
    QCOMPARE(s.Status(), QStringLiteral("計算エラー！"));
  }

  // A command's error reaches the error report, and the window goes on.
  void ErrorEndsInTheReport() {
    Shown s;
    // Odds text that is no number makes the run fail; MarkClean lets the check below see that the
    // failure modified nothing.
    s.window.Sheet().SetOddsText(3, "abc");
    s.window.Sheet().MarkClean();
    QTest::mouseClick(s.Get(QStringLiteral("SBRun")), Qt::LeftButton);
    QCOMPARE(s.port.calls,
             std::vector<std::string>{"ShowErrorReport: 'abc' は浮動小数点数ではありません"});
    // The status and the modified flag stay as they were before the failed run.
    QCOMPARE(s.Status(), QStringLiteral("オッズを連続入力して、自動計算を実行して下さい"));
    QVERIFY(!s.window.Sheet().SheetModified());
    // With the odds fixed, the same button runs to completion.
    s.window.Sheet().SetOddsText(3, "2.0");
    QTest::keyClick(&s.window, Qt::Key_Up);  // the event loop still serves
    QTest::mouseClick(s.Get(QStringLiteral("SBRun")), Qt::LeftButton);
    QCOMPARE(s.Status(), QStringLiteral("計算が完了しました。"));
  }

  void CheckBoxClickGreysTheRow() {
    Shown s;
    auto* box = s.Get<QCheckBox>(QStringLiteral("CB05"));
    // The click lands near the left edge at half height, on the tick itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(!s.window.Sheet().Row(5).included);
    QVERIFY(!s.Get(QStringLiteral("E05b"))->isEnabled());
    QVERIFY(!s.Get(QStringLiteral("E05c"))->isEnabled());
    // Only odds and count are greyed; SB5 stays enabled.
    QVERIFY(s.Get(QStringLiteral("SB5"))->isEnabled());
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro *"));
    // Space on the focused box ticks it again and restores the row.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(s.window.Sheet().Row(5).included);
    QVERIFY(s.Get(QStringLiteral("E05b"))->isEnabled());
  }

  void TypingGoesToTheSheet() {
    Shown s;
    // Typing a full-width text with a trailing half-width katakana goes into the sheet as code
    // page 932 bytes.
    pelnaro::testing::TypeText(s.Get(QStringLiteral("E03a")), QStringLiteral("馬連ｱ"));
    QCOMPARE(s.window.Sheet().Row(3).bet_name, Cp932(QStringLiteral("馬連ｱ")));
    pelnaro::testing::TypeText(s.Get(QStringLiteral("EKekka")), QStringLiteral("的中"));
    QCOMPARE(s.window.Sheet().ResultNote(), Cp932(QStringLiteral("的中")));
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro *"));
  }

  // Whoever changes the sheet, the window shows it.
  void ViewFollowsTheSheet() {
    Shown s;
    RaceSheet& sheet = s.window.Sheet();
    const QString long_name(30, QChar(u'長'));  // longer than typing allows
    sheet.SetRaceName(Cp932(long_name));
    sheet.SetBetName(18, Cp932(QStringLiteral("単勝 18")));
    sheet.SetOddsText(18, "12.5");
    sheet.SetCountText(18, "3");
    sheet.SetIncluded(18, false);
    // The title shows the whole file name after its last slash, dots and all, and Lnowfilename the
    // whole path.
    sheet.SetCurrentFilePath("/tmp/a.b.race");
    // MarkClean comes last, so the title has no star and the final check would catch any value the
    // view echoed back into the sheet.
    sheet.MarkClean();
    QCOMPARE(s.Text(QStringLiteral("ERaceName")), long_name);
    QCOMPARE(s.Text(QStringLiteral("E18a")), QStringLiteral("単勝 18"));
    QCOMPARE(s.Text(QStringLiteral("E18b")), QStringLiteral("12.5"));
    QCOMPARE(s.Text(QStringLiteral("E18c")), QStringLiteral("3"));
    QVERIFY(!s.Get<QCheckBox>(QStringLiteral("CB18"))->isChecked());
    QVERIFY(!s.Get(QStringLiteral("E18b"))->isEnabled());
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro　- a.b.race"));
    QCOMPARE(s.Text(QStringLiteral("Lnowfilename")), QStringLiteral("/tmp/a.b.race"));
    // Pushing the value in was no edit: nothing echoed back into the sheet.
    QVERIFY(!sheet.SheetModified());
  }

  void Menus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    // Each row gives the object name, the caption with its & mnemonic, the shortcut text, and
    // whether the item is enabled and visible.
    QTest::newRow("new") << "N1"
                         << "新規(&N)"
                         << "Ctrl+N" << true << true;
    QTest::newRow("open") << "Open1"
                          << "開く(&O)"
                          << "Ctrl+O" << true << true;
    QTest::newRow("save") << "Save1"
                          << "上書き保存(&S)"
                          << "Ctrl+S" << true << true;
    QTest::newRow("save as") << "SaveAs1"
                             << "名前をつけて保存(&A)"
                             << "" << true << true;
    QTest::newRow("exit") << "Q1"
                          << "Pelnaroの終了(&X)"
                          << "" << true << true;
    QTest::newRow("names in turn") << "I1"
                                   << "名称連続入力"
                                   << "" << false << true;
    QTest::newRow("odds in turn") << "O1"
                                  << "オッズ連続入力"
                                  << "" << true << true;
    QTest::newRow("target 100") << "N1001"
                                << "目標を100％に戻す"
                                << "" << true << true;
    QTest::newRow("racing authority") << "JRA2"
                                      << "JRAトップページを開く"
                                      << "" << true << true;
    QTest::newRow("option") << "O2"
                            << "オプション"
                            << "" << false << false;  // hidden items report disabled
    QTest::newRow("calculate") << "N4"
                               << "計算実行"
                               << "F9" << true << true;
  }
  void Menus() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    Shown s;
    auto* action = s.window.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // QKeySequence of an empty string is empty, so items listed without a shortcut must have none.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isVisible(), visible);
  }

  void HelpTree() {
    Shown s;
    auto* help = s.window.findChild<QMenu*>(QStringLiteral("Help1"));
    QStringList top;
    // Separators are recorded as '-', so the expected list also pins where they are.
    for (QAction* action : help->actions()) {
      top << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(top, (QStringList{QStringLiteral("簡単な使い方"), QStringLiteral("-"),
                               QStringLiteral("このソフトの目的"), QStringLiteral("その他"),
                               QStringLiteral("-"), QStringLiteral("バージョン情報(&A)")}));
    // Indents are part of the captions.
    auto* limits = help->findChild<QMenu*>(QStringLiteral("Help2"))->actions().front()->menu();
    QCOMPARE(limits->title(), QStringLiteral("仕様"));
    // The first limit caption starts with two ASCII spaces and the second with a full-width space,
    // and the second is hidden.
    QCOMPARE(limits->actions()[1]->text(),
             QStringLiteral("  ・レース名文字数 → 全角24文字/半角48文字まで"));
    QCOMPARE(limits->actions()[2]->text(),
             QStringLiteral("　・寸評、結果文字数 → 全角36文字/半角72文字"));
    QVERIFY(!limits->actions()[2]->isVisible());
    const QList<QAction*> versions = help->findChild<QMenu*>(QStringLiteral("About1"))->actions();
    // The version menu has five items, the last being the maker page link.
    QCOMPARE(versions.size(), 5);
    QCOMPARE(versions.front()->text(), QStringLiteral("Ver1.30　　2014/02/02"));
    QCOMPARE(versions.back()->objectName(), QStringLiteral("MakerPage1"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
