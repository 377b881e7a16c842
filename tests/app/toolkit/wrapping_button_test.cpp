// Button captions wrap to fit the button, down to a column of a character or
// two per line on the narrow tool buttons.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <memory>

#include "app/toolkit/themed_look.h"
#include "app/toolkit/wrapping_button.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::FontFittingCaption;
using shrink::gui::kCaptionFlags;
using shrink::gui::WrappingButton;

namespace {

// The rows holding ink darker than the button's face, as a rectangle.
QRect InkBounds(const QImage& image) {
  // Starts as a null rectangle; uniting a 1×1 rectangle for each dark pixel grows it to their
  // bounding box, and it stays empty if no pixel qualifies, which wholeCaptionShows checks with
  // isEmpty.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A pixel counts as ink when its qGray value, on the 0–255 scale, is below 90.
      if (qGray(image.pixel(x, y)) < 90) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

class WrappingButtonTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every test function, so each grabbed button is painted in the themed look.
  void initTestCase() { shrink::gui::EnableThemedLook(); }

  void wholeCaptionShows_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minLines");
    // The 32×80 tool buttons are too narrow for one line, so minLines is a lower bound on the
    // wrapped lines; for example, these six characters must take at least three.
    QTest::newRow("后三交集工具") << QStringLiteral("后三交集工具") << QSize(32, 80) << 3;
    QTest::newRow("后二交集工具") << QStringLiteral("后二交集工具") << QSize(32, 80) << 3;
    QTest::newRow("后二后三交际工具") << QStringLiteral("后二后三交际工具") << QSize(32, 80) << 4;
    QTest::newRow("有待增加") << QStringLiteral("有待增加") << QSize(32, 80) << 2;
    // A wide, short button only has to show the caption on at least one line.
    QTest::newRow("缩水 on one line") << QStringLiteral("缩水") << QSize(64, 24) << 1;
    QTest::newRow("全部清空 on one line") << QStringLiteral("全部清空") << QSize(72, 24) << 1;
  }
  void wholeCaptionShows() {
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(int, minLines);
    auto window = std::make_unique<QWidget>();
    auto* button = new WrappingButton(window.get());
    button->setText(caption);
    button->setGeometry(QRect(QPoint(0, 0), size));

    // The test measures the caption in the font FontFittingCaption picks for the caption
    // rectangle, laid out with the same kCaptionFlags, and requires that layout to fit inside
    // CaptionRect.
    const QFont font = FontFittingCaption(button->font(), button->CaptionRect(), caption);
    const QRect needed =
        QFontMetrics(font).boundingRect(button->CaptionRect(), kCaptionFlags, caption);
    QVERIFY(button->CaptionRect().contains(needed));
    QVERIFY(needed.height() >= minLines * QFontMetrics(font).lineSpacing());

    // The caption is painted, inside the frame, and as tall as its lines.
    const QImage drawn = button->grab().toImage();
    const QRect ink = InkBounds(drawn);
    QVERIFY(!ink.isEmpty());
    QVERIFY(button->CaptionRect().contains(ink));
    // Ink is shorter than full line spacing, so the bound is one line less; for example, minLines
    // 3 needs ink taller than two line spacings, which proves a third line was painted.
    QVERIFY(ink.height() > (minLines - 1) * QFontMetrics(font).lineSpacing());
    // Wrapping must not alter the stored caption, for example by inserting line breaks.
    QCOMPARE(button->text(), caption);
  }

  void fontShrinksOnlyWhenNeeded() {
    QFont font = QApplication::font();
    font.setPixelSize(12);
    const QString caption = QStringLiteral("后二后三交际工具");
    // A 200×40 rectangle already fits the caption at 12 pixels, so the size must come back
    // unchanged.
    QCOMPARE(FontFittingCaption(font, QRect(0, 0, 200, 40), caption).pixelSize(), 12);
    const QFont smaller = FontFittingCaption(font, QRect(0, 0, 24, 40), caption);
    QVERIFY(smaller.pixelSize() < 12);
    QVERIFY(QRect(0, 0, 24, 40)
                .contains(QFontMetrics(smaller).boundingRect(QRect(0, 0, 24, 40), kCaptionFlags,
                                                             caption)));
  }

  void hopelessCaptionStopsShrinking() {
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    const QFont smallest =
        FontFittingCaption(font, QRect(0, 0, 4, 4), QStringLiteral("后三交集工具"));
    // A 4×4 rectangle can never fit the caption, so this checks that shrinking stops at 6 points
    // rather than going on.
    QVERIFY(smallest.pointSizeF() >= 6);
  }
};

NUMSHRINK_UNIT_TEST(WrappingButtonTest);
#include "wrapping_button_test.moc"
