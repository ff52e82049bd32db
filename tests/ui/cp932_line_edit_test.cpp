/*
 * Drives a Cp932LineEdit by simulated typing, pasting and program calls, and checks both the shown
 * text and the code page 932 bytes it reports. The data-driven UserInput cases pin the byte limit:
 * a full-width character counts two bytes, a half-width katakana one, and a limit of 0 sets no
 * limit at all. Text put in through SetBytes is taken whole, even over the limit, and raises no
 * BytesEdited; a later user edit does raise it. Undecodable bytes survive SetBytes and are lost
 * only once the user edits.
 */
#include "ui/cp932_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "core/cp932.h"
#include "typing.h"

using pelnaro::core::Cp932String;
using pelnaro::ui::Cp932LineEdit;

namespace {

// The tests only pass characters that convert, so the result is read directly with value().
Cp932String Cp932(const QString& text) {
  return pelnaro::core::Utf8ToCp932(text.toUtf8().toStdString()).value();
}

}  // namespace

class Cp932LineEditTest : public QObject {
  Q_OBJECT

 private slots:
  // What the user brings in, typed or pasted, against the byte limit and the
  // code page.
  void UserInput_data() {
    // The columns are the byte limit, the text put in by the program, whether the input is pasted
    // rather than typed, the input itself, and the text expected afterwards.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");  // put in by the program
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // With a limit of 24, fw12 is exactly 12 × 2 = 24 bytes and kana24 is 24 × 1 = 24 bytes, while
    // a23 leaves one byte free: too few for a two-byte character but enough for 'b'.
    const QString fw12 = QString(12, QChar(u'あ'));
    const QString kana24 = QString(24, QChar(u'ｱ'));
    const QString a23 = QString(23, QLatin1Char('a'));
    QTest::newRow("12 full-width fill 24 bytes") << 24 << QString() << false << fw12 << fw12;
    QTest::newRow("13th full-width refused") << 24 << QString() << false << fw12 + u'あ' << fw12;
    QTest::newRow("half-width katakana count one")
        << 24 << QString() << false << kana24 + u'ｱ' << kana24;
    // Typing drops only the character that does not fit and goes on, so the later 'b' still lands
    // in the last free byte.
    QTest::newRow("full-width refused at 23 bytes")
        << 24 << QString() << false << a23 + u'あ' + u'b' << a23 + u'b';
    QTest::newRow("race name takes 48 bytes")
        << 48 << QString() << false << QString(25, QChar(u'漢')) << QString(24, QChar(u'漢'));
    QTest::newRow("no limit") << 0 << QString() << false << QString(100, QChar(u'漢'))
                              << QString(100, QChar(u'漢'));
    QTest::newRow("character without a code page form refused")
        << 24 << QString() << false << QStringLiteral("a한b") << QStringLiteral("ab");
    QTest::newRow("wave dash of input methods accepted")
        << 24 << QString() << false << QStringLiteral("1〜2") << QStringLiteral("1〜2");
    // The 11 full-width characters at the start use 22 bytes and leave 2, so only い of いうえ fits.
    QTest::newRow("paste cut to what fits")
        << 24 << QString(11, QChar(u'あ')) << true << QStringLiteral("いうえ")
        << QString(11, QChar(u'あ')) + u'い';
    // a23 leaves 1 byte, too few for あ; unlike typing, the paste stops there and the following b
    // is not taken either.
    QTest::newRow("paste cut between characters")
        << 24 << a23 << true << QStringLiteral("あb") << a23;
    // One character with no code page form makes the whole paste refused, not just that character.
    QTest::newRow("paste with a foreign character refused whole")
        << 24 << QString() << true << QStringLiteral("あ한い") << QString();
    // 13 full-width characters are 26 bytes, already over 24, so no typed byte is accepted.
    QTest::newRow("typing into program text over the limit refused")
        << 24 << QString(13, QChar(u'あ')) << false << QStringLiteral("x")
        << QString(13, QChar(u'あ'));
  }
  void UserInput() {
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    // The cursor goes to the end of the start text, so typed or pasted input is appended.
    Cp932LineEdit edit(limit);
    edit.SetBytes(Cp932(start));
    edit.setCursorPosition(static_cast<int>(start.size()));
    if (paste) {
      QApplication::clipboard()->setText(input);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      pelnaro::testing::TypeText(&edit, input);
    }
    QCOMPARE(edit.text(), expected);
    QCOMPARE(edit.Bytes(), Cp932(expected));
  }

  // The spy is attached before SetBytes, so a count of 0 proves program text raises no signal; the
  // Backspace then raises exactly one.
  void ProgramTextIsTakenWholeAndCanBeShortened() {
    Cp932LineEdit edit(24);
    QSignalSpy edited(&edit, &Cp932LineEdit::BytesEdited);
    const QString long_name(30, QChar(u'長'));
    edit.SetBytes(Cp932(long_name));
    QCOMPARE(edit.text(), long_name);
    QCOMPARE(edited.count(), 0);

    // end(false) moves the cursor to the end without selecting, so Backspace removes only the last
    // 長.
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString(29, QChar(u'長')));
    QCOMPARE(edited.count(), 1);
    // front().front() is the first argument of the first signal, the bytes after the edit.
    QCOMPARE(edited.front().front().value<Cp932String>(), Cp932(QString(29, QChar(u'長'))));
  }

  // Undecodable bytes show as U+FFFD and stay as they are until the user edits.
  void UndecodableBytesKeptUntilEdited() {
    // The 0xFF byte has no decoding, so it shows as U+FFFD but is kept in Bytes.
    Cp932LineEdit edit(24);
    const Cp932String stored =
        "a\xFF"
        "b";
    edit.SetBytes(stored);
    QCOMPARE(edit.text(), QStringLiteral("a\uFFFDb"));
    QCOMPARE(edit.Bytes(), stored);

    edit.end(false);
    pelnaro::testing::TypeText(&edit, QStringLiteral("c"));
    // Once the user edits, the bytes come from the shown text, where U+FFFD turns into '?', so the
    // stored 0xFF byte is gone.
    QCOMPARE(edit.Bytes(), Cp932String("a?bc"));
    QCOMPARE(edit.text(), QStringLiteral("a?bc"));
  }
};

QTEST_MAIN(Cp932LineEditTest)
#include "cp932_line_edit_test.moc"
