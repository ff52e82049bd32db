#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace pelnaro::testing {

// Types `text` into `widget` as a user would: ASCII through key events, every
// other character as an input method commit, which is how a Japanese input
// method delivers them.
inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(ch));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QCoreApplication::sendEvent(widget, &commit);
    }
  }
}

}  // namespace pelnaro::testing
