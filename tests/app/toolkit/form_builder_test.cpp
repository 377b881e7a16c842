// Forms built from their tables: every row becomes its control, with the
// settings of its kind.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "app/toolkit/form_builder.h"
#include "app/toolkit/wrapping_button.h"
#include "filters/box_limits.h"
#include "tests/support/qt/form_rows.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::test_support::FindControl;
using shrink::test_support::RowMismatch;

namespace {

// A sample form table with one row per control. Group boxes come before the rows placed inside
// them, and those rows name the box in their third field. Rows with an empty third field sit
// directly on the form. The table covers every control kind, so the data-driven checks below see
// each kind at least once.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 8, 0, 424, 496, "后三缩水条件栏"},
    {ControlKind::kGroupBox, "分组框4", "分组框1", 216, 232, 208, 264, "结果显示区"},
    {ControlKind::kLabel, "标签1", "分组框1", 8, 16, 48, 24, "定胆码"},
    {ControlKind::kLabel, "标签37", "分组框1", 264, 16, 24, 144, "\r\n\r\n胆\r\n组"},
    {ControlKind::kDigitBox, "编辑框1", "分组框1", 56, 16, 72, 24, "", "定胆码"},
    {ControlKind::kBoldGroupBox, "编辑框35", "分组框1", 304, 16, 112, 24, "", "胆组①"},
    {ControlKind::kListBox, "编辑框42", "分组框1", 8, 248, 104, 120, "", "保留直选大底"},
    {ControlKind::kResultBox, "编辑框46", "分组框4", 8, 16, 192, 216, "", "后三结果"},
    {ControlKind::kButton, "按钮3", "分组框4", 8, 236, 64, 24, "缩水"},
    {ControlKind::kCountBox, "编辑框47", "分组框4", 72, 236, 64, 24, "", "后三注数"},
    {ControlKind::kInputBox, "编辑框2", "", 440, 16, 200, 184},
    {ControlKind::kToolResultBox, "编辑框5", "", 440, 200, 192, 296},
    {ControlKind::kButton, "按钮5", "", 696, 6, 32, 80, "后三交集工具"},
};

}  // namespace

// Each test function gets a fresh form built from kForm in init() and finds controls by object
// name through FindControl, so every check reads the widgets exactly as BuildForm left them.
class FormBuilderTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init() before every test function and before every data row. Typed text, shown
  // windows or a changed tab order therefore never carry over from one check to the next.
  void init() {
    form_ = std::make_unique<QWidget>();
    // BuildForm takes the whole table at once and creates each row's control under form_.
    shrink::gui::BuildForm(form_.get(), kForm);
  }

  // One data row per table entry, named after the control, so a failing row reports which control
  // differs.
  void everyRowBecomesItsControl_data() {
    QTest::addColumn<int>("row");
    // std::size on the constexpr array gives the row count, and the cast matches QTest's int
    // column.
    for (int row = 0; row < static_cast<int>(std::size(kForm)); ++row) {
      QTest::newRow(kForm[row].name) << row;
    }
  }
  void everyRowBecomesItsControl() {
    QFETCH(int, row);
    const ControlRow& expected = kForm[row];
    // The test treats an empty string from RowMismatch as "matches its row". Comparing against
    // QString() makes a failure print whatever mismatch RowMismatch reports.
    QCOMPARE(RowMismatch(form_.get(), expected), QString());
    QCOMPARE(FindControl(form_.get(), expected.name)->accessibleName(),
             QString::fromUtf8(expected.accessible_name));
  }

  void textsAsWritten() {
    QCOMPARE(FindControl<QGroupBox>(form_.get(), "分组框4")->title(), QStringLiteral("结果显示区"));
    // The table writes this caption with "\r\n" breaks; the label is expected to hold a single
    // "\n" for each one.
    QCOMPARE(FindControl<QLabel>(form_.get(), "标签37")->text(), QStringLiteral("\n\n胆\n组"));
    QCOMPARE(FindControl<QPushButton>(form_.get(), "按钮5")->text(),
             QStringLiteral("后三交集工具"));
    // The test only requires that 按钮3 is found as a WrappingButton, while 按钮5 is checked as a
    // plain QPushButton by its text.
    QVERIFY(FindControl<shrink::gui::WrappingButton>(form_.get(), "按钮3") != nullptr);
    // The digit box's row has an empty caption, so the edit starts with no text.
    QVERIFY(FindControl<QLineEdit>(form_.get(), "编辑框1")->text().isEmpty());
  }

  // With Qt::PlainText a caption containing markup is shown as written and never interpreted. The
  // two alignment checks separate the multi-line caption, which is top-aligned, from single-line
  // ones, which are vertically centred.
  void labelsAreNeverRichText() {
    auto* label = FindControl<QLabel>(form_.get(), "标签1");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A multi-line caption is placed from the top by its blank lines.
    QVERIFY(FindControl<QLabel>(form_.get(), "标签37")->alignment() & Qt::AlignTop);
    QVERIFY(label->alignment() & Qt::AlignVCenter);
  }

  void singleLineKinds_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("centred");
    // The digit box takes up to 10 characters. The bold-group box uses the limit from box_limits.
    // 32767 is QLineEdit's default maxLength, so the read-only, centred count box keeps the
    // default.
    QTest::newRow("digit box") << QByteArray("编辑框1") << false << 10 << false;
    QTest::newRow("bold-group box") << QByteArray("编辑框35") << false
                                    << static_cast<int>(shrink::kBoldGroupCharacterLimit) << false;
    QTest::newRow("count box") << QByteArray("编辑框47") << true << 32767 << true;
  }
  void singleLineKinds() {
    QFETCH(QByteArray, box);
    QFETCH(bool, readOnly);
    QFETCH(int, maxLength);
    QFETCH(bool, centred);
    auto* edit = FindControl<QLineEdit>(form_.get(), box.constData());
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->isReadOnly(), readOnly);
    QCOMPARE(edit->maxLength(), maxLength);
    // alignment() is a flag set, so the horizontal-centre bit is tested on its own and turned into
    // a bool to compare with the column.
    QCOMPARE(bool(edit->alignment() & Qt::AlignHCenter), centred);
  }

  void multiLineKinds_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QByteArray>("boxKind");
    QTest::newRow("list box") << QByteArray("编辑框42") << false << QByteArray("list");
    QTest::newRow("result box") << QByteArray("编辑框46") << true << QByteArray("result");
    QTest::newRow("input box") << QByteArray("编辑框2") << false << QByteArray("input");
    QTest::newRow("tool result box") << QByteArray("编辑框5") << true << QByteArray("toolResult");
  }
  // All four multi-line kinds share wrapping at the widget width, an always-on vertical bar, no
  // horizontal bar, and Tab moving focus instead of inserting a tab character. They differ only in
  // read-only state and in the "boxKind" dynamic property.
  void multiLineKinds() {
    QFETCH(QByteArray, box);
    QFETCH(bool, readOnly);
    QFETCH(QByteArray, boxKind);
    auto* edit = FindControl<QPlainTextEdit>(form_.get(), box.constData());
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->isReadOnly(), readOnly);
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(edit->tabChangesFocus());
    QCOMPARE(edit->property("boxKind").toByteArray(), boxKind);
  }

  void longLinesWrapAtTheBoxWidth() {
    auto* result = FindControl<QPlainTextEdit>(form_.get(), "编辑框46");
    // Showing the form gives the result box its real width, so the layout can wrap. Fourteen
    // four-character groups do not fit 192 pixels on one line.
    form_->show();
    result->setPlainText(QStringLiteral("000 001 002 003 004 005 006 007 008 009 010 011 012 013"));
    QCOMPARE(result->document()->blockCount(), 1);
    // One block with more than one layout line means the wrap is visual only: no line break was
    // inserted into the text.
    QVERIFY(result->document()->firstBlock().layout()->lineCount() > 1);
  }

  // Only the editable list and input boxes are typed into. Return must add one line break, which
  // toPlainText reports as "\n", giving "1\n2".
  void enterStartsALineInListAndInputBoxes() {
    for (const char* name : {"编辑框42", "编辑框2"}) {
      auto* box = FindControl<QPlainTextEdit>(form_.get(), name);
      QTest::keyClicks(box, "1");
      QTest::keyClick(box, Qt::Key_Return);
      QTest::keyClicks(box, "2");
      QCOMPARE(box->toPlainText(), QStringLiteral("1\n2"));
    }
  }

  void tabOrderFollowsTheList() {
    form_->show();
    // Focus only moves by Tab inside the active window, so the test waits for the shown form to
    // become active before clicking keys.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    shrink::gui::SetTabOrder(form_.get(), {QStringLiteral("编辑框42"), QStringLiteral("编辑框1"),
                                           QStringLiteral("编辑框35")});
    FindControl(form_.get(), "编辑框42")->setFocus();
    // Tab is sent to whichever widget holds focus. Each press must follow the order given to
    // SetTabOrder, not the order of the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("编辑框1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("编辑框35"));
  }

 private:
  // Owns the form and, through Qt parenting, every control BuildForm made. The next init()
  // replaces it, which destroys the previous form.
  std::unique_ptr<QWidget> form_;
};

NUMSHRINK_UNIT_TEST(FormBuilderTest);
#include "form_builder_test.moc"
