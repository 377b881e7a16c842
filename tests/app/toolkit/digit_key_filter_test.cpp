// The digit boxes from the keyboard: digits and "-" only, editing keys,
// shortcuts and paste as usual, at most 10 characters.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/toolkit/form_builder.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::test_support::FindControl;

namespace {

// Types each character as one key press; characters beyond ASCII come as the
// text of a key the test library has no name for, as an input method sends them.
void Type(QWidget* box, const QString& text) {
  // Loops over UTF-16 units, so each character here must fit in one unit; ASCII goes through
  // keyClick, which finds the matching key.
  for (const QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(box, c.toLatin1());
    } else {
      // A key with no key code and only text, so the box can judge it by its text alone.
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// A digit box to type into, and a bold-group box to show that the digit rules do not reach other
// boxes.
constexpr ControlRow kForm[] = {
    {ControlKind::kDigitBox, "编辑框1", "", 56, 16, 72, 24},
    {ControlKind::kBoldGroupBox, "编辑框35", "", 56, 40, 112, 24},
};

}  // namespace

class DigitKeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A new form per test, so each test starts with an empty digit box.
    form_ = std::make_unique<QWidget>();
    shrink::gui::BuildForm(form_.get(), kForm);
    box_ = FindControl<QLineEdit>(form_.get(), "编辑框1");
  }

  void typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("every digit") << "0123456789"
                                 << "0123456789";
    QTest::newRow("minus") << "1-5"
                           << "1-5";
    QTest::newRow("letters") << "abcXYZ"
                             << "";
    QTest::newRow("space and comma") << " ,"
                                     << "";
    QTest::newRow("equals and dot") << "=."
                                    << "";
    // Each refused character is dropped on its own: "1a 2,3-4" keeps 1, 2, 3, - and 4.
    QTest::newRow("mixed") << "1a 2,3-4"
                           << "123-4";
    // The full-width one is a digit but not an ASCII digit, and it is refused.
    QTest::newRow("full-width digit") << QStringLiteral("１") << "";
    // Eleven digits typed: the first ten are kept and the eleventh is refused.
    QTest::newRow("eleventh character refused") << "12345678901"
                                                << "1234567890";
  }
  void typing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Type(box_, typed);
    QCOMPARE(box_->text(), shown);
  }

  // A character beyond U+FFFF arrives as one key whose text is a surrogate
  // pair; neither half is printable on its own, the character is.
  void keysBeyondTheBasicPlane_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("emoji") << QStringLiteral("😀");
    QTest::newRow("CJK extension B") << QStringLiteral("𠀀");
    QTest::newRow("mathematical digit") << QStringLiteral("𝟏");
  }
  void keysBeyondTheBasicPlane() {
    QFETCH(QString, key);
    // The digits before and after show the key added nothing and did not stop the typing that
    // follows.
    QTest::keyClicks(box_, "1");
    QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, key, Qt::NoModifier);
    QTest::keyClicks(box_, "2");
    QCOMPARE(box_->text(), QStringLiteral("12"));
  }

  void keypadDigits() {
    // Keypad keys carry KeypadModifier and are still taken as digits and "-".
    QTest::keyClick(box_, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(box_, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(box_->text(), QStringLiteral("7-"));
  }

  void editingKeys() {
    // "1234", Backspace gives "123", Home then Delete gives "23", End then "9" gives "239"; Ctrl+Z
    // then takes back only the typed 9.
    QTest::keyClicks(box_, "1234");
    QTest::keyClick(box_, Qt::Key_Backspace);
    QTest::keyClick(box_, Qt::Key_Home);
    QTest::keyClick(box_, Qt::Key_Delete);
    QTest::keyClick(box_, Qt::Key_End);
    QTest::keyClicks(box_, "9");
    QCOMPARE(box_->text(), QStringLiteral("239"));
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), QStringLiteral("23"));
  }

  // A paste skips the character check but not the ten-character limit: "1 2 3 4 5 6" is 11
  // characters and keeps its first ten, "1 2 3 4 5 ".
  void pasteKeepsAnyCharacters_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spaces") << "1 2 3"
                            << "1 2 3";
    QTest::newRow("one space") << " "
                               << " ";
    QTest::newRow("letters") << "a,b"
                             << "a,b";
    QTest::newRow("cut at ten characters") << "1 2 3 4 5 6"
                                           << "1 2 3 4 5 ";
  }
  void pasteKeepsAnyCharacters() {
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->text(), shown);
  }

  void boldGroupBoxTakesAnyKey() {
    auto* bold = FindControl<QLineEdit>(form_.get(), "编辑框35");
    // Spaces, letters and "=" all reach the bold-group box.
    QTest::keyClicks(bold, "123456=123 ab");
    QCOMPARE(bold->text(), QStringLiteral("123456=123 ab"));
  }

 private:
  std::unique_ptr<QWidget> form_;
  // Points into form_ and is set again by init() for every test.
  QLineEdit* box_ = nullptr;
};

NUMSHRINK_UNIT_TEST(DigitKeyFilterTest);
#include "digit_key_filter_test.moc"
