#include "app/windows/more_conditions_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "analysis/what_if_counts.h"
#include "app/toolkit/control_text.h"
#include "app/toolkit/plain_tip.h"
#include "app/toolkit/program_icon.h"
#include "app/toolkit/themed_look.h"
#include "app/windows/draw_store.h"
#include "app/windows/panel_follower.h"
#include "app/windows/value_set_store.h"
#include "filters/value_sets/value_set_family.h"
#include "forms/more_conditions_texts.h"
#include "history/draw_summary.h"
#include "numbers/count_label.h"

namespace shrink::gui {
namespace {

// 和值 (28 values) and 012路定位 (27) take two lines; every other family one.
constexpr int kChipsPerLine = 14;

const forms::MoreConditionsTexts& kTexts = forms::kMoreConditionsTexts;

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The themed buttons have no padding of their own: the window sizes them,
// once the themed look has set the font.
QPushButton* MakeButton(const QString& text, const QString& accessible_name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(accessible_name);
  const int em = button->fontMetrics().height();
  button->setMinimumSize(button->sizeHint() + QSize(em, em / 2));
  return button;
}

}  // namespace

MoreConditionsWindow::MoreConditionsWindow(const shrink::Panel& panel, QWidget* form,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      panel_(panel),
      store_(FindValueSetStore(form)),
      follower_(new PanelFollower(panel, form, this)),
      total_(MakeLabel(QString(), this)),
      draws_(FindDrawStore(form)) {
  if (store_ == nullptr) qFatal("更多条件: the form holds no value-set store");
  EnableThemedLook();
  clear_all_ = MakeButton(Text(kTexts.clear_all), Text(kTexts.clear_all_name), this);
  const QString name = FromView(panel.caption);
  setWindowTitle(Text(kTexts.title).arg(name));
  setWindowIcon(ProgramIcon());
  const int em = fontMetrics().height();

  QLabel* hint = MakeLabel(Text(kTexts.hint).arg(name), this);
  total_->setAccessibleName(Text(kTexts.total_name).arg(name));
  auto* head = new QHBoxLayout();
  head->addWidget(hint, 1);
  head->addWidget(total_);
  head->addSpacing(em);
  head->addWidget(clear_all_);

  auto* table = new QWidget(this);
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(em / 2);
  // Sixteen rows fit a 768-pixel screen only close together.
  grid->setVerticalSpacing(2);
  grid->setColumnStretch(2, 1);
  for (const shrink::ValueSetFamily& family : panel.value_sets) {
    AddRow(grid, family, static_cast<int>(rows_.size()));
  }

  // The history conditions, after the value sets as a run applies them.
  history_group_ = new QGroupBox(Text(kTexts.history_title), table);
  history_heading_ = MakeLabel(QString(), history_group_);
  auto* history_grid = new QGridLayout();
  history_grid->setHorizontalSpacing(em / 2);
  history_grid->setVerticalSpacing(2);
  history_grid->setColumnStretch(2, 1);
  auto* history_layout = new QVBoxLayout(history_group_);
  history_layout->addWidget(history_heading_);
  history_layout->addLayout(history_grid);
  for (const shrink::HistoryFamily& family : panel.history_sets) {
    AddRow(history_grid, family.set, history_grid->rowCount());
  }
  draws_needed_ = MakeLabel(Text(kTexts.history_no_draws), table);
  load_draws_ = MakeButton(Text(kTexts.load_draws), Text(kTexts.load_draws), table);
  auto* needed = new QHBoxLayout();
  needed->addWidget(draws_needed_);
  needed->addWidget(load_draws_);
  needed->addStretch();
  const int after = grid->rowCount();
  grid->addLayout(needed, after, 0, 1, 4);
  grid->addWidget(history_group_, after + 1, 0, 1, 4);

  grid->setRowStretch(grid->rowCount(), 1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(table);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(scroll, 1);
  // The whole table where the screen has room for it, a scroll bar where not.
  const QMargins margins = layout->contentsMargins();
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  const QSize whole(table->sizeHint().width() + bar + margins.left() + margins.right(),
                    head->sizeHint().height() + layout->spacing() + table->sizeHint().height() +
                        margins.top() + margins.bottom());
  resize(whole.boundedTo(screen()->availableGeometry().size() - QSize(em, 3 * em)));

  connect(clear_all_, &QPushButton::clicked, this, &MoreConditionsWindow::ClearAll);
  connect(store_, &ValueSetStore::textChanged, this, &MoreConditionsWindow::StoreChanged);
  connect(follower_, &PanelFollower::followed, this, &MoreConditionsWindow::ShowCounts);
  connect(load_draws_, &QPushButton::clicked, this, &MoreConditionsWindow::loadDrawsAsked);
  if (draws_ != nullptr) {
    connect(draws_, &DrawStore::drawsChanged, this, &MoreConditionsWindow::ShowDraws);
    // The counts follow the follower; without a history condition filled it
    // sees no change, but the history rows' counts do change.
    connect(draws_, &DrawStore::drawsChanged, this, &MoreConditionsWindow::ShowCounts);
  }
  ShowDraws();

  for (std::size_t row = 0; row < rows_.size(); ++row) ShowRow(row);
  follower_->ReadChangedBoxes();
  ShowCounts();
}

void MoreConditionsWindow::AddRow(QGridLayout* grid, const shrink::ValueSetFamily& family,
                                  int line) {
  QWidget* table = grid->parentWidget() != nullptr ? grid->parentWidget() : this;
  const int em = fontMetrics().height();
  const int line_height = fontMetrics().lineSpacing();
  const std::size_t index = rows_.size();
  const QString key = FromView(family.key);
  QLabel* caption = MakeLabel(key, table);
  grid->addWidget(caption, line, 0, Qt::AlignLeft | Qt::AlignVCenter);

  Row row{&family, {}, new QLineEdit(table)};
  auto* chips = new QGridLayout();
  chips->setSpacing(2);
  for (std::size_t value = 0; value < family.values.size(); ++value) {
    auto* chip = new QPushButton(table);
    chip->setCheckable(true);
    chip->setMinimumSize(3 * em + em / 4, 2 * line_height + 2);
    const int at = static_cast<int>(value);
    chips->addWidget(chip, at / kChipsPerLine, at % kChipsPerLine);
    connect(chip, &QPushButton::clicked, this, [this, index] { ChipClicked(index); });
    row.chips.push_back(chip);
  }
  grid->addLayout(chips, line, 1, Qt::AlignLeft);

  // Selectable and copyable, never typed into: the chips are the way in.
  row.text->setReadOnly(true);
  row.text->setAccessibleName(Text(kTexts.row_text_name).arg(key));
  row.text->setMinimumWidth(8 * em);
  caption->setBuddy(row.text);
  grid->addWidget(row.text, line, 2);
  QPushButton* clear =
      MakeButton(Text(kTexts.clear_row), Text(kTexts.clear_row_name).arg(key), table);
  grid->addWidget(clear, line, 3);
  connect(clear, &QPushButton::clicked, this, [this, index] { ClearRow(index); });
  rows_.push_back(std::move(row));
}

void MoreConditionsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing was read while the window was hidden.
  follower_->Follow();
}

void MoreConditionsWindow::ChipClicked(std::size_t row) {
  const Row& clicked = rows_[row];
  std::vector<bool> listed;
  for (const QPushButton* chip : clicked.chips) listed.push_back(chip->isChecked());
  store_->SetText(clicked.family->box, ValueSetText(*clicked.family, listed));
  // At once: the counts answer the click, not a pause in typing.
  follower_->Follow();
}

void MoreConditionsWindow::ClearRow(std::size_t row) {
  store_->SetText(rows_[row].family->box, {});
  follower_->Follow();
}

void MoreConditionsWindow::ClearAll() {
  for (const Row& row : rows_) store_->SetText(row.family->box, {});
  follower_->Follow();
}

void MoreConditionsWindow::ShowRow(std::size_t row) {
  const Row& shown = rows_[row];
  std::string text = store_->Text(shown.family->box);
  const std::vector<bool> listed = ListedValues(*shown.family, text);
  const std::string refusal = ValueSetRefusal(*shown.family, text);
  if (refusal.empty()) {
    // Written back, so that a save writes what the row shows. The store
    // tells of the change, and this row is shown again, alike.
    std::string canonical = ValueSetText(*shown.family, listed);
    if (canonical != text) store_->SetText(shown.family->box, canonical);
    text = std::move(canonical);
  }
  for (std::size_t value = 0; value < shown.chips.size(); ++value) {
    shown.chips[value]->setChecked(listed[value]);
  }
  // A text the family refuses stays as it is, with the reason: made
  // canonical, its refused piece would be dropped unseen.
  const QString shown_text = QString::fromStdString(text);
  // Rewriting the same text would lose the user's selection in the box.
  if (shown.text->text() != shown_text) shown.text->setText(shown_text);
  shown.text->setToolTip(PlainTip(QString::fromStdString(refusal)));
  shown.text->setAccessibleDescription(shown.text->toolTip());
}

void MoreConditionsWindow::StoreChanged(int box) {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].family->box == box) ShowRow(row);
  }
}

void MoreConditionsWindow::ShowDraws() {
  const shrink::DrawHistory* history = draws_ != nullptr ? draws_->History(panel_.width) : nullptr;
  history_group_->setEnabled(history != nullptr);
  draws_needed_->setVisible(history == nullptr);
  load_draws_->setVisible(history == nullptr);
  history_heading_->setText(
      history != nullptr ? QString::fromStdString(shrink::LastDrawHeading(*history)) : QString());
  const QString line = draws_ != nullptr ? draws_->Line() : QString();
  history_heading_->setToolTip(PlainTip(line));
  history_heading_->setAccessibleDescription(line);
}

void MoreConditionsWindow::ShowCounts() {
  const ConditionVerdicts& verdicts = follower_->Verdicts();
  // A history condition without draws: no count can be told, only why.
  const std::vector<shrink::ValueSetCounts> counts =
      verdicts.Refusal().empty()
          ? shrink::WhatIfCounts(panel_, verdicts.Masks(), verdicts.Filled(), verdicts.History())
          : std::vector<shrink::ValueSetCounts>();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const Row& shown = rows_[row];
    const QString key = FromView(shown.family->key);
    for (std::size_t value = 0; value < shown.chips.size(); ++value) {
      const QString name = FromView(shown.family->values[value]);
      QPushButton* chip = shown.chips[value];
      if (row >= counts.size()) {
        // The value alone: without draws the history rows have no count.
        chip->setText(name);
        chip->setAccessibleName(QStringLiteral("%1 %2").arg(key, name));
        continue;
      }
      const qulonglong count = counts[row].counts[value];
      const QString text = QStringLiteral("%1\n%2").arg(name).arg(count);
      if (chip->text() == text) continue;
      chip->setText(text);
      chip->setAccessibleName(Text(kTexts.chip_name).arg(key, name).arg(count));
    }
  }
  if (!verdicts.Refusal().empty()) {
    SetControlText(total_, verdicts.Refusal());
    total_->setAccessibleDescription(total_->text());
    return;
  }
  const auto kept = std::count(verdicts.Masks().masks.begin(), verdicts.Masks().masks.end(), 0);
  SetControlText(total_, shrink::CountLabel(static_cast<std::size_t>(kept)));
  // The name replaces the text for a screen reader; the description gives the figure.
  total_->setAccessibleDescription(total_->text());
}

}  // namespace shrink::gui
