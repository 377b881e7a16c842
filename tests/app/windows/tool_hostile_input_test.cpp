// The tool windows under what users paste: 16 MB at once, 100,000 line
// breaks, NUL, line breaks of every kind, bidirectional marks, emoji and
// combining marks. Each window answers with the results and counts worked
// out for the texts its inputs show, "交集" leaves the inputs as typed, and
// "提取后三后两位号码" changes only the commas and line breaks of its base.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/intersect_windows.h"
#include "app/windows/three_two_tool_window.h"
#include "tests/support/peak_memory.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/refused_paste.h"
#include "tests/support/qt/unit_tests.h"

using namespace Qt::StringLiterals;
using shrink::gui::ControlText;
using shrink::test_support::AllowedMegabytes;
using shrink::test_support::BoxName;
using shrink::test_support::FormUser;
using shrink::test_support::HeldText;
using shrink::test_support::PasteExpectingRefusal;
using shrink::test_support::PeakMemory;
using shrink::test_support::ThreeDigitNumbers;

namespace {

enum class Tool { kLastThreeIntersect, kLastTwoIntersect, kThreeTwo };

std::unique_ptr<QWidget> MakeWindow(Tool tool) {
  switch (tool) {
    case Tool::kLastThreeIntersect:
      return std::make_unique<shrink::gui::LastThreeIntersectWindow>();
    case Tool::kLastTwoIntersect:
      return std::make_unique<shrink::gui::LastTwoIntersectWindow>();
    case Tool::kThreeTwo:
      break;
  }
  return std::make_unique<shrink::gui::ThreeTwoToolWindow>();
}

// The members of a result: its entries between single spaces.
int Members(const QString& result) {
  return result.isEmpty() ? 0 : static_cast<int>(result.count(u' ')) + 1;
}

// A count of the last-three and last-two tool: "计：5注".
QString ColonCount(int members) { return QStringLiteral("计：%1注").arg(members); }

// A text with NULs in it, whole.
template <std::size_t N>
QString WithNuls(const char (&text)[N]) {
  return QString::fromUtf8(text, N - 1);
}

}  // namespace

Q_DECLARE_METATYPE(Tool)

class ToolHostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { window_.reset(); }

  // The input refuses 16 MB, says so, and keeps what it held; the window's
  // count of it does not move and "交集" answers on what the input holds.
  void sixteenMegabytesAreRefused_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");  // of "交集" over "123 23,45" in the box
    const QString lines = ThreeDigitNumbers(4 << 20, u"\n"_s);
    const QString one_line = ThreeDigitNumbers(4 << 20, u" "_s);
    QTest::newRow("后三后二 编辑框1, one number a line")
        << Tool::kThreeTwo << "编辑框1"_ba << lines << u"123"_s;
    QTest::newRow("后三后二 编辑框2, one line")
        << Tool::kThreeTwo << "编辑框2"_ba << one_line
        << u"023 045 123 145 223 245 323 345 423 445 523 545 623 645 723 745 823 845 923 945"_s;
    QTest::newRow("后三交集 A, one number a line")
        << Tool::kLastThreeIntersect << "编辑框1"_ba << lines << u"123"_s;
    QTest::newRow("后二交集 D, one line")
        << Tool::kLastTwoIntersect << "编辑框4"_ba << one_line << u"23 45"_s;
  }
  void sixteenMegabytesAreRefused() {
    QFETCH(Tool, tool);
    QFETCH(QByteArray, box);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    Open(tool);
    user_.Paste(box, u"123 23,45"_s);
    const QString count_before = tool == Tool::kThreeTwo ? user_.Text(CountOf(box)) : QString();
    PasteExpectingRefusal(user_.Control(box), pasted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(user_.Text(box), u"123 23,45"_s);
    if (tool == Tool::kThreeTwo) QCOMPARE(user_.Text(CountOf(box)), count_before);
    CheckIntersection(tool, result);
  }

  // Each row's expectations were worked out by hand from the reading rules:
  // a multi-line box reads each line break it shows as "\r\n", an entry is
  // cut only at spaces, commas, tabs and line breaks, and entries compare as
  // bytes.
  void hostileTextInTheInputs_data() {
    QTest::addColumn<QString>("three");           // into the last-three inputs
    QTest::addColumn<QString>("two");             // into the last-two inputs
    QTest::addColumn<int>("threeCount");          // entries of `three`, as 标签1 counts them
    QTest::addColumn<int>("twoCount");            // entries of `two`, as 标签2 counts them
    QTest::addColumn<QString>("threeWithTwo");    // "后三后二交集"
    QTest::addColumn<QString>("extracted");       // "提取后三后两位号码"
    QTest::addColumn<QString>("lastThreeBases");  // "交集" of `three` in 后三交集工具
    QTest::addColumn<QString>("lastTwoBases");    // "交集" of `two` in 后二交集工具
    QTest::newRow("NUL and control characters")
        << WithNuls("123\0 456,789\x01 012\x1b 345") << WithNuls("23\0 56 89\x7f 45") << 5 << 4
        << "345 456"
        << "45 56"
        << "345 456"
        << "45 56";
    QTest::newRow("line breaks of every kind")
        << u"123\r456\n789\r\n012\u2028345\u2029678\r\r\n901"_s << u"23\r56\u202889\u202945"_s << 8
        << 4 << "123 345 456 789"
        << "01 12 23 45 56 78 89"
        << "012 123 345 456 678 789 901"
        << "23 45 56 89";
    QTest::newRow("bidirectional marks")
        << u"\u200f123 456\u202e 789\u202c 012"_s << u"23 \u200e56 89\u202c"_s << 4 << 3 << ""
        << "12 23"
        << "012"
        << "23";
    QTest::newRow("emoji") << u"😀 123 👍🏽456 789,👨‍👩‍👧"_s << u"23😀 56 89"_s
                           << 5 << 3 << "789"
                           << "23 56 89"
                           << "123 789"
                           << "56 89";
    QTest::newRow("combining marks")
        << u"123\u0301 456 789 e\u0301"_s << u"23 5\u03016 89"_s << 4 << 3 << "789"
        << "56 89"
        << "456 789"
        << "23 89";
    QTest::newRow("spaces of every kind")
        << u"123\u00a0456\u3000789\t012 345"_s << u"23\u00a056 89\t45 12"_s << 3 << 4 << "012 345"
        << "12 45"
        << "012 345"
        << "12 45 89";
    QTest::newRow("full-width digits and signs")
        << u"１２３ 456，789 012"_s << u"２３ 56，89"_s << 3 << 2 << ""
        << "12 89"
        << "012"
        << "";
  }
  // "后三后二交集" and the counts of the last-three and last-two tool.
  void hostileTextInTheThreeTwoTool() {
    QFETCH(QString, three);
    QFETCH(QString, two);
    QFETCH(int, threeCount);
    QFETCH(int, twoCount);
    QFETCH(QString, threeWithTwo);
    Open(Tool::kThreeTwo);
    user_.Paste("编辑框1", three);
    user_.Paste("编辑框2", two);
    const QString held_three = HeldText(user_.Control("编辑框1"));
    const QString held_two = HeldText(user_.Control("编辑框2"));
    QCOMPARE(user_.Text("标签1"), ColonCount(threeCount));
    QCOMPARE(user_.Text("标签2"), ColonCount(twoCount));

    CheckIntersection(Tool::kThreeTwo, threeWithTwo);

    QCOMPARE(HeldText(user_.Control("编辑框1")), held_three);
    QCOMPARE(HeldText(user_.Control("编辑框2")), held_two);
  }
  void hostileTextInTheThreeTwoTool_data() { hostileTextInTheInputs_data(); }

  // "提取后三后两位号码" rewrites its base: every comma and every line break
  // the user sees becomes one space, and nothing else changes, so its count
  // stays.
  void hostileTextExtracted() {
    QFETCH(QString, three);
    QFETCH(int, threeCount);
    QFETCH(QString, extracted);
    Open(Tool::kThreeTwo);
    user_.Paste("编辑框1", three);
    QString expected_held = HeldText(user_.Control("编辑框1"));
    for (const QChar line_break :
         {QChar(u','), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
      expected_held.replace(line_break, u' ');
    }

    user_.Click("按钮2");

    QCOMPARE(HeldText(user_.Control("编辑框1")), expected_held);
    QCOMPARE(user_.Text("编辑框3"), extracted);
    QCOMPARE(user_.Text("标签3"), ColonCount(Members(extracted)));
    QCOMPARE(user_.Text("标签1"), ColonCount(threeCount));
  }
  void hostileTextExtracted_data() { hostileTextInTheInputs_data(); }

  // "交集" over four hostile bases in both intersection windows: the same
  // base twice, once more with numbers it lacks, and an empty base.
  void hostileTextIntersected() {
    QFETCH(QString, three);
    QFETCH(QString, two);
    QFETCH(QString, lastThreeBases);
    QFETCH(QString, lastTwoBases);
    for (const Tool tool : {Tool::kLastThreeIntersect, Tool::kLastTwoIntersect}) {
      Open(tool);
      const QString base = tool == Tool::kLastThreeIntersect ? three : two;
      const std::array<QString, 4> pasted{base, base, base + u" 999 99"_s, u""_s};
      std::array<QString, 4> held;
      for (int i = 0; i < 4; ++i) {
        user_.Paste(BoxName(i + 1), pasted[i]);
        held[i] = HeldText(user_.Control(BoxName(i + 1)));
      }
      CheckIntersection(tool, tool == Tool::kLastThreeIntersect ? lastThreeBases : lastTwoBases);
      for (int i = 0; i < 4; ++i) QCOMPARE(HeldText(user_.Control(BoxName(i + 1))), held[i]);
    }
  }
  void hostileTextIntersected_data() { hostileTextInTheInputs_data(); }

  // 100,000 line breaks in the base of the last-three and last-two tool: its
  // count follows, the extraction puts the base on one line, and both
  // buttons answer.
  void hundredThousandLineBreaks() {
    Open(Tool::kThreeTwo);
    QGuiApplication::clipboard()->setText("123" + u"\n"_s.repeated(100'000) + "456");
    PeakMemory memory;
    QElapsedTimer clock;
    clock.start();

    QTest::keyClick(user_.Control("编辑框1"), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    window_->repaint();
    const qint64 pasted = clock.restart();
    CheckIntersection(Tool::kThreeTwo, u"123 456"_s);
    const qint64 intersected = clock.restart();
    user_.Click("按钮2");
    QApplication::processEvents();
    window_->repaint();
    const qint64 extracted = clock.elapsed();

    const long rise = memory.RiseMegabytes();
    qInfo(
        "100,000 line breaks: pasted and counted in %lld ms, intersected in %lld ms, extracted "
        "in %lld ms; memory rose %ld MB",
        pasted, intersected, extracted, rise);
    QVERIFY2(rise < AllowedMegabytes(64), "memory rose past the bound (64 MB in a plain build)");
    QCOMPARE(ControlText(user_.Control("编辑框1")), "123" + std::string(100'000, ' ') + "456");
    QCOMPARE(user_.Text("标签1"), u"计：100001注"_s);
    QCOMPARE(user_.Text("编辑框3"), u"23 56"_s);
    QCOMPARE(user_.Text("标签3"), u"计：2注"_s);
  }

 private:
  void Open(Tool tool) {
    window_ = MakeWindow(tool);
    user_ = FormUser(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // The count label of an input of the last-three and last-two tool.
  static QByteArray CountOf(const QByteArray& box) {
    return box == "编辑框1" ? "标签1"_ba : "标签2"_ba;
  }

  // "交集" (or "后三后二交集") shows `result` and its count.
  void CheckIntersection(Tool tool, const QString& result) {
    user_.Click("按钮1");
    if (tool == Tool::kThreeTwo) {
      QCOMPARE(user_.Text("编辑框3"), result);
      QCOMPARE(user_.Text("标签3"), ColonCount(Members(result)));
    } else {
      QCOMPARE(user_.Text("编辑框5"), result);
      QCOMPARE(user_.Text("标签1"), u"计%1注"_s.arg(Members(result)));
    }
  }

  std::unique_ptr<QWidget> window_;
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(ToolHostileInputTest);
#include "tool_hostile_input_test.moc"
