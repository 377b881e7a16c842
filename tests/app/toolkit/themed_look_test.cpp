// The olive theme as drawn: box frames, result and count box colours, and
// group box captions that stay clear of the first row of controls.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "app/toolkit/themed_look.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::test_support::FindControl;

namespace {

// Every box kind sits directly on the form, next to an empty group box whose caption and frame are
// measured.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 8, 0, 300, 100, "后三缩水条件栏"},
    {ControlKind::kDigitBox, "编辑框1", "", 8, 110, 72, 24},
    {ControlKind::kListBox, "编辑框42", "", 8, 140, 104, 120},
    {ControlKind::kResultBox, "编辑框46", "", 120, 140, 192, 120},
    {ControlKind::kCountBox, "编辑框47", "", 120, 270, 64, 24},
    {ControlKind::kToolResultBox, "编辑框5", "", 200, 270, 100, 60},
};

// The frame colour expected at the outer edge of every box.
constexpr QRgb kFrame = qRgb(164, 185, 127);
// The fill expected inside result and tool result boxes; the other boxes are white.
constexpr QRgb kResultGrey = qRgb(236, 236, 236);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// grab() renders the control as it appears on screen. Converting to RGB32 makes pixel() values
// comparable with the opaque qRgb constants.
QImage Drawn(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels darker than any frame or face colour of the theme: text.
QRect InkBounds(const QImage& image) {
  // The null rectangle grows with each dark pixel through |=, ending as the smallest rectangle
  // covering them all. It stays empty when no pixel is dark. The frame colour has qGray (164·11 +
  // 185·16 + 127·5) / 32 = 168, above 130, so frame pixels never count as ink.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 130) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Showing the form polishes and lays it out, so grab() draws it as it looks on screen.
std::unique_ptr<QWidget> BuiltForm() {
  auto form = std::make_unique<QWidget>();
  shrink::gui::BuildForm(form.get(), kForm);
  form->show();
  return form;
}

}  // namespace

class ThemedLookTest : public QObject {
  Q_OBJECT

 private slots:
  // initTestCase runs once for the whole class, so both forms live in members and the theme stays
  // enabled for every test. One form is shown before the theme is enabled and one after.
  void initTestCase() {
    // A window open before the theme is switched on takes it as well.
    opened_before_ = BuiltForm();
    shrink::gui::EnableThemedLook();
    opened_after_ = BuiltForm();
  }

  void boxColours_data() {
    QTest::addColumn<bool>("openedBefore");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QRgb>("inside");
    // Every box is checked in both forms, so the theme must restyle already-open windows too.
    for (const bool before : {true, false}) {
      const char* when = before ? "open before" : "opened after";
      QTest::addRow("%s: digit box", when) << before << QByteArray("编辑框1") << kWhite;
      QTest::addRow("%s: list box", when) << before << QByteArray("编辑框42") << kWhite;
      QTest::addRow("%s: result box", when) << before << QByteArray("编辑框46") << kResultGrey;
      QTest::addRow("%s: tool result box", when) << before << QByteArray("编辑框5") << kResultGrey;
      QTest::addRow("%s: count box", when) << before << QByteArray("编辑框47") << kWhite;
    }
  }
  void boxColours() {
    QFETCH(bool, openedBefore);
    QFETCH(QByteArray, box);
    QFETCH(QRgb, inside);
    QWidget* form = openedBefore ? opened_before_.get() : opened_after_.get();
    const QImage drawn = Drawn(FindControl(form, box.constData()));
    // Column 0 of the middle row is the box's outer edge. A quarter of the width in lies inside
    // the box, clear of the frame.
    const int middle = drawn.height() / 2;
    QCOMPARE(drawn.pixel(0, middle), kFrame);
    QCOMPARE(drawn.pixel(drawn.width() / 4, middle), inside);
  }

  void countTextIsCentred() {
    auto* count = FindControl<QLineEdit>(opened_after_.get(), "编辑框47");
    // The count box needs text for InkBounds to find anything.
    shrink::gui::SetControlText(count, "计1000注");
    const QImage drawn = Drawn(count);
    const QRect ink = InkBounds(drawn);
    QVERIFY(!ink.isEmpty());
    const int left = ink.left();
    // Margins are measured from both edges. With a width of 64 and ink from column 10 to column
    // 52, the left margin is 10 and the right is 63 - 52 = 11, within the tolerance of 3.
    const int right = drawn.width() - 1 - ink.right();
    QVERIFY2(qAbs(left - right) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
  }

  void groupCaptionStaysAboveTheFirstRow() {
    // The forms put their first row of controls at y = 16 in a group box.
    const QImage drawn = Drawn(FindControl(opened_after_.get(), "分组框1"));
    const QRect ink = InkBounds(drawn);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.bottom() < 16, qPrintable(QString::number(ink.bottom())));
    // Nor may the frame's top line run under that row.
    const QRgb face = drawn.pixel(drawn.width() / 2, drawn.height() / 2);
    int frame_line = -1;
    // The first row where more than half the pixels differ from the face is taken as the frame's
    // top line. Caption rows differ only under their glyphs.
    for (int y = 0; y < drawn.height() && frame_line < 0; ++y) {
      int drawn_pixels = 0;
      for (int x = 0; x < drawn.width(); ++x) drawn_pixels += drawn.pixel(x, y) != face;
      if (drawn_pixels > drawn.width() / 2) frame_line = y;
    }
    // A frame_line still at -1 means no such row was found, which also fails.
    QVERIFY2(frame_line >= 0 && frame_line < 16, qPrintable(QString::number(frame_line)));
  }

 private:
  // Kept across all tests; destroyed with the test object.
  std::unique_ptr<QWidget> opened_before_;
  std::unique_ptr<QWidget> opened_after_;
};

NUMSHRINK_UNIT_TEST(ThemedLookTest);
#include "themed_look_test.moc"
