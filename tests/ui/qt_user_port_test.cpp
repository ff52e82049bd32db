/*
 * Tests the port's message boxes and file dialogs by arming a polling timer before each blocking
 * call, so the handler runs inside the dialog's own modal loop, inspects it and closes it. Boxes
 * drives each kind of box by a key, the close box or a button caption, records what it saw, then
 * compares that record and the port's returned answer against a table. The file dialog tests check
 * title, filter, mode and starting folder, then accept or reject.
 */
#include "ui/qt_user_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using pelnaro::app::ConfirmAnswer;
using pelnaro::app::SaveAnswer;
using pelnaro::ui::QtUserPort;

namespace {

// Waits for the next modal dialog of type T and hands it to `handle`, which
// must close it.
template <typename T>
void WhenShown(std::function<void(T*)> handle) {
  // The timer has no parent and starts before the port's call blocks; polling every 5 ms is needed
  // because the dialog exists only once that call's modal loop is running.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, handle] {
    // Until the wanted dialog is up, the active modal widget is null or of another type, and such
    // ticks do nothing.
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopping before calling handle keeps a later tick from entering handle again while it
      // still runs its own nested event loop.
      poll->stop();
      // deleteLater rather than delete, because this code is running inside the timer's own
      // timeout signal.
      poll->deleteLater();
      handle(dialog);
    }
  });
  poll->start(5);
}

// Filled in by the handler; default_button stays empty when the box has no default button.
struct BoxSeen {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QStringList buttons;
  QString default_button;
};

}  // namespace

class QtUserPortTest : public QObject {
  Q_OBJECT

 private slots:
  void Boxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");  // a key, "close", or a button's caption
    QTest::addColumn<QString>("answer");
    // Answers are yes, no or cancel; the report and overflow rows expect an empty answer because
    // those calls return nothing and got stays empty.
    QTest::newRow("save question, Enter") << "save"
                                          << "Return"
                                          << "yes";
    QTest::newRow("save question, No") << "save"
                                       << "いいえ(&N)"
                                       << "no";
    QTest::newRow("save question, Cancel") << "save"
                                           << "キャンセル"
                                           << "cancel";
    QTest::newRow("save question, Escape") << "save"
                                           << "Escape"
                                           << "cancel";
    QTest::newRow("save question, close box") << "save"
                                              << "close"
                                              << "cancel";
    QTest::newRow("confirmation, Enter") << "confirm"
                                         << "Return"
                                         << "yes";
    QTest::newRow("confirmation, Escape") << "confirm"
                                          << "Escape"
                                          << "cancel";
    QTest::newRow("error report") << "report"
                                  << "Return"
                                  << "";
    QTest::newRow("overflow") << "overflow"
                              << "Escape"
                              << "";
  }
  void Boxes() {
    QFETCH(QString, box);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QtUserPort port(QDir::tempPath());
    BoxSeen seen;
    WhenShown<QMessageBox>([&](QMessageBox* shown) {
      seen.caption = shown->windowTitle();
      seen.icon = shown->icon();
      seen.text = shown->text();
      // Captions are sorted here and in expected, so the comparison ignores the order the box lays
      // its buttons out in.
      for (QAbstractButton* button : shown->buttons()) seen.buttons << button->text();
      seen.buttons.sort();
      if (shown->defaultButton()) seen.default_button = shown->defaultButton()->text();
      if (action == QLatin1String("Return")) {
        QTest::keyClick(shown, Qt::Key_Return);
      } else if (action == QLatin1String("Escape")) {
        QTest::keyClick(shown, Qt::Key_Escape);
      } else if (action == QLatin1String("close")) {
        shown->close();
      } else {
        for (QAbstractButton* button : shown->buttons()) {
          // A caption that matches no button clicks nothing, and the box then stays open.
          if (button->text() == action) button->click();
        }
      }
    });

    QString got;
    BoxSeen expected;
    if (box == QLatin1String("save")) {
      const SaveAnswer reply = port.AskToSaveChanges();
      // Any SaveAnswer other than kYes or kNo is counted as cancel.
      got = reply == SaveAnswer::kYes  ? u"yes"_qs
            : reply == SaveAnswer::kNo ? u"no"_qs
                                       : u"cancel"_qs;
      expected = {u"確認"_qs,
                  QMessageBox::Question,
                  u"データに変更があります。\n保存しますか？"_qs,
                  {u"いいえ(&N)"_qs, u"キャンセル"_qs, u"はい(&Y)"_qs},
                  u"はい(&Y)"_qs};
    } else if (box == QLatin1String("confirm")) {
      // The message is passed with CRLF breaks but expected with LF alone, so the port must turn
      // each CRLF into one newline; at 475 the two pairs become two newlines.
      got = port.Confirm("名称をすべてクリアします\r\nよろしいですか？") == ConfirmAnswer::kYes
                ? u"yes"_qs
                : u"cancel"_qs;
      expected = {u"確認"_qs,
                  QMessageBox::Question,
                  u"名称をすべてクリアします\nよろしいですか？"_qs,
                  {u"キャンセル"_qs, u"はい(&Y)"_qs},
                  u"はい(&Y)"_qs};
    } else if (box == QLatin1String("report")) {
      port.ShowErrorReport("ファイル /x/a.race は開けません");
      // The report keeps the caller's text and shows it with a period appended.
      expected = {u"Pelnaro"_qs,
                  QMessageBox::Critical,
                  u"ファイル /x/a.race は開けません."_qs,
                  {u"OK"_qs},
                  u"OK"_qs};
    } else {
      port.ShowCalculationError("計算完了できませんでした。\r\n\r\n・口数を減らしてみて下さい");
      expected = {u"エラー"_qs,
                  QMessageBox::Critical,
                  u"計算完了できませんでした。\n\n・口数を減らしてみて下さい"_qs,
                  {u"OK"_qs},
                  u"OK"_qs};
    }
    expected.buttons.sort();
    QCOMPARE(got, answer);
    QCOMPARE(seen.caption, expected.caption);
    QCOMPARE(seen.icon, expected.icon);
    QCOMPARE(seen.text, expected.text);
    QCOMPARE(seen.buttons, expected.buttons);
    QCOMPARE(seen.default_button, expected.default_button);
  }

  void SaveDialog() {
    QTemporaryDir folder;
    // The folder is passed with a trailing slash, while the dialog's directory is compared against
    // the path without one.
    QtUserPort port(folder.path() + u'/');
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), u"レース情報を保存"_qs);
      QCOMPARE(dialog->nameFilters(), QStringList{u"レース情報 (*.race)"_qs});
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->directory().absolutePath(), folder.path());
      QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
      QVERIFY(dialog->selectedFiles().value(0).endsWith(u"/東京11R.race"_qs));
      dialog->selectFile(u"abc"_qs);  // a typed name without extension gets "txt"
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto chosen = port.ChooseFileToSave("東京11R.race");
    QVERIFY(chosen);
    // The accepted name comes back as a full path in the starting folder.
    QCOMPARE(QString::fromStdString(*chosen), folder.path() + u"/abc.txt"_qs);
  }

  void OpenDialog() {
    QTemporaryDir folder;
    QtUserPort port(folder.path() + u'/');
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), u"レース情報を開く"_qs);
      QCOMPARE(dialog->nameFilters(), QStringList{u"レース情報 (*.race)"_qs});
      QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
      QCOMPARE(dialog->defaultSuffix(), u"dat"_qs);
      QCOMPARE(dialog->directory().absolutePath(), folder.path());
      // Rejecting the dialog must make ChooseFileToOpen return no value.
      dialog->reject();
    });
    QCOMPARE(port.ChooseFileToOpen(), std::nullopt);
  }
};

QTEST_MAIN(QtUserPortTest)
#include "qt_user_port_test.moc"
