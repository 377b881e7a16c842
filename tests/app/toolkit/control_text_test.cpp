// Reading and writing control texts: the "\r\n" convention and one
// textChanged per write.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::gui::ControlText;
using shrink::gui::SetControlText;
using shrink::test_support::FindControl;

namespace {

// One control of each kind the tests read and write, looked up by the name in each row's second
// field; the rows naming "分组框1" sit inside the group box.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 0, 0, 300, 300, "结果显示区"},
    {ControlKind::kDigitBox, "编辑框1", "分组框1", 8, 16, 72, 24},
    {ControlKind::kBoldGroupBox, "编辑框2", "分组框1", 8, 40, 112, 24},
    {ControlKind::kListBox, "编辑框3", "分组框1", 8, 64, 104, 120},
    {ControlKind::kResultBox, "编辑框4", "分组框1", 120, 64, 104, 120},
    {ControlKind::kCountBox, "编辑框5", "分组框1", 8, 190, 64, 24},
    {ControlKind::kInputBox, "编辑框6", "", 300, 0, 104, 120},
    {ControlKind::kToolResultBox, "编辑框7", "", 300, 120, 104, 120},
    {ControlKind::kLabel, "标签1", "", 300, 240, 24, 144},
    {ControlKind::kButton, "按钮1", "", 0, 300, 64, 24},
};

}  // namespace

class ControlTextTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A new form for every row, so text left by one data row never carries over into the next.
    form_ = std::make_unique<QWidget>();
    shrink::gui::BuildForm(form_.get(), kForm);
  }

  void writtenTextReadsBack_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("text");
    // shownLines is the number of lines on screen: a lone "\r\n" shows 2 (an empty line on each
    // side), and the label's six breaks give 7, five empty lines then 胆 and 组.
    QTest::addColumn<int>("shownLines");
    QTest::newRow("list box, two lines") << QByteArray("编辑框3") << QByteArray("12\r\n34") << 2;
    QTest::newRow("list box, a lone line break")
        << QByteArray("编辑框3") << QByteArray("\r\n") << 2;
    QTest::newRow("list box, one space") << QByteArray("编辑框3") << QByteArray(" ") << 1;
    QTest::newRow("result box, trailing space")
        << QByteArray("编辑框4") << QByteArray("000 001 002 ") << 1;
    QTest::newRow("input box, tabs and commas")
        << QByteArray("编辑框6") << QByteArray("123\t456,789\r\n023") << 2;
    QTest::newRow("tool result box") << QByteArray("编辑框7") << QByteArray("00 01") << 1;
    // Writing is not filtered the way typing is, so a digit box keeps spaces, commas and letters.
    QTest::newRow("digit box keeps any written text")
        << QByteArray("编辑框1") << QByteArray("1 2,a") << 1;
    QTest::newRow("bold-group box") << QByteArray("编辑框2") << QByteArray("123456=123") << 1;
    QTest::newRow("count box") << QByteArray("编辑框5") << QByteArray("计1000注") << 1;
    QTest::newRow("label, vertical caption")
        << QByteArray("标签1") << QByteArray("\r\n\r\n\r\n\r\n\r\n胆\r\n组") << 7;
    QTest::newRow("button caption") << QByteArray("按钮1") << QByteArray("全部清空") << 1;
    QTest::newRow("group box caption") << QByteArray("分组框1") << QByteArray("输入大底A组") << 1;
  }
  void writtenTextReadsBack() {
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, text);
    QFETCH(int, shownLines);
    QWidget* widget = FindControl(form_.get(), control.constData());
    QVERIFY(widget != nullptr);

    SetControlText(widget, text.toStdString());

    // The read must give back the written bytes exactly, "\r\n" included.
    QCOMPARE(ControlText(widget), text.toStdString());
    // What the user sees: "\r\n" is one line break, never a stray character.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
      // A multi-line box counts its lines as document blocks, and a label counts them as '\n' plus
      // one; neither may show a '\r'.
      QCOMPARE(box->document()->blockCount(), shownLines);
      QVERIFY(!box->toPlainText().contains(u'\r'));
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text().count(u'\n') + 1, shownLines);
      QVERIFY(!label->text().contains(u'\r'));
    }
  }

  // What a user may paste from a chat window or a web page. A multi-line box
  // reads every line break it shows as "\r\n" and every other character as
  // it came; a single-line box reads exactly what it holds. Writing the text
  // read back changes nothing, as a rewrite of a box relies on.
  void pastedAndWrittenTextReadsBack_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("readBack");
    const QByteArray list("编辑框3");
    const QByteArray bold("编辑框2");
    using namespace Qt::StringLiterals;
    // The _ba literal keeps its full length, so the embedded NUL stays in the data.
    QTest::newRow("list box, NUL") << list << "1\0 2"_ba
                                   << "1\0 2"_ba;
    QTest::newRow("list box, lone CR") << list << "12\r34"_ba
                                       << "12\r\n34"_ba;
    QTest::newRow("list box, lone LF") << list << "12\n34"_ba
                                       << "12\r\n34"_ba;
    // A lone CR followed by CRLF is two line breaks, so it reads back as two "\r\n".
    QTest::newRow("list box, CR before CRLF") << list << "12\r\r\n34"_ba
                                              << "12\r\n\r\n34"_ba;
    QTest::newRow("list box, U+2028") << list << "12\u202834"_ba
                                      << "12\r\n34"_ba;
    QTest::newRow("list box, U+2029") << list << "12\u202934"_ba
                                      << "12\r\n34"_ba;
    QTest::newRow("list box, no-break space") << list << "12\u00a034"_ba
                                              << "12\u00a034"_ba;
    QTest::newRow("list box, full-width space") << list << "12\u300034"_ba
                                                << "12\u300034"_ba;
    QTest::newRow("list box, right-to-left marks") << list << "\u200f123\u202e 456\u202c"_ba
                                                   << "\u200f123\u202e 456\u202c"_ba;
    QTest::newRow("list box, emoji and combining marks")
        << list << "\U0001F600 12\u0301 e\u0301\u0302"_ba
        << "\U0001F600 12\u0301 e\u0301\u0302"_ba;
    // A single-line box holds CR, LF and the separators as they came, with no conversion.
    QTest::newRow("bold-group box, NUL") << bold << "12\0=1"_ba
                                         << "12\0=1"_ba;
    QTest::newRow("bold-group box, line breaks") << bold << "1\r2\n3\r\n4\u20285\u20296"_ba
                                                 << "1\r2\n3\r\n4\u20285\u20296"_ba;
    QTest::newRow("bold-group box, no-break space") << bold << "12\u00a0=1"_ba
                                                    << "12\u00a0=1"_ba;
  }
  void pastedAndWrittenTextReadsBack() {
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, readBack);
    QWidget* box = FindControl(form_.get(), control.constData());
    const std::string expected = readBack.toStdString();

    // Three routes must all give readBack: a write, a rewrite of what was read, and a paste into
    // the emptied box.
    SetControlText(box, text.toStdString());
    QCOMPARE(ControlText(box), expected);
    // Writing back what was read must not change it again; for example "12\r34" reads as
    // "12\r\n34" and stays that way.
    SetControlText(box, ControlText(box));
    QCOMPARE(ControlText(box), expected);

    SetControlText(box, "");
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    // The paste takes the text from the clipboard as UTF-8 decoded into a QString, the way it
    // would come from another program.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ControlText(box), expected);
  }

  void windowCaption() {
    // Writing to the form itself sets its window title, and reading the form gives the title back.
    SetControlText(form_.get(), "需要计划平台的加QQ：");
    QCOMPARE(form_->windowTitle(), QStringLiteral("需要计划平台的加QQ："));
    QCOMPARE(ControlText(form_.get()), std::string("需要计划平台的加QQ："));
  }

  void typedLineBreakReadsAsCrLf() {
    auto* box = FindControl<QPlainTextEdit>(form_.get(), "编辑框3");
    QTest::keyClicks(box, "12");
    // A typed Return inserts one line break, which reads back as "\r\n".
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "34");
    QCOMPARE(ControlText(box), std::string("12\r\n34"));
  }

  void everyWriteSignalsOnce_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("written");
    // Covers both one-line and multi-line boxes; "same text" and "empty again" write no change and
    // must still signal exactly once.
    for (const char* box : {"编辑框1", "编辑框3", "编辑框5", "编辑框6"}) {
      const QByteArray name(box);
      QTest::addRow("%s: new text", box) << name << QByteArray("12") << QByteArray("345");
      QTest::addRow("%s: same text", box) << name << QByteArray("12") << QByteArray("12");
      QTest::addRow("%s: emptied", box) << name << QByteArray("12") << QByteArray("");
      QTest::addRow("%s: empty again", box) << name << QByteArray("") << QByteArray("");
    }
  }
  void everyWriteSignalsOnce() {
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, written);
    QWidget* widget = FindControl(form_.get(), box.constData());
    SetControlText(widget, before.toStdString());
    // A QLineEdit's textChanged carries the new text and a QPlainTextEdit's carries nothing, so
    // the signal signature is chosen by the widget's type.
    const char* signal = qobject_cast<QLineEdit*>(widget) != nullptr ? SIGNAL(textChanged(QString))
                                                                     : SIGNAL(textChanged());
    // The spy is made after the first write, so it counts only the write under test.
    QSignalSpy changes(widget, signal);

    SetControlText(widget, written.toStdString());

    QCOMPARE(changes.count(), 1);
    QCOMPARE(ControlText(widget), written.toStdString());
  }

 private:
  // Replaced by init() before each test, so every test starts from an unused form.
  std::unique_ptr<QWidget> form_;
};

NUMSHRINK_UNIT_TEST(ControlTextTest);
#include "control_text_test.moc"
