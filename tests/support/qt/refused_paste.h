// Pastes a text too large for a box with Ctrl+V and checks that the box
// refuses it as a whole: one message to the user, and memory that stays put;
// and the large texts to paste.
#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include "tests/support/peak_memory.h"
#include "tests/support/qt/message_catcher.h"

namespace shrink::test_support {

// `count` three-digit numbers, each followed by `separator`: 4 Mi of "123\n"
// make 16 MB.
inline QString ThreeDigitNumbers(qsizetype count, const QString& separator) {
  QString text;
  text.reserve(count * (3 + separator.size()));
  for (qsizetype i = 0; i < count; ++i) {
    text += QString::number(100 + i % 900);
    text += separator;
  }
  return text;
}

// Callers check QTest::currentTestFailed() before going on.
inline void PasteExpectingRefusal(QWidget* box, const QString& pasted) {
  using namespace Qt::StringLiterals;
  QGuiApplication::clipboard()->setText(pasted);
  MessageCatcher catcher;
  PeakMemory memory;
  QElapsedTimer clock;
  clock.start();

  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

  const long rise = memory.RiseMegabytes();
  qInfo("%lld characters refused in %lld ms; memory rose %ld MB", pasted.size(), clock.elapsed(),
        rise);
  QVERIFY2(rise < AllowedMegabytes(32), "memory rose past the bound (32 MB in a plain build)");
  QVERIFY2(catcher.WaitFor(1), "no message came");
  QCOMPARE(catcher.messages.size(), 1);
  QVERIFY(catcher.messages[0].startsWith(u"信息：|粘贴的内容过长，没有粘贴。"_s));
}

}  // namespace shrink::test_support
