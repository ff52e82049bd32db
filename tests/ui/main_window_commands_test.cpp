// The main window's menus, shortcuts, buttons and labels reach their commands.
// What the commands do is proven in the app tests; these check the wiring.
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/label_click_sequence.h"
#include "app/sheet_commands.h"
#include "app/web_links.h"
#include "shown_main_window.h"
#include "support/temp_dir.h"

using pelnaro::app::ConfirmAnswer;
using pelnaro::app::SaveAnswer;
using pelnaro::testing::Cp932;
using pelnaro::testing::Shown;
using pelnaro::testing::TempDir;

namespace {

// Reads the file in binary mode, so the bytes are compared exactly as written, CR LF included.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The label is found by its object name and clicked in its centre with the left button.
void ClickLabel(Shown& s, const char* name) {
  QTest::mouseClick(s.Get(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

class MainWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void SaveOpenAndNewThroughTheirShortcuts() {
    TempDir dir;
    // The file name goes to the port, which hands back this path as the chosen save location.
    const std::string path = dir / "有馬.race";
    Shown s;
    s.window.Sheet().SetRaceName(Cp932(QStringLiteral("有馬")));
    // One scripted answer for the one file question Ctrl+S is expected to ask.
    s.port.files_to_save = {path};

    QTest::keyClick(&s.window, Qt::Key_S, Qt::ControlModifier);
    // The proposed name is the race name plus .race, and no other port call came before it.
    QCOMPARE(s.port.calls, std::vector<std::string>{"ChooseFileToSave: 有馬.race"});
    // The file is checked by its raw first bytes, so both the stored encoding and the CR LF line
    // end are pinned.
    QCOMPARE(FileBytes(path).substr(0, 6), std::string("\x97\x4c\x94\x6e\r\n"));
    // The gap between Pelnaro and the dash is a full-width space, not an ASCII one.
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro　- 有馬.race"));
    // Lnowfilename shows the whole path, not just the file name shown in the title.
    QCOMPARE(s.Text(QStringLiteral("Lnowfilename")), QString::fromStdString(path));

    QTest::keyClick(&s.window, Qt::Key_N, Qt::ControlModifier);  // clean: nothing asked
    QCOMPARE(s.window.Sheet().RaceName(), "");
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro"));

    // The save left the sheet clean, so Open may go ahead without any save question.
    s.port.files_to_open = {path};
    QTest::keyClick(&s.window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.window.Sheet().RaceName(), Cp932(QStringLiteral("有馬")));
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Pelnaro　- 有馬.race"));
    // Neither New nor Open asked to save, because the sheet was clean each time.
    QCOMPARE(s.port.Count("AskToSaveChanges"), 0);
  }

  void FailuresReachTheErrorReport() {
    TempDir dir;
    Shown s;
    s.port.files_to_save = {dir.Path().string()};  // a folder cannot be created as a file
    s.window.findChild<QAction*>(QStringLiteral("SaveAs1"))->trigger();
    // The failed save reaches the error report exactly once.
    QCOMPARE(s.port.Count("ShowErrorReport"), 1);
    // A failed save leaves the sheet without a file path.
    QVERIFY(s.window.Sheet().CurrentFilePath().empty());
  }

  void ClosingAsksWhenModifiedAndCancelKeepsTheWindow() {
    Shown s;
    s.window.Sheet().SetComment(Cp932(QStringLiteral("x")));
    // Only one answer is scripted, so a second save question would fail the test.
    s.port.save_answers = {SaveAnswer::kCancel};
    s.window.findChild<QAction*>(QStringLiteral("Q1"))->trigger();
    QCOMPARE(s.port.Count("AskToSaveChanges"), 1);
    // Cancel on the save question keeps the window open.
    QVERIFY(s.window.isVisible());

    s.port.save_answers = {SaveAnswer::kNo};
    // With No answered, close() returns true and the changes are dropped.
    QVERIFY(s.window.close());
    QVERIFY(!s.window.isVisible());
  }

  void ButtonsAndMenuItemsReachTheSheetCommands() {
    Shown s;
    // After SBCheckOFF, row 7 is unticked and its odds field disabled; ON1 enables it again.
    s.Get<QPushButton>(QStringLiteral("SBCheckOFF"))->click();
    QVERIFY(!s.Get<QCheckBox>(QStringLiteral("CB07"))->isChecked());
    QVERIFY(!s.Get(QStringLiteral("E07b"))->isEnabled());
    s.window.findChild<QAction*>(QStringLiteral("ON1"))->trigger();
    QVERIFY(s.Get(QStringLiteral("E07b"))->isEnabled());

    // The target is moved off 100 first, so the button's effect can be seen.
    s.window.Sheet().SetTargetPercent(150);
    s.Get<QPushButton>(QStringLiteral("SBMoku100"))->click();
    QCOMPARE(s.window.Sheet().TargetPercent(), 100);

    // C1 asks for confirmation first; the scripted Yes lets it clear row 2's name.
    s.port.confirm_answers = {ConfirmAnswer::kYes};
    s.window.Sheet().SetBetName(2, "x");
    s.window.findChild<QAction*>(QStringLiteral("C1"))->trigger();
    QCOMPARE(s.window.Sheet().Row(2).bet_name, "");

    // Each of the two items opens one address through the port; the addresses themselves are not
    // checked.
    s.window.findChild<QAction*>(QStringLiteral("JRA2"))->trigger();
    s.window.findChild<QAction*>(QStringLiteral("MakerPage1"))->trigger();
    QCOMPARE(s.port.Count("OpenWebAddress"), 2);
  }

  void LabelClicksWidenTheWindowAndUnlockTheInspectionArea() {
    Shown s;
    QVERIFY(!s.Get(QStringLiteral("SBRaceClear"))->isVisible());
    // After Label7, Label6 and Label32 the outer width is 523 plus the frame's own width, so the
    // inner width is still 523.
    for (const char* label : {"Label7", "Label6", "Label32"}) ClickLabel(s, label);
    QCOMPARE(s.window.frameGeometry().width(),
             523 + s.window.frameGeometry().width() - s.window.geometry().width());
    // The fourth click, on Label2, widens the window to kWidenedOuterWidth.
    ClickLabel(s, "Label2");
    QCOMPARE(s.window.frameGeometry().width(),
             pelnaro::app::LabelClickSequence::kWidenedOuterWidth);

    s.window.Sheet().SetRaceName("race");
    s.port.confirm_answers = {ConfirmAnswer::kYes};
    // SBRaceClear is visible only after widening, and its question is the last call made to the
    // port.
    QTest::mouseClick(s.Get(QStringLiteral("SBRaceClear")), Qt::LeftButton);
    QCOMPARE(s.port.calls.back(), std::string("Confirm: ") + pelnaro::app::kClearRaceNameQuestion);
    QCOMPARE(s.window.Sheet().RaceName(), "");
  }

  void EditedLineBufferIsReappliedWithItsBytes() {
    Shown s;
    // Widening makes Memo1 and SBLoad visible, so the edit and the click reach them.
    s.window.WidenWindow();
    std::vector<pelnaro::core::Cp932String> start = s.window.Files().line_buffer.Lines();
    start[3] = "a\x80";  // shows as U+FFFD; its byte must survive an edit elsewhere
    s.window.Files().line_buffer.SetLines(start);
    auto* memo = s.Get<QPlainTextEdit>(QStringLiteral("Memo1"));
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    lines[1] = QStringLiteral("150");
    lines[2] = QStringLiteral("2");
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    QTest::mouseClick(s.Get(QStringLiteral("SBLoad")), Qt::LeftButton);

    pelnaro::core::RaceSheet& sheet = s.window.Sheet();
    QCOMPARE(sheet.TargetPercent(), 150);
    QCOMPARE(sheet.Units(), 2);
    QCOMPARE(sheet.RaceName(), Cp932(QStringLiteral("2013-12-23(日) 中山10R 有馬記念")));
    QCOMPARE(sheet.Comment(), "a\x80");
    QCOMPARE(sheet.Row(17).included, false);
    // Re-applying counts as an edit, so the sheet is marked modified.
    QVERIFY(sheet.SheetModified());
    // Memo2 is refreshed from the re-applied lines and begins with row 1.
    QVERIFY(s.Get<QPlainTextEdit>(QStringLiteral("Memo2"))
                ->toPlainText()
                .startsWith(QStringLiteral("1 単勝 01 10.0 1  ＞")));
  }

  void LineBufferRefusesCharactersWithoutACp932Form() {
    Shown s;
    s.window.WidenWindow();
    auto* memo = s.Get<QPlainTextEdit>(QStringLiteral("Memo1"));
    const auto before = s.window.Files().line_buffer.Lines();
    const QString shown = memo->toPlainText();
    // U+1F40E has no code page 932 form, so the whole edit is refused: the buffer and the memo
    // text both stay as they were.
    memo->setPlainText(shown + QStringLiteral("\U0001F40E"));
    QCOMPARE(s.window.Files().line_buffer.Lines(), before);
    QCOMPARE(memo->toPlainText(), shown);
  }

  void TheDisabledNameEntryNeverReacts() {
    Shown s;
    QVERIFY(!s.Get<QPushButton>(QStringLiteral("SBMRenzoku"))->isEnabled());
    auto* item = s.window.findChild<QAction*>(QStringLiteral("I1"));
    QVERIFY(!item->isEnabled());
    // The disabled item is triggered anyway; no port call and a still-clean sheet show that
    // nothing ran.
    item->trigger();
    QVERIFY(s.port.calls.empty());
    QVERIFY(!s.window.Sheet().SheetModified());
  }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
