/*
 * Exercises the race name dialog by driving its real controls the way a user would and checking
 * what reaches the race sheet. Each case builds a fresh Composer fixture holding a fake port, a
 * sheet, the composer over it and the dialog. Controls are found by object name and driven with
 * key clicks, mouse clicks and input method commits. The checks cover placement, fonts and
 * captions, list contents, radio-driven enabling and Tab order, Esc and Enter handling, and
 * compose-then-apply writing the sheet. The last case goes through the main window, which opens
 * the dialog modally, so it scripts the dialog from a queued timer.
 */
#include "ui/race_name_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "app/race_name_composer.h"
#include "core/cp932.h"
#include "core/race_sheet.h"
#include "shown_main_window.h"
#include "typing.h"
#include "ui/cp932_line_edit.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

using pelnaro::testing::FakeUserPort;
using pelnaro::testing::TypeText;
using pelnaro::ui::RaceNameDialog;

namespace {

// Builds a QStringList in the given order from UTF-8 literals; used for expected list items and
// expected focus orders.
QStringList Texts(std::initializer_list<const char*> utf8) {
  QStringList texts;
  for (const char* text : utf8) texts << QString::fromUtf8(text);
  return texts;
}

// One composer over its own sheet, and its dialog, per test. The fake clock
// reads Sunday 2014-02-02.
struct Composer {
  // Looks a control up by object name; qFatal aborts the run, so a missing or renamed control
  // fails loudly instead of returning null.
  template <typename T = QWidget>
  T* Get(const QString& name) {
    T* widget = dialog.findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QComboBox* List(const QString& name) { return Get<QComboBox>(name); }
  // Searches only the buttons inside RadioGroup1 and matches them by caption, as the user sees
  // them.
  QRadioButton* CourseKind(const QString& caption) {
    for (auto* button : Get(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>()) {
      if (button->text() == caption) return button;
    }
    // qFatal does not return, so the function needs no return after it.
    qFatal("no radio button %s", qPrintable(caption));
  }
  // Key clicks reach only an active window, so every case that types or tabs shows and activates
  // the dialog first.
  void ShowAndActivate() {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }
  // Picks item `index` from the keyboard, as a user stepping through the list.
  void Pick(const QString& name, int index) {
    QComboBox* list = List(name);
    list->setFocus();
    // Home first makes `index` count from item 0 whatever is selected now; for example,
    // Pick("CB_a3", 8) goes Home to 01日, then 8 Downs to 09日.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  }
  void Click(const QString& name) { QTest::mouseClick(Get(name), Qt::LeftButton); }
  QString Text(const QString& name) { return Get<QLineEdit>(name)->text(); }
  // The sheet holds CP932 bytes; they are converted to UTF-8 and then to QString, and the result
  // is empty until something is applied.
  QString RaceName() const {
    return QString::fromStdString(pelnaro::core::Cp932ToUtf8(sheet.RaceName()));
  }

  // Members are built in declaration order and destroyed in reverse: the sheet needs the port, the
  // composer needs the sheet and port, and the dialog needs the composer, so this order must stay.
  FakeUserPort port;
  pelnaro::core::RaceSheet sheet{port};
  pelnaro::app::RaceNameComposer composer{sheet, port};
  RaceNameDialog dialog{composer, port};
};

// The control that has the focus, named as the dialog's controls are: a
// radio button stands for its group.
QString FocusName() {
  // Returns "(none)" when nothing has focus, so a comparison fails instead of dereferencing null.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("(none)");
  // Maps whichever radio button is focused to its group box, so the Tab order shows one
  // "RadioGroup1" stop whichever kind is checked.
  if (qobject_cast<QRadioButton*>(focus)) focus = focus->parentWidget();
  return focus->objectName();
}

}  // namespace

class RaceNameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks that the dialog is fixed-size (minimum equals maximum) with only a close box, and
  // starts hidden.
  void Window() {
    Composer c;
    QCOMPARE(c.dialog.windowTitle(), QStringLiteral("レース名入力"));
    QCOMPARE(c.dialog.size(), QSize(461, 409));
    QCOMPARE(c.dialog.minimumSize(), c.dialog.maximumSize());
    QVERIFY(c.dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(c.dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(c.dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!c.dialog.isVisible());
    // No push button is default or auto-default, so Enter presses a button only while that button
    // has the focus.
    for (auto* button : c.dialog.findChildren<QPushButton*>()) {
      QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
  }

  // Places in the client area (a size of 0 × 0 leaves the size to the text),
  // captions and looks: P or F for the proportional or fixed-pitch gothic,
  // the pixel size, B for bold.
  void Layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("look");
    QTest::newRow("instruction") << "Label10" << QRect(8, 8, 0, 0) << "各項目を入力してください"
                                 << "P12";
    QTest::newRow("back") << "SBCancel" << QRect(416, 8, 41, 25) << "戻る"
                          << "P12";
    QTest::newRow("date heading") << "Label8" << QRect(34, 38, 0, 0) << "年月日"
                                  << "F12B";
    QTest::newRow("year") << "CB_a1" << QRect(24, 56, 81, 24) << ""
                          << "F16B";
    QTest::newRow("weekday") << "CB_a4" << QRect(232, 56, 65, 24) << ""
                             << "F16B";
    QTest::newRow("today") << "SpeedButton5" << QRect(408, 88, 49, 25) << "今日"
                           << "P12";
    QTest::newRow("reset") << "SpeedButton1" << QRect(408, 120, 49, 25) << "リセット"
                           << "P12";
    QTest::newRow("course kind") << "RadioGroup1" << QRect(24, 96, 145, 81) << "競馬場"
                                 << "F12B";
    QTest::newRow("central course") << "CB_b1" << QRect(80, 112, 81, 24) << ""
                                    << "F16B";
    QTest::newRow("local course") << "CB_b2" << QRect(80, 144, 81, 24) << ""
                                  << "F16B";
    QTest::newRow("race heading") << "Label5" << QRect(186, 94, 0, 0) << "レース"
                                  << "F12B";
    QTest::newRow("race number") << "CB_c" << QRect(176, 112, 65, 24) << ""
                                 << "F16B";
    QTest::newRow("title heading") << "Label3" << QRect(26, 190, 0, 0) << "記念レース名"
                                   << "F12B";
    QTest::newRow("title") << "E_Kinen" << QRect(112, 184, 161, 24) << ""
                           << "F16B";
    QTest::newRow("title optional") << "Label4" << QRect(280, 192, 0, 0) << "※省略可能"
                                    << "P12";
    QTest::newRow("bet type heading") << "Label7" << QRect(26, 222, 0, 0) << "馬券の買い方"
                                      << "F12B";
    QTest::newRow("bet type") << "CB_d" << QRect(112, 216, 81, 24) << ""
                              << "F16B";
    QTest::newRow("bet type optional") << "Label6" << QRect(200, 224, 0, 0) << "※省略可能"
                                       << "P12";
    QTest::newRow("compose") << "SpeedButton6" << QRect(112, 256, 201, 41)
                             << "上記内容でレース名作成"
                             << "P16B";
    QTest::newRow("race name heading") << "Label9" << QRect(10, 302, 0, 0) << "レース名"
                                       << "F12B";
    QTest::newRow("race name") << "Edit1" << QRect(7, 320, 450, 24) << ""
                               << "F16B";
    QTest::newRow("example") << "Label2" << QRect(8, 360, 0, 0)
                             << "例： 2014年02月02日(日) 東京11R 根岸ステークス ワイド"
                             << "P12";
    QTest::newRow("free typing") << "Label1" << QRect(8, 376, 0, 0) << "※自由入力もできます"
                                 << "P12";
    QTest::newRow("apply") << "Button1" << QRect(360, 360, 97, 41) << "適用する"
                           << "P19B";
  }
  void Layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, look);
    Composer c;
    QWidget* widget = c.Get(name);
    // mapTo adds up every parent's offset, so a control nested in a group box is compared by its
    // place in the dialog itself.
    const QRect shown(widget->mapTo(&c.dialog, QPoint(0, 0)), widget->size());
    QCOMPARE(shown.topLeft(), place.topLeft());
    // A 0 × 0 place means the size follows the text, so only the top-left corner is checked.
    if (!place.size().isNull()) QCOMPARE(shown.size(), place.size());
    QVERIFY(c.dialog.rect().contains(shown));
    QList<QWidget*> same_look{widget};
    // Only labels, group boxes and push buttons have their caption compared; a group box's radio
    // buttons join same_look so their fonts are checked too.
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      QCOMPARE(group->title(), caption);
      for (auto* button : group->findChildren<QRadioButton*>()) same_look << button;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), caption);
      // The caption must fit with 4 px to spare; for example, "リセット" in the 49-px button may
      // measure at most 45 px.
      QVERIFY(button->fontMetrics().horizontalAdvance(caption) <= button->width() - 4);
    }
    if (auto* edit = qobject_cast<pelnaro::ui::Cp932LineEdit*>(widget)) {
      // Every Cp932LineEdit in the table, the title and the race name, is limited to 48 bytes.
      QCOMPARE(edit->ByteLimit(), 48);
    }
    using pelnaro::ui::GothicFace;
    // Decodes the look: "P16B" gives proportional, mid(1, 2) = "16", bold; "F12B" gives
    // fixed-pitch, 12, bold; "P12" gives proportional, 12, normal.
    const QFont expected = pelnaro::ui::GothicFont(
        look.startsWith(u'F') ? GothicFace::kFixedPitch : GothicFace::kProportional,
        look.mid(1, 2).toInt(),
        look.endsWith(u'B') ? pelnaro::ui::FontWeight::kBold : pelnaro::ui::FontWeight::kNormal);
    // Compares only family, pixel size and weight, not whole QFont objects, which differ in
    // attributes the look does not specify.
    for (QWidget* part : same_look) {
      QCOMPARE(part->font().family(), expected.family());
      QCOMPARE(part->font().pixelSize(), expected.pixelSize());
      QCOMPARE(part->font().bold(), expected.bold());
    }
  }

  // Each list holds exactly its items, takes no typing and opens 12 rows
  // high; the first showing selects the clock's date (2014-02-02, Sunday).
  void Lists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    QStringList years, months, days, races;
    // 2010 to 2030 inclusive gives 21 year items.
    for (int year = 2010; year <= 2030; ++year) years << QStringLiteral("%1年").arg(year);
    // A single loop fills three lists: months and race numbers stop at 12, days run to 31; arg(n,
    // 2, 10, '0') turns 9 into "09".
    for (int n = 1; n <= 31; ++n) {
      const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
      if (n <= 12) months << nn + u'月';
      if (n <= 12) races << nn + u'R';
      days << nn + u'日';
    }
    QTest::newRow("year") << "CB_a1" << years << "2014年";
    QTest::newRow("month") << "CB_a2" << months << "02月";
    QTest::newRow("day") << "CB_a3" << days << "02日";
    QTest::newRow("weekday") << "CB_a4"
                             << Texts({"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"})
                             << "(日)";
    QTest::newRow("central course")
        << "CB_b1"
        << Texts({"札幌", "函館", "福島", "新潟", "東京", "中山", "中京", "京都", "阪神", "小倉"})
        << "札幌";
    QTest::newRow("local course") << "CB_b2"
                                  << Texts({"帯広", "門別", "盛岡", "水沢", "浦和", "大井", "川崎",
                                            "船橋", "名古屋", "笠松", "金沢", "園田", "姫路",
                                            "高知", "佐賀"})
                                  << "帯広";
    QTest::newRow("race number") << "CB_c" << races << "01R";
    // The first bet type item is empty, so an unset bet type adds nothing to the composed name.
    QTest::newRow("bet type") << "CB_d"
                              << Texts({"", "単勝", "複勝", "枠連", "馬連", "馬単", "ワイド",
                                        "三連複", "三連単"})
                              << "";
  }
  void Lists() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    Composer c;
    // The first showing selects the clock's date, so the dialog must be shown before the current
    // items are read.
    c.ShowAndActivate();
    QComboBox* list = c.List(name);
    QStringList held;
    for (int i = 0; i < list->count(); ++i) held << list->itemText(i);
    QCOMPARE(held, items);
    QCOMPARE(list->currentText(), shown);
    QVERIFY(!list->isEditable());
    // currentText is "" both for no selection and for the empty item 0; this tells them apart: the
    // first showing selects nothing here (-1).
    if (name == QLatin1String("CB_d")) QCOMPARE(list->currentIndex(), -1);

    list->showPopup();
    QAbstractItemView* view = list->view();
    // QTRY_VERIFY keeps processing events until the popup is visible or the timeout is reached.
    QTRY_VERIFY(view->isVisible());
    // Integer division of the viewport height by one row's height counts whole visible rows: 7 for
    // the weekdays, 12 for the 31 days.
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    QCOMPARE(rows, std::min<int>(static_cast<int>(items.size()), 12));
    list->hidePopup();
  }

  // "中央" enables the central list, "地方" the local one; the disabled list
  // keeps its selection and Tab passes it by.
  void RadioGroup_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("local") << "地方"
                           << "CB_b2"
                           << "CB_b1";
    QTest::newRow("central again") << "中央"
                                   << "CB_b1"
                                   << "CB_b2";
  }
  void RadioGroup() {
    QFETCH(QString, kind);
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    Composer c;
    c.ShowAndActivate();
    // Picks 東京 in the central list first, so both rows can show that disabling the list keeps its
    // selection.
    c.Pick(QStringLiteral("CB_b1"), 4);  // 東京
    // Both rows switch to 地方; the "central again" row then switches back, which checks the return
    // path.
    QTest::mouseClick(c.CourseKind(QStringLiteral("地方")), Qt::LeftButton);
    if (kind == QStringLiteral("中央")) QTest::mouseClick(c.CourseKind(kind), Qt::LeftButton);
    QVERIFY(c.List(enabled)->isEnabled());
    QVERIFY(!c.List(disabled)->isEnabled());
    QCOMPARE(c.List(QStringLiteral("CB_b1"))->currentText(), QStringLiteral("東京"));
    QVERIFY(c.CourseKind(kind)->isChecked());

    c.List(QStringLiteral("CB_a1"))->setFocus();
    // The expected Tab cycle has one stop for the group and only the enabled course list; the 戻る,
    // 今日, リセット and compose buttons are not in it.
    QStringList expected = Texts({"CB_a1", "CB_a2", "CB_a3", "CB_a4", "RadioGroup1"});
    expected << enabled << Texts({"CB_c", "E_Kinen", "CB_d", "Edit1", "Button1", "CB_a1"});
    QStringList visited;
    // Records the focus before each Tab, so the last entry, CB_a1 again, shows that Tab wraps from
    // Button1 back to the year list.
    for (qsizetype i = 0; i < expected.size(); ++i) {
      visited << FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
  }

  // Esc closes nothing, wherever the focus is; the close box closes without
  // applying, and the next showing starts on the year list with empty fields.
  void EscDoesNothing() {
    Composer c;
    c.ShowAndActivate();
    TypeText(c.Get(QStringLiteral("E_Kinen")), QStringLiteral("根岸"));
    TypeText(c.Get(QStringLiteral("Edit1")), QStringLiteral("名前"));
    // Esc is tried in an edit, on a list and on the apply button.
    for (const char* name : {"Edit1", "CB_a2", "Button1"}) {
      c.Get(QString::fromLatin1(name))->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY2(c.dialog.isVisible(), name);
    }
    // close() returning true means the close was accepted.
    QVERIFY(c.dialog.close());
    QVERIFY(!c.dialog.isVisible());
    // Closing did not apply: the race name stays empty and the sheet is not marked modified.
    QCOMPARE(c.RaceName(), QString());
    QVERIFY(!c.sheet.SheetModified());

    c.ShowAndActivate();
    QCOMPARE(FocusName(), QStringLiteral("CB_a1"));  // not Button1, focused when it closed
    QCOMPARE(c.Text(QStringLiteral("E_Kinen")), QString());
    QCOMPARE(c.Text(QStringLiteral("Edit1")), QString());
  }

  // Enter (or Space) presses "適用する" only while it has the focus.
  void EnterOnlyOnButton1_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("applies");
    QTest::newRow("Enter in Edit1") << "Edit1" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on a list") << "CB_d" << int(Qt::Key_Enter) << false;
    QTest::newRow("Enter on Button1") << "Button1" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Button1") << "Button1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on Button1") << "Button1" << int(Qt::Key_Space) << true;
  }
  void EnterOnlyOnButton1() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, applies);
    Composer c;
    c.ShowAndActivate();
    TypeText(c.Get(QStringLiteral("Edit1")), QStringLiteral("東京11R"));
    c.Get(focus)->setFocus();
    // The key is stored as an int in the data table and cast back to Qt::Key here.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // Applying closes the dialog and writes the typed text to the sheet; every other key leaves it
    // open and the sheet untouched.
    QCOMPARE(c.dialog.isVisible(), !applies);
    QCOMPARE(c.RaceName(), applies ? QStringLiteral("東京11R") : QString());
  }

  // What the user picks and types reaches the composer; compose, edit by
  // hand, apply.
  void PickComposeEditApply() {
    Composer c;
    c.ShowAndActivate();
    c.Pick(QStringLiteral("CB_a3"), 8);  // 09日
    QTest::mouseClick(c.CourseKind(QStringLiteral("地方")), Qt::LeftButton);
    c.Pick(QStringLiteral("CB_b2"), 8);  // 名古屋
    c.Pick(QStringLiteral("CB_c"), 11);  // 12R
    TypeText(c.Get(QStringLiteral("E_Kinen")), QStringLiteral("名古屋記念"));
    c.Pick(QStringLiteral("CB_d"), 6);  // ワイド
    // The composed name joins the date with weekday, the course with the race number, the title
    // and the bet type, separated by spaces.
    c.Click(QStringLiteral("SpeedButton6"));
    QCOMPARE(c.Text(QStringLiteral("Edit1")),
             QStringLiteral("2014年02月09日(日) 名古屋12R 名古屋記念 ワイド"));

    auto* edit = c.Get<QLineEdit>(QStringLiteral("Edit1"));
    edit->setFocus();
    // end(false) moves the cursor to the end without selecting, so the three Backspaces remove
    // exactly "ワイド" before 馬連 is typed.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, QStringLiteral("馬連"));
    c.Click(QStringLiteral("Button1"));
    QVERIFY(!c.dialog.isVisible());
    QCOMPARE(c.RaceName(), QStringLiteral("2014年02月09日(日) 名古屋12R 名古屋記念 馬連"));

    // "今日" and "リセット" repaint what they changed.
    c.ShowAndActivate();
    // Moves the day off the clock's date (index 20 is 21日) so that 今日 has something to restore.
    c.Pick(QStringLiteral("CB_a3"), 20);
    c.Click(QStringLiteral("SpeedButton5"));
    QCOMPARE(c.List(QStringLiteral("CB_a3"))->currentText(), QStringLiteral("02日"));
    c.Click(QStringLiteral("SpeedButton1"));
    QVERIFY(c.CourseKind(QStringLiteral("中央"))->isChecked());
    QVERIFY(!c.List(QStringLiteral("CB_b2"))->isEnabled());
    QCOMPARE(c.List(QStringLiteral("CB_b2"))->currentText(), QStringLiteral("帯広"));
    // After reset the bet type is the empty item 0, unlike the -1 of the first showing.
    QCOMPARE(c.List(QStringLiteral("CB_d"))->currentIndex(), 0);
  }

  // The main window's "レース名" opens the composer modally, and it closes
  // again; applying writes
  // the race name, "戻る" leaves it as it was.
  void MainWindowOpensTheComposer() {
    FakeUserPort port;
    pelnaro::ui::MainWindow window(port);
    window.CreateDialogs();
    window.show();
    auto* dialog = window.findChild<RaceNameDialog*>(QStringLiteral("Form3"));
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // The click on SpeedButton1 blocks in the dialog's modal loop, so the zero-delay timer queued
    // beforehand runs inside that loop: it records whether the dialog is the modal widget, types
    // into Edit1 and clicks `button`, which ends the loop.
    auto open_type_and_close = [&](const QString& text, const QString& button) {
      bool was_modal = false;
      QTimer::singleShot(0, dialog, [&] {
        was_modal = QApplication::activeModalWidget() == dialog;
        TypeText(dialog->findChild<QWidget*>(QStringLiteral("Edit1")), text);
        QTest::mouseClick(dialog->findChild<QWidget*>(button), Qt::LeftButton);
      });
      QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
      // True only if the dialog was modal while it was up and is hidden once the click returns.
      return was_modal && !dialog->isVisible();
    };
    auto race_name = [&] {
      return window.findChild<QLineEdit*>(QStringLiteral("ERaceName"))->text();
    };

    QVERIFY(open_type_and_close(QStringLiteral("阪神11R 手入力"), QStringLiteral("Button1")));
    QCOMPARE(race_name(), QStringLiteral("阪神11R 手入力"));
    // Applying marks the sheet modified, which the window title shows with " *".
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelnaro *"));
    // 戻る closes the dialog without applying, so the earlier name stays.
    QVERIFY(open_type_and_close(QStringLiteral("別の名前"), QStringLiteral("SBCancel")));
    QCOMPARE(race_name(), QStringLiteral("阪神11R 手入力"));
  }
};

// QTEST_MAIN creates the QApplication and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(RaceNameDialogTest)
#include "race_name_dialog_test.moc"
