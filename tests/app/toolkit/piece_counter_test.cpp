// The live count of a multi-line box: after every kind of edit, and already
// inside the box's textChanged handlers, it is the count the engine gives
// for the text the box shows.
#include "app/toolkit/piece_counter.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <cstddef>
#include <memory>
#include <random>
#include <string>

#include "app/toolkit/box_actions.h"
#include "app/toolkit/control_text.h"
#include "numbers/number_list.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::ControlText;
using shrink::gui::PieceCounter;
using shrink::gui::SetControlText;

// Each test gets a new box with a PieceCounter attached, plus a handler that records Count()
// whenever textChanged fires. Every check compares both the counter's current value and the value
// seen inside that handler.
class PieceCounterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    box_ = std::make_unique<QPlainTextEdit>();
    // The counter is a child of box_, so cleanup's box_.reset() deletes it as well, and counter_
    // is never freed on its own.
    counter_ = new PieceCounter(box_.get());
    // What a window's count label would show: the count as textChanged fires.
    connect(box_.get(), &QPlainTextEdit::textChanged, this,
            [this] { seen_in_handler_ = counter_->Count(); });
    // Reset so that a row whose edit fires no textChanged, such as inserting nothing, still
    // compares against 0.
    seen_in_handler_ = 0;
  }
  void cleanup() { box_.reset(); }

  // Space, comma, tab and every line-break form separate pieces; U+3000 and NUL do not. "123, 456"
  // splits at the comma and again at the space into "123", "" and "456", giving 3. A trailing
  // space or line break at the very end of the text adds nothing.
  void countsPastedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("one number") << "123" << 1;
    QTest::newRow("a comma") << "123,456" << 2;
    QTest::newRow("comma and space make an empty piece") << "123, 456" << 3;
    QTest::newRow("a trailing space adds nothing") << "123 " << 1;
    QTest::newRow("a tab") << "1\t2" << 2;
    QTest::newRow("one number a line") << "123\n456\n789" << 3;
    QTest::newRow("a trailing line break adds nothing") << "123\r\n" << 1;
    QTest::newRow("only a line break") << "\r\n" << 1;
    QTest::newRow("a lone CR breaks the line") << "1\r2" << 2;
    QTest::newRow("U+2028 breaks the line") << QStringLiteral("1\u20282") << 2;
    QTest::newRow("U+2029 breaks the line") << QStringLiteral("1\u20292") << 2;
    // Line one gives 1, 2 and 3. Line two, "4\t5 ", gives 4, 5 and an empty piece, because its
    // space is not at the end of the text. Line three gives 6. That makes 3 + 3 + 1 = 7.
    QTest::newRow("separators in and between lines") << "1 2,3\n4\t5 \n6" << 7;
    QTest::newRow("a full-width space is no separator") << QStringLiteral("1\u30002") << 1;
    // The explicit length of 4 keeps the NUL inside the string; "1\0" stays one entry and the
    // space then separates it from "2".
    QTest::newRow("NUL belongs to its entry") << QString::fromUtf8("1\0 2", 4) << 2;
  }
  void countsPastedText() {
    QFETCH(QString, text);
    QFETCH(int, count);

    // Inserting through the box's cursor is an ordinary edit: it fires textChanged and reaches the
    // counter like typing or pasting would.
    box_->textCursor().insertText(text);

    QCOMPARE(counter_->Count(), static_cast<std::size_t>(count));
    QCOMPARE(seen_in_handler_, static_cast<std::size_t>(count));
  }

  void followsEditsAcrossLines() {
    SetControlText(box_.get(), "111 222\r\n333\r\n444 555 666");
    Expect(6, "written");

    // From "222" on the first line to "555" on the third: lines merge.
    Select(4, 16).removeSelectedText();
    // The document holds one character per line break, so positions 4 to 16 cover "222\n333\n444 "
    // (3+1+3+1+4 = 12 characters). Removing them leaves one line of 3 pieces.
    QCOMPARE(Text(), std::string("111 555 666"));
    Expect(3, "lines removed");
    // Undo and redo replay edits without the cursor calls above, and the count must follow both.
    box_->undo();
    Expect(6, "undone");
    box_->redo();
    Expect(3, "redone");

    QTextCursor end = box_->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\n"));
    Expect(3, "a line break at the end");
    end.insertText(QStringLiteral("7,8"));
    Expect(5, "a new last line");

    // Over a selection that ends inside the second line: one edit.
    Select(2, 13).insertText(QStringLiteral("9\n\n9 "));
    // Before this edit the text is "111 555 666\n7,8". Positions 2 to 13 cover "1 555 666\n7", so
    // the result is "11" + "9\n\n9 " + ",8", read back with "\r\n". The count of 5 is 1 for "119",
    // 1 for the empty line, and 3 for "9", "" and "8".
    QCOMPARE(Text(), std::string("119\r\n\r\n9 ,8"));
    Expect(5, "pasted over lines");

    // Called directly, the double-click handler empties the box, and the count must drop to 0.
    shrink::gui::ClearBoxOnDoubleClick(box_.get());
    Expect(0, "emptied");
    SetControlText(box_.get(), "1 2");
    // Writing the same text again must leave the count at 2, neither doubled nor lost.
    SetControlText(box_.get(), "1 2");
    Expect(2, "written twice");
  }

  // Random edits of every kind, each followed by the engine's count of the
  // text read back. Inserts of 300 lines reach lines far from the edit.
  void agreesWithTheEngineOverRandomEdits() {
    // The pieces cover every separator, every line-break form, a non-separating U+3000 and a
    // letter, so random text mixes all the cases from countsPastedText.
    const QString pieces[] = {
        QStringLiteral("1"),      QStringLiteral("23"),     QStringLiteral(" "),
        QStringLiteral(","),      QStringLiteral("\t"),     QStringLiteral("\n"),
        QStringLiteral("\r\n"),   QStringLiteral("\r"),     QStringLiteral("\u2028"),
        QStringLiteral("\u2029"), QStringLiteral("\u3000"), QStringLiteral("a")};
    // A fixed seed makes a failure repeat at the same step and edit number.
    std::mt19937 random(20260611);
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    // The loop runs from below(most) down to 0 inclusive, so each call appends between 1 and most
    // pieces.
    const auto some_pieces = [&](int most) {
      QString text;
      for (int n = below(most); n >= 0; --n) text += pieces[below(std::size(pieces))];
      return text;
    };
    for (int step = 0; step < 2000; ++step) {
      // characterCount() includes the document's final paragraph separator. After subtracting it,
      // 0 through length are the valid cursor positions, which below(length + 1) stays within.
      const int length = box_->document()->characterCount() - 1;
      // Edits 0 and 1 insert at a point, 2 removes a range, 3 replaces a range, 4 and 5 undo and
      // redo, 6 inserts 300 lines, and 7 rewrites the whole box only one time in ten and otherwise
      // leaves the text unchanged.
      const int edit = below(8);
      switch (edit) {
        case 0:
        case 1:
          Select(below(length + 1), -1).insertText(some_pieces(4));
          break;
        case 2:
          // The two ends are drawn independently. The range may run backward, since the anchor is
          // set first, or be empty when both draws are equal.
          Select(below(length + 1), below(length + 1)).removeSelectedText();
          break;
        case 3:
          Select(below(length + 1), below(length + 1)).insertText(some_pieces(6));
          break;
        case 4:
          box_->undo();
          break;
        case 5:
          box_->redo();
          break;
        case 6: {
          QString lines;
          for (int line = 0; line < 300; ++line) {
            // About one line in 30 holds three pieces; the rest hold one.
            lines += below(30) == 0 ? QStringLiteral("1 2,3") : QStringLiteral("123");
            // Indices 5 to 9 are exactly the five line-break forms, so every line ends in one of
            // them.
            lines += pieces[5 + below(5)];
          }
          Select(below(length + 1), -1).insertText(lines);
          break;
        }
        default:
          if (below(10) == 0) SetControlText(box_.get(), some_pieces(30).toStdString());
          break;
      }
      // The engine counts the text as ControlText reads it back, the same string a user would copy
      // out.
      const std::size_t engine = shrink::CountPieces(Text());
      QVERIFY2(counter_->Count() == engine,
               qPrintable(QStringLiteral("step %1, edit %2: counted %3, the engine %4")
                              .arg(step)
                              .arg(edit)
                              .arg(counter_->Count())
                              .arg(engine)));
    }
  }

 private:
  std::string Text() const { return ControlText(box_.get()); }

  // A cursor selecting [from, to) of the box, or at `from` when `to` is -1.
  QTextCursor Select(int from, int to) {
    // The cursor works on the box's document. Its edits enter the document's undo history, which
    // box_->undo() and redo() replay, and the box's own visible cursor is not moved.
    QTextCursor cursor(box_->document());
    cursor.setPosition(from);
    if (to >= 0) cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
  }

  void Expect(std::size_t count, const char* after) {
    QVERIFY2(counter_->Count() == count, after);
    // Both values must match, so the count is already current when textChanged handlers run.
    QVERIFY2(seen_in_handler_ == count, after);
  }

  std::unique_ptr<QPlainTextEdit> box_;
  PieceCounter* counter_ = nullptr;  // a child of box_
  // The count read in the most recent textChanged handler.
  std::size_t seen_in_handler_ = 0;
};

NUMSHRINK_UNIT_TEST(PieceCounterTest);
#include "piece_counter_test.moc"
