/*
 * Paints the failure histogram from a copy of the counts that Show keeps; Show does nothing when
 * everything it gets is unchanged, and otherwise updates the accessible description and schedules
 * a repaint. paintEvent lays the chart out in units of the font height: a strip above the bars for
 * their counts, the bars, then one line for the failure numbers and one for the caption.
 */
#include "app/windows/failure_histogram.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace shrink::gui {

FailureHistogram::FailureHistogram(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FailureHistogram::Show(std::span<const std::size_t> histogram, int first, int last,
                            const QString& caption) {
  const std::vector<std::size_t> counts(histogram.begin(), histogram.end());
  // Comparing the copy with the held counts means a repeated call causes no repaint.
  if (counts == counts_ && first == first_ && last == last_ && caption == caption_) return;
  counts_ = counts;
  first_ = first;
  last_ = last;
  caption_ = caption;
  // A screen reader reads the chart as its counts.
  QStringList bars;
  for (std::size_t f = 0; f < counts_.size(); ++f) {
    // e.g. counts {3, 5} add 错0个：3注 and 错1个：5注, joined by semicolons after the caption.
    bars << QStringLiteral("错%1个：%2注").arg(f).arg(counts_[f]);
  }
  setAccessibleDescription(caption_ + QStringLiteral("：") + bars.join(QStringLiteral("；")));
  update();
}

QSize FailureHistogram::sizeHint() const {
  const int em = fontMetrics().height();
  return {24 * em, 12 * em};
}

QSize FailureHistogram::minimumSizeHint() const {
  const int em = fontMetrics().height();
  return {10 * em, 8 * em};
}

void FailureHistogram::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.base());
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (counts_.empty()) return;

  const QFontMetrics metrics = fontMetrics();
  const int em = metrics.height();
  const int bars = static_cast<int>(counts_.size());
  const std::size_t tallest = *std::max_element(counts_.begin(), counts_.end());
  const int widest = metrics.horizontalAdvance(QString::number(tallest));
  const QRect inside = rect().adjusted(em / 2, em / 2, -em / 2, -em / 2);
  const qreal slot = static_cast<qreal>(inside.width()) / bars;
  // Counts are written across the bars while they fit, upright when not.
  const bool upright = widest > slot - 2;
  // Room above the tallest bar: one line, or the widest count's length when counts stand upright,
  // plus a quarter line.
  const int label_room = (upright ? widest : em) + em / 4;
  // Below the bars: the number of failures of each, then what they count.
  const int baseline = inside.bottom() - 2 * em - em / 4;
  const int top = inside.top() + label_room;
  // At least one pixel, so bars never get a negative height when the widget is shorter than its
  // labels.
  const int plot_height = std::max(1, baseline - top);
  // Numbers too wide for one bar are written under every few bars.
  const int step =
      std::max(1, static_cast<int>((metrics.horizontalAdvance(QString::number(bars - 1)) + em / 2) /
                                       std::max<qreal>(slot, 1) +
                                   1));

  // e.g. with 30 bars in 10 px slots, an em of 16 and "29" 14 px wide: (14 + 8) / 10 + 1 = 3.2, so
  // every third bar is numbered.
  painter.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < bars; ++f) {
    const qreal left = inside.left() + f * slot;
    // A zero tallest means all counts are zero; every bar is then flat and no division happens.
    const qreal height = tallest == 0 ? 0 : plot_height * static_cast<qreal>(counts_[f]) / tallest;
    const QRectF bar(left + slot * 0.15, baseline - height, slot * 0.7, height);
    painter.setPen(colours.color(QPalette::Dark));
    painter.setBrush(IsMarked(f) ? colours.highlight() : colours.brush(QPalette::Mid));
    if (height > 0) painter.drawRect(bar);

    painter.setPen(colours.color(QPalette::Text));
    const QString count = QString::number(counts_[f]);
    if (upright) {
      painter.save();
      // Turned by -90 degrees, the count reads upward from a quarter line above the bar top.
      painter.translate(left + slot / 2, bar.top() - em / 4);
      painter.rotate(-90);
      painter.drawText(QRectF(0, -em / 2.0, widest, em), Qt::AlignLeft | Qt::AlignVCenter, count);
      painter.restore();
    } else {
      painter.drawText(QRectF(left, bar.top() - em - em / 8.0, slot, em), Qt::AlignCenter, count);
    }
    if (f % step == 0) {
      painter.drawText(QRectF(left + slot / 2 - 2 * em, baseline + em / 8.0, 4 * em, em),
                       Qt::AlignCenter, QString::number(f));
    }
  }
  painter.setPen(colours.color(QPalette::Dark));
  painter.drawLine(QPointF(inside.left(), baseline + 0.5), QPointF(inside.right(), baseline + 0.5));
  painter.setPen(colours.color(QPalette::Text));
  painter.drawText(QRect(inside.left(), baseline + em + em / 4, inside.width(), em),
                   Qt::AlignCenter, metrics.elidedText(caption_, Qt::ElideRight, inside.width()));
}

}  // namespace shrink::gui
