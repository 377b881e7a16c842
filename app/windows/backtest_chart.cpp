/*
 * Draws a backtest as a bar chart and maps mouse positions back to columns. Show copies the
 * report's draws and finds highest_, the top of the scale. Plot derives the drawing rectangle from
 * the font and the widget size, and ColumnAt, ColumnRect and paintEvent all measure from it, so
 * hover, click and painting agree on where each column stands. selected_ is kept within range by
 * Show, Clear and SetSelected, and painting outlines that column. A left click selects a column,
 * then emits columnClicked.
 */
#include "app/windows/backtest_chart.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <algorithm>

#include "analysis/backtest_figures.h"
#include "app/toolkit/plain_tip.h"

namespace shrink::gui {
namespace {

// Below the columns, a band as high as this repeats their colours.
constexpr int kBandHeight = 6;

// Passes the view's explicit length, so the text need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Blue and orange: told apart with every kind of colour blindness, and far
// apart in lightness, so a grey print keeps them apart too.
const QColor BacktestChart::kHitColour(0x1f, 0x4e, 0x9c);
const QColor BacktestChart::kMissColour(0xf6, 0xc0, 0x8f);

BacktestChart::BacktestChart(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleDescription(
      QStringLiteral("每一列是一期，从左到右由早到晚；列高是当期注数，深蓝为中，浅橙为错；"
                     "虚线是平均注数"));
  // Plot keeps about two and a half text lines plus 16 pixels for the legend, the band and the 期号.
  // Ten lines leave the columns most of the height.
  setMinimumHeight(10 * fontMetrics().height());
}

void BacktestChart::Show(const shrink::BacktestReport& report) {
  draws_ = report.draws;
  mean_count_ = report.mean_count;
  // Starts at 1, so an empty report, or one whose columns are all 0 注, never divides by zero in
  // ColumnRect or on the mean line.
  highest_ = 1;
  for (const shrink::TestedDraw& draw : draws_) highest_ = std::max(highest_, draw.count);
  // A selection past the new draws would index draws_ out of range when painted, so it is dropped.
  // A selection still within range is kept.
  if (selected_ >= Columns()) selected_ = -1;
  setAccessibleName(FromUtf8(shrink::BacktestSummary(report)));
  update();
}

void BacktestChart::Clear() {
  draws_.clear();
  // highest_ and mean_count_ keep their old values. They are never drawn, because paintEvent stops
  // after the legend when draws_ is empty.
  selected_ = -1;
  setAccessibleName(QString());
  update();
}

void BacktestChart::SetSelected(int column) {
  if (column == selected_) return;
  // Any index outside the draws is stored as -1, so paintEvent never outlines a column that draws_
  // lacks.
  selected_ = column >= 0 && column < Columns() ? column : -1;
  update();
}

QRectF BacktestChart::Plot() const {
  const QFontMetrics metrics = fontMetrics();
  // The left margin fits the scale's widest label, highest_ in digits, plus 8 pixels. For example,
  // 1234 in a font whose digits advance 7 pixels gives 4 × 7 + 8 = 36.
  const double left = metrics.horizontalAdvance(QString::number(highest_)) + 8;
  // The legend, and half a line for the tallest column's 注数 centred on the top.
  const double top = 1.5 * metrics.height() + 6;
  // Room below the plot for the band, the small gaps around it and one text line of 期号.
  const double bottom = kBandHeight + 4 + metrics.height();
  // Clamped to at least 1 pixel, so a tiny widget never gives a zero width for ColumnAt and
  // ColumnRect to divide by.
  return QRectF(left, top, std::max(1.0, width() - left - 4),
                std::max(1.0, height() - top - bottom));
}

int BacktestChart::ColumnAt(QPointF point) const {
  const QRectF plot = Plot();
  if (draws_.empty() || point.x() < plot.left() || point.x() >= plot.right() ||
      point.y() < plot.top() || point.y() > plot.bottom() + kBandHeight + 2) {
    return -1;
  }
  // Maps x linearly onto the columns. With 200 draws over a 400-pixel plot, a point 101 pixels in
  // gives 101 × 200 / 400 = 50.5, truncated to 50.
  const int column = static_cast<int>((point.x() - plot.left()) * Columns() / plot.width());
  // Guards against floating-point rounding at the right edge producing Columns() itself.
  return std::clamp(column, 0, Columns() - 1);
}

QRectF BacktestChart::ColumnRect(int column) const {
  const QRectF plot = Plot();
  const double step = plot.width() / Columns();
  // Height is in proportion to 注数 against highest_. With highest_ 500 and a 300-pixel plot, a
  // column of 250 stands 150 pixels tall; a column of 0 has no height.
  const double tall =
      plot.height() * static_cast<double>(draws_[column].count) / static_cast<double>(highest_);
  return QRectF(plot.left() + column * step, plot.bottom() - tall, step, tall);
}

QColor BacktestChart::ColumnColour(int column) const {
  return draws_[column].hit ? kHitColour : kMissColour;
}

QString BacktestChart::ColumnTip(int column) const {
  return FromUtf8(shrink::TestedDrawTip(draws_[column]));
}

bool BacktestChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Answering ToolTip here, instead of through setToolTip, lets each column tell its own draw.
    // The column rectangle passed to showText makes Qt hide the tip once the mouse leaves that
    // column.
    auto* help = static_cast<QHelpEvent*>(event);
    const int column = ColumnAt(help->pos());
    if (column < 0) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), PlainTip(ColumnTip(column)), this,
                         ColumnRect(column).toRect());
    }
    // Marks the event as handled, so QWidget never adds a widget-wide tooltip.
    return true;
  }
  return QWidget::event(event);
}

void BacktestChart::mousePressEvent(QMouseEvent* event) {
  const int column = ColumnAt(event->position());
  // Other buttons, and clicks outside every column, pass to QWidget unhandled.
  if (event->button() != Qt::LeftButton || column < 0) {
    QWidget::mousePressEvent(event);
    return;
  }
  SetSelected(column);
  // Emitted after the selection is set, so a receiver that queries the chart already finds the
  // column marked.
  emit columnClicked(column);
}

QSize BacktestChart::sizeHint() const {
  const int em = fontMetrics().height();
  return {40 * em, 14 * em};
}

void BacktestChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics = fontMetrics();
  const QColor ink = palette().text().color();

  // The legend, left to right: 中, 错, the mean line.
  double x = 4;
  const double legend_y = 3;
  const double swatch = metrics.ascent();
  const auto key = [&](const QColor& colour, const QString& text) {
    painter.fillRect(QRectF(x, legend_y + 1, swatch, swatch - 2), colour);
    painter.setPen(ink);
    painter.drawRect(QRectF(x, legend_y + 1, swatch, swatch - 2));
    x += swatch + 4;
    painter.drawText(QPointF(x, legend_y + metrics.ascent()), text);
    x += metrics.horizontalAdvance(text) + metrics.height();
  };
  key(kHitColour, FromUtf8(shrink::HitMark(true)));
  key(kMissColour, FromUtf8(shrink::HitMark(false)));
  // With no draws, only the 中 and 错 keys are drawn. The mean, scale and columns are skipped, and
  // draws_.front() below is never reached.
  if (draws_.empty()) return;
  QPen dashed(ink, 1.5, Qt::DashLine);
  painter.setPen(dashed);
  // The dashed sample sits at mid-height of the legend text, just before the mean's label.
  const double mid = legend_y + metrics.ascent() / 2.0 + 1;
  painter.drawLine(QPointF(x, mid), QPointF(x + 2 * swatch, mid));
  x += 2 * swatch + 4;
  painter.setPen(ink);
  painter.drawText(QPointF(x, legend_y + metrics.ascent()),
                   FromUtf8(shrink::MeanCountLabel(mean_count_)));

  const QRectF plot = Plot();
  // The scale: 0 and the tallest column's 注数.
  painter.setPen(palette().mid().color());
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.topLeft() - QPointF(3, 0), plot.topLeft());
  painter.setPen(ink);
  painter.drawText(
      QRectF(0, plot.top() - metrics.height() / 2.0, plot.left() - 5, metrics.height()),
      Qt::AlignRight | Qt::AlignVCenter, QString::number(highest_));
  painter.drawText(
      QRectF(0, plot.bottom() - metrics.height() / 2.0, plot.left() - 5, metrics.height()),
      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

  // Narrow columns touch; wide ones keep a gap, so that each reads as one draw.
  const double step = plot.width() / Columns();
  // Gaps appear only from 4 pixels per column, at a fifth of the step and capped at 3. A 10-pixel
  // step keeps 2 pixels of gap; a 50-pixel step keeps 3.
  const double gap = step >= 4 ? std::min(step / 5, 3.0) : 0;
  for (int column = 0; column < Columns(); ++column) {
    QRectF bar = ColumnRect(column).adjusted(gap / 2, 0, -gap / 2, 0);
    // At least a pixel wide: a hit among a thousand draws never vanishes.
    if (bar.width() < 1) bar.setWidth(1);
    painter.fillRect(bar, ColumnColour(column));
    // The band has the same height for every column, so a column of tiny 注数 still shows whether it
    // hit.
    painter.fillRect(QRectF(bar.left(), plot.bottom() + 2, bar.width(), kBandHeight),
                     ColumnColour(column));
  }
  if (selected_ >= 0) {
    painter.setPen(QPen(ink, 2));
    const QRectF bar = ColumnRect(selected_);
    // The outline spans the whole plot height plus the band, whatever the column's height. It is
    // at least 2 pixels wide, so it stays visible on touching columns.
    painter.drawRect(QRectF(bar.left(), plot.top(), std::max(bar.width(), 2.0),
                            plot.height() + kBandHeight + 2));
  }

  // Uses the same scale as the columns. A mean of 125 with highest_ 500 sits a quarter of the way
  // up the plot.
  const double mean_y = plot.bottom() - plot.height() * mean_count_ / static_cast<double>(highest_);
  painter.setPen(dashed);
  painter.drawLine(QPointF(plot.left(), mean_y), QPointF(plot.right(), mean_y));

  // The first and the last draw's 期号 under the band.
  painter.setPen(ink);
  const QRectF issues(plot.left(), plot.bottom() + kBandHeight + 3, plot.width(), metrics.height());
  // Both labels share one rectangle, one aligned left and one right. With a single draw, the same
  // 期号 appears at both ends.
  painter.drawText(issues, Qt::AlignLeft | Qt::AlignTop, FromUtf8(draws_.front().issue));
  painter.drawText(issues, Qt::AlignRight | Qt::AlignTop, FromUtf8(draws_.back().issue));
}

}  // namespace shrink::gui
