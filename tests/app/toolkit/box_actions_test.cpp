// Double-clicks on edit boxes: condition boxes empty (and can be undone),
// result boxes copy, the other kinds do nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/box_actions.h"
#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::gui::ControlText;
using shrink::gui::SetControlText;
using shrink::test_support::FindControl;
using shrink::test_support::FormUser;

namespace {

// A small form with one box of each edit kind: the condition, result and count boxes sit inside
// 分组框1, and the input and tool result boxes sit at the top level.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 0, 0, 400, 400, "后三缩水条件栏"},
    {ControlKind::kDigitBox, "编辑框1", "分组框1", 56, 16, 72, 24},
    {ControlKind::kDigitBox, "编辑框2", "分组框1", 192, 16, 72, 24},
    {ControlKind::kBoldGroupBox, "编辑框35", "分组框1", 56, 40, 112, 24},
    {ControlKind::kListBox, "编辑框42", "分组框1", 8, 72, 104, 120},
    {ControlKind::kResultBox, "编辑框46", "分组框1", 120, 72, 192, 120},
    {ControlKind::kCountBox, "编辑框47", "分组框1", 72, 200, 64, 24},
    {ControlKind::kInputBox, "编辑框5", "", 0, 400, 200, 100},
    {ControlKind::kToolResultBox, "编辑框6", "", 200, 400, 200, 100},
};

// Every edit box of kForm, used to check that a double-click changed no box but the one clicked.
constexpr const char* kBoxes[] = {"编辑框1",  "编辑框2",  "编辑框35", "编辑框42",
                                  "编辑框46", "编辑框47", "编辑框5",  "编辑框6"};

// A QSignalSpy needs the exact signature: line edits send textChanged(QString), and the other
// boxes send textChanged() with no argument.
const char* TextChangedSignal(const QWidget* box) {
  return qobject_cast<const QLineEdit*>(box) != nullptr ? SIGNAL(textChanged(QString))
                                                        : SIGNAL(textChanged());
}

}  // namespace

class BoxActionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test. It builds a fresh form, puts "12 " plus each box's own name into that
  // box so any change shows, and sets the clipboard to a marker that a copy would overwrite.
  void init() {
    form_ = std::make_unique<QWidget>();
    shrink::gui::BuildForm(form_.get(), kForm);
    user_ = FormUser(form_.get());
    for (const char* box : kBoxes) SetControlText(Box(box), std::string("12 ") + box);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  }

  void conditionBoxEmptiesAlone_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("digit box") << QByteArray("编辑框1");
    QTest::newRow("bold-group box") << QByteArray("编辑框35");
    QTest::newRow("list box") << QByteArray("编辑框42");
  }
  void conditionBoxEmptiesAlone() {
    QFETCH(QByteArray, box);
    QWidget* clicked = Box(box.constData());
    QSignalSpy changes(clicked, TextChangedSignal(clicked));

    user_.DoubleClick(box);

    QCOMPARE(ControlText(clicked), std::string());
    // Exactly one change: a clear that signals several times or not at all fails.
    QCOMPARE(changes.count(), 1);
    for (const char* other : kBoxes) {
      if (box != other) QCOMPARE(ControlText(Box(other)), std::string("12 ") + other);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }

  void ctrlZBringsTheTextBack_data() { conditionBoxEmptiesAlone_data(); }
  void ctrlZBringsTheTextBack() {
    QFETCH(QByteArray, box);
    QWidget* clicked = Box(box.constData());
    // Typing first gives the box a text the user entered. The test reads that text back instead of
    // predicting where the 7 lands.
    QTest::keyClicks(clicked, "7");
    const std::string typed = ControlText(clicked);

    user_.DoubleClick(box);
    QCOMPARE(ControlText(clicked), std::string());
    // Ctrl+Z right after the double-click must restore the typed text.
    QTest::keyClick(clicked, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(ControlText(clicked), typed);
  }

  // A loaded scheme rewrites condition boxes; Ctrl+Z must give back what the
  // user had typed, not an empty box nor an older text.
  void replacedTextCanBeUndone_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("digit box") << QByteArray("编辑框1") << QByteArray("135") << QByteArray("135");
    QTest::newRow("digit box emptied") << QByteArray("编辑框1") << QByteArray("") << QByteArray("");
    QTest::newRow("bold-group box")
        << QByteArray("编辑框35") << QByteArray("123456=123") << QByteArray("123456=123");
    QTest::newRow("list box, every kind of line break")
        << QByteArray("编辑框42") << QByteArray("001\r\n002\r003\n004")
        << QByteArray("001\r\n002\r\n003\r\n004");
    QTest::newRow("list box emptied") << QByteArray("编辑框42") << QByteArray("") << QByteArray("");
  }
  void replacedTextCanBeUndone() {
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, shown);
    QWidget* edited = Box(box.constData());
    QTest::keyClicks(edited, "7");
    const std::string typed = ControlText(edited);
    QSignalSpy changes(edited, TextChangedSignal(edited));

    shrink::gui::ReplaceBoxText(edited, replacement.toStdString());
    QCOMPARE(ControlText(edited), shown.toStdString());
    // At least one change, since a replacement may signal more than once.
    QVERIFY(changes.count() >= 1);
    // One Ctrl+Z must undo the whole replacement, the empty one too, and land on the typed text
    // rather than on the text set in init.
    QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(ControlText(edited), typed);
  }

  // Clearing a list box that is already empty must still signal once, so whatever follows the box
  // runs again.
  void emptyBoxStillSignals() {
    QWidget* box = Box("编辑框42");
    SetControlText(box, "");
    QSignalSpy changes(box, TextChangedSignal(box));
    user_.DoubleClick("编辑框42");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(ControlText(box), std::string());
  }

  void resultBoxCopies_data() {
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("a list") << QByteArray("000 001 002 999");
    QTest::newRow("a list with a trailing space") << QByteArray("000 001 ");
    QTest::newRow("empty") << QByteArray("");
  }
  void resultBoxCopies() {
    QFETCH(QByteArray, shown);
    QWidget* result = Box("编辑框46");
    // The rows include an empty box and a trailing space, so the clipboard must receive the text
    // exactly as shown while the box keeps it.
    SetControlText(result, shown.toStdString());

    user_.DoubleClick("编辑框46");

    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(shown));
    QCOMPARE(ControlText(result), shown.toStdString());
  }

  void otherKindsIgnoreDoubleClicks_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("count box") << QByteArray("编辑框47");
    QTest::newRow("input box") << QByteArray("编辑框5");
    QTest::newRow("tool result box") << QByteArray("编辑框6");
  }
  void otherKindsIgnoreDoubleClicks() {
    QFETCH(QByteArray, box);
    // A double-click on these kinds changes no box and leaves the clipboard marker in place.
    user_.DoubleClick(box);
    for (const char* each : kBoxes) QCOMPARE(ControlText(Box(each)), std::string("12 ") + each);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }

  void rightButtonDoesNothing() {
    QWidget* box = Box("编辑框1");
    // Only the left button's double-click acts; the right button's leaves the text as init set it.
    QTest::mouseDClick(box, Qt::RightButton);
    QCOMPARE(ControlText(box), std::string("12 编辑框1"));
  }

 private:
  // Looks up a box by object name in the form that init built for the current test.
  QWidget* Box(const char* name) const { return FindControl(form_.get(), name); }

  std::unique_ptr<QWidget> form_;
  // Rebuilt in init for every test and bound to that test's form.
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(BoxActionsTest);
#include "box_actions_test.moc"
