// The engine's Boxes over a form: box N is the edit box named 编辑框N,
// wherever it sits on the form.
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/form_builder.h"
#include "app/windows/form_boxes.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::gui::FormBoxes;
using shrink::test_support::FindControl;

namespace {

// Box numbers come from the 编辑框 name suffix alone: 编辑框12 is a list box and 编辑框3 a result box in a
// nested group, while 标签1, although its caption reads 编辑框, is not a box.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 0, 0, 300, 300, "条件"},
    {ControlKind::kGroupBox, "分组框3", "分组框1", 0, 100, 300, 200, "结果显示区"},
    {ControlKind::kDigitBox, "编辑框1", "分组框1", 8, 16, 72, 24},
    {ControlKind::kListBox, "编辑框12", "分组框1", 8, 40, 100, 50},
    {ControlKind::kResultBox, "编辑框3", "分组框3", 8, 16, 200, 100},
    {ControlKind::kLabel, "标签1", "", 0, 300, 100, 24, "编辑框"},
};

}  // namespace

class FormBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function, replacing form_ with a fresh form so text from one test never
  // shows in the next.
  void init() {
    form_ = std::make_unique<QWidget>();
    shrink::gui::BuildForm(form_.get(), kForm);
  }

  void readsAndWritesByNumber() {
    FormBoxes boxes(form_.get());
    boxes.SetText(1, "5");
    // Written "\r\n" becomes two blocks in the QPlainTextEdit, and Text gives "\r\n" back.
    boxes.SetText(12, "12\r\n34");
    // The trailing space must survive both the write and the read.
    boxes.SetText(3, "000 001 ");

    QCOMPARE(boxes.Text(1), std::string("5"));
    QCOMPARE(boxes.Text(12), std::string("12\r\n34"));
    QCOMPARE(boxes.Text(3), std::string("000 001 "));
    QCOMPARE(FindControl<QPlainTextEdit>(form_.get(), "编辑框12")->document()->blockCount(), 2);
    QCOMPARE(FindControl<QPlainTextEdit>(form_.get(), "编辑框3")->toPlainText(),
             QStringLiteral("000 001 "));
  }

  void seesWhatTheUserTyped() {
    FormBoxes boxes(form_.get());
    auto* list = FindControl<QPlainTextEdit>(form_.get(), "编辑框12");
    // A typed Return is read back as "\r\n", the same form SetText takes.
    QTest::keyClicks(list, "05");
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(list, "50");
    QCOMPARE(boxes.Text(12), std::string("05\r\n50"));
    // A box nobody wrote reads as an empty string.
    QCOMPARE(boxes.Text(1), std::string());
  }

 private:
  std::unique_ptr<QWidget> form_;
};

NUMSHRINK_UNIT_TEST(FormBoxesTest);
#include "form_boxes_test.moc"
