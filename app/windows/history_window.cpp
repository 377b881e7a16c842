/*
 * Builds and runs the 历史验证 window for one panel. The constructor lays out the draw controls, the
 * settings, the figure grid, the chart, the table and the omissions grid, and connects them. The
 * follower, the draw store and every setting lead into Update, which queues a single Start per
 * event-loop turn. Start reads the filled conditions and the settings and runs shrink::Backtest on
 * a QtConcurrent worker. Finished either starts again, when something changed meanwhile, or hands
 * the outcome to ShowReport. The flags scheduled_, running_ and again_ together make sure only one
 * backtest runs at a time and only the newest result is shown.
 */
#include "app/windows/history_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/backtest_figures.h"
#include "app/toolkit/clipboard.h"
#include "app/toolkit/copy_key_filter.h"
#include "app/toolkit/file_drop_filter.h"
#include "app/toolkit/plain_tip.h"
#include "app/toolkit/program_icon.h"
#include "app/toolkit/themed_look.h"
#include "app/windows/backtest_chart.h"
#include "app/windows/draw_store.h"
#include "app/windows/panel_follower.h"
#include "app/windows/tested_draws_model.h"
#include "filters/history_sets/history_family.h"
#include "forms/history_window_texts.h"
#include "history/draw_summary.h"
#include "history/omissions.h"

namespace shrink::gui {
namespace {

const forms::HistoryWindowTexts& kTexts = forms::kHistoryWindowTexts;

constexpr int kDefaultLast = static_cast<int>(shrink::kDefaultBacktestLast);

// Builds from data and size, so the view need not end in a null; the bytes are read as UTF-8.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Plain text, so a caption or message containing '<' or '&' shows as written rather than as rich
// text.
QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The themed buttons have no padding of their own: the window sizes them.
QPushButton* MakeButton(const QString& text, QWidget* parent) {
  // Adds two em of width and half an em of height to the size hint; with em = 16 a hint of 60×24
  // becomes at least 92×32.
  auto* button = new QPushButton(text, parent);
  const int em = button->fontMetrics().height();
  button->setMinimumSize(button->sizeHint() + QSize(2 * em, em / 2));
  return button;
}

}  // namespace

// Members are initialised in their declaration order in the header, so follower_ and draws_ exist
// before any widget, and run_ comes last.
HistoryWindow::HistoryWindow(const shrink::Panel& panel, QWidget* form,
                             std::function<shrink::ToleranceSettings()> tolerance, QWidget* parent)
    : QWidget(parent, Qt::Window),
      panel_(panel),
      follower_(new PanelFollower(panel, form, this)),
      draws_(FindDrawStore(form)),
      tolerance_(std::move(tolerance)),
      draws_line_(MakeLabel(QString(), this)),
      draws_note_(MakeLabel(QString(), this)),
      width_(new QComboBox(this)),
      load_draws_(MakeButton(QString::fromUtf8(kTexts.load_draws), this)),
      undo_(MakeButton(QString::fromUtf8(kTexts.undo_draws), this)),
      pasted_(new QPlainTextEdit(this)),
      add_pasted_(MakeButton(QString::fromUtf8(kTexts.add_pasted), this)),
      replace_pasted_(MakeButton(QString::fromUtf8(kTexts.replace_pasted), this)),
      pasted_answer_(MakeLabel(QString(), this)),
      last_(new QSpinBox(this)),
      tolerant_(new QCheckBox(QString::fromUtf8(kTexts.tolerant), this)),
      prize_(new QDoubleSpinBox(this)),
      message_(MakeLabel(QString(), this)),
      chart_(new BacktestChart(this)),
      model_(new TestedDrawsModel(this)),
      table_(new QTableView(this)),
      copy_(MakeButton(QString::fromUtf8(kTexts.copy), this)),
      omissions_(new QTableWidget(this)),
      wanted_last_(kDefaultLast),
      run_(new QFutureWatcher<Outcome>(this)) {
  // Every later method dereferences draws_ without checking it, so a form without a store stops
  // the program here.
  if (draws_ == nullptr) qFatal("历史验证: the form holds no draw store");
  EnableThemedLook();
  setWindowTitle(QString::fromUtf8(kTexts.title).arg(FromView(panel.caption)));
  setWindowIcon(ProgramIcon());
  const int em = fontMetrics().height();

  draws_line_->setAccessibleName(QString::fromUtf8(kTexts.draws_name));
  draws_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  draws_note_->setProperty("labelKind", "note");
  draws_note_->setWordWrap(true);
  load_draws_->setAccessibleName(QString::fromUtf8(kTexts.load_draws_name));
  QLabel* width_caption = MakeLabel(QString::fromUtf8(kTexts.width), this);
  width_caption->setBuddy(width_);
  // The item data is the width passed to DrawStore::SetWidth in WidthChosen; ShowDraws selects the
  // item whose data equals draws_->Width().
  width_->addItem(QString::fromUtf8(kTexts.width_auto), 0);
  width_->addItem(QString::fromUtf8(kTexts.width_three), 3);
  width_->addItem(QString::fromUtf8(kTexts.width_five), 5);
  width_->setAccessibleName(QString::fromUtf8(kTexts.width));
  width_->setToolTip(QString::fromUtf8(kTexts.width_tip));
  undo_->setToolTip(QString::fromUtf8(kTexts.undo_draws_tip));
  auto* draws_row = new QHBoxLayout();
  draws_row->addWidget(draws_line_, 1);
  draws_row->addWidget(width_caption);
  draws_row->addWidget(width_);
  draws_row->addWidget(load_draws_);
  draws_row->addWidget(undo_);

  pasted_->setAccessibleName(QString::fromUtf8(kTexts.paste_name));
  pasted_->setPlaceholderText(QString::fromUtf8(kTexts.paste_hint));
  pasted_->setTabChangesFocus(true);
  // Three text lines tall plus half an em of margin.
  pasted_->setFixedHeight(3 * fontMetrics().lineSpacing() + em / 2);
  pasted_answer_->setWordWrap(true);
  pasted_answer_->setAccessibleName(QString::fromUtf8(kTexts.pasted_draws));
  add_pasted_->setToolTip(QString::fromUtf8(kTexts.add_pasted_tip));
  replace_pasted_->setToolTip(QString::fromUtf8(kTexts.replace_pasted_tip));
  // Both stay disabled until PastedTextChanged finds non-blank text.
  add_pasted_->setEnabled(false);
  replace_pasted_->setEnabled(false);
  auto* paste_buttons = new QVBoxLayout();
  paste_buttons->addWidget(add_pasted_);
  paste_buttons->addWidget(replace_pasted_);
  paste_buttons->addStretch();
  auto* paste_row = new QHBoxLayout();
  paste_row->addWidget(pasted_, 1);
  paste_row->addLayout(paste_buttons);

  QLabel* last_caption = MakeLabel(QString::fromUtf8(kTexts.last), this);
  last_caption->setBuddy(last_);
  // The starting bound; ShowDraws resets the maximum from the number of draws held.
  last_->setRange(1, kDefaultLast);
  last_->setValue(kDefaultLast);
  last_->setAccessibleName(QString::fromUtf8(kTexts.last));
  last_->setToolTip(QString::fromUtf8(kTexts.last_tip));
  tolerant_->setToolTip(QString::fromUtf8(kTexts.tolerant_tip));
  QLabel* prize_caption = MakeLabel(QString::fromUtf8(kTexts.prize), this);
  prize_caption->setBuddy(prize_);
  // Cents, as the command line and the page take them; the engine's
  // PrizeRefusal bounds the range.
  prize_->setDecimals(2);
  prize_->setRange(0, shrink::kHighestPrize);
  prize_->setValue(shrink::DefaultPrize(panel));
  prize_->setSuffix(u' ' + QString::fromUtf8(kTexts.prize_unit));
  prize_->setAccessibleName(QString::fromUtf8(kTexts.prize));
  prize_->setToolTip(QString::fromUtf8(kTexts.prize_tip));
  auto* settings = new QHBoxLayout();
  settings->addWidget(last_caption);
  settings->addWidget(last_);
  settings->addSpacing(em);
  settings->addWidget(tolerant_);
  settings->addSpacing(em);
  settings->addWidget(prize_caption);
  settings->addWidget(prize_);
  settings->addStretch();

  message_->setWordWrap(true);
  message_->setAccessibleName(QStringLiteral("历史验证提示"));

  // The figures' names do not depend on the draws: laid out once, two pairs a line.
  auto* figures = new QGridLayout();
  figures->setHorizontalSpacing(em / 2);
  figures->setColumnStretch(1, 1);
  figures->setColumnStretch(3, 1);
  // Figure i goes in row i/2, with its name in column (i%2)*2 and its value just right of it. For
  // example, i = 3 gives row 1, name in column 2, value in column 3. Columns 1 and 3 stretch, so
  // the values take the spare width. ShowReport fills figure_values_ by the same index.
  const std::vector<std::string_view> named = shrink::BacktestFigureNames();
  for (std::size_t i = 0; i < named.size(); ++i) {
    QLabel* name = MakeLabel(FromView(named[i]) + QStringLiteral("："), this);
    QLabel* value = MakeLabel(QString(), this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    name->setBuddy(value);
    const int line = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    figures->addWidget(name, line, column, Qt::AlignRight | Qt::AlignTop);
    figures->addWidget(value, line, column + 1, Qt::AlignLeft | Qt::AlignTop);
    figure_names_.push_back(name);
    figure_values_.push_back(value);
  }

  chart_->setObjectName(QStringLiteral("历史验证图"));

  table_->setModel(model_);
  // The copy key copies only the selected rows; the copy button below passes no rows.
  CopyKeyFilter::Install(table_, [this] { CopyRows(true); });
  table_->setAccessibleName(QString::fromUtf8(kTexts.tested_name));
  table_->verticalHeader()->hide();
  // A line of text a row, as a spreadsheet has: the rows are read many at a time.
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + em / 2);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setAlternatingRowColors(true);
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  copy_->setAccessibleName(QString::fromUtf8(kTexts.copy_name));
  copy_->setToolTip(QString::fromUtf8(kTexts.copy_tip));

  omissions_->setAccessibleName(QString::fromUtf8(kTexts.omissions_name));
  omissions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  omissions_->setColumnCount(10);
  QStringList digits;
  for (int digit = 0; digit < 10; ++digit) digits << QString::number(digit);
  omissions_->setHorizontalHeaderLabels(digits);
  omissions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  omissions_->horizontalHeader()->setMinimumSectionSize(2 * em);
  omissions_->setTabKeyNavigation(false);
  // Every place at once, without a scroll bar.
  omissions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  omissions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Header height, plus one default row for each place of the panel, plus the frame above and
  // below. A panel of width 3 gets exactly the three rows that ShowOmissions fills.
  omissions_->setFixedHeight(omissions_->horizontalHeader()->sizeHint().height() +
                             panel.width * omissions_->verticalHeader()->defaultSectionSize() +
                             2 * omissions_->frameWidth());

  auto* below = new QWidget(this);
  auto* rows = new QVBoxLayout();
  rows->addWidget(table_, 1);
  auto* copy_row = new QHBoxLayout();
  copy_row->addStretch();
  copy_row->addWidget(copy_);
  rows->addLayout(copy_row);
  auto* below_layout = new QHBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  below_layout->addLayout(rows, 2);
  auto* omissions = new QVBoxLayout();
  omissions->addWidget(MakeLabel(QString::fromUtf8(kTexts.omissions_heading), this));
  omissions->addWidget(omissions_);
  omissions->addStretch();
  below_layout->addLayout(omissions, 3);
  // The user shares the height between the chart and the table.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setChildrenCollapsible(false);
  split->addWidget(chart_);
  split->addWidget(below);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(draws_row);
  layout->addWidget(draws_note_);
  layout->addLayout(paste_row);
  layout->addWidget(pasted_answer_);
  layout->addLayout(settings);
  layout->addWidget(message_);
  layout->addLayout(figures);
  layout->addWidget(split, 1);
  // Room for a hundred columns, and the whole height the screen has: the
  // table is read a dozen rows at a time.
  const QSize room = screen()->availableGeometry().size() - QSize(em, 3 * em);
  resize(QSize(60 * em, room.height()).boundedTo(room));

  // A drop on the window or on the paste box is only forwarded through fileDropped; this window
  // never opens the file itself.
  const auto dropped = [this](const QString& file) { emit fileDropped(file); };
  FileDropFilter::Install(this, QString(), dropped);
  FileDropFilter::Install(pasted_, QString(), dropped);

  connect(follower_, &PanelFollower::followed, this, &HistoryWindow::Update);
  // New draws change both the draw controls and the backtest's input, so both are refreshed;
  // Update's queueing turns the two triggers into one run.
  connect(draws_, &DrawStore::drawsChanged, this, [this] {
    ShowDraws();
    Update();
  });
  connect(width_, &QComboBox::activated, this, &HistoryWindow::WidthChosen);
  connect(load_draws_, &QPushButton::clicked, this, &HistoryWindow::loadDrawsAsked);
  connect(undo_, &QPushButton::clicked, draws_, &DrawStore::Undo);
  connect(pasted_, &QPlainTextEdit::textChanged, this, &HistoryWindow::PastedTextChanged);
  connect(add_pasted_, &QPushButton::clicked, this, [this] { LoadPasted(false); });
  connect(replace_pasted_, &QPushButton::clicked, this, [this] { LoadPasted(true); });
  // wanted_last_ changes only on the user's edits, because ShowDraws blocks this signal while it
  // clamps the box.
  connect(last_, &QSpinBox::valueChanged, this, [this](int last) {
    wanted_last_ = last;
    Update();
  });
  connect(tolerant_, &QCheckBox::toggled, this, &HistoryWindow::Update);
  connect(prize_, &QDoubleSpinBox::valueChanged, this, &HistoryWindow::Update);
  connect(run_, &QFutureWatcher<Outcome>::finished, this, &HistoryWindow::Finished);
  // A chart column and a table row share the same index, so selection follows both ways between
  // them.
  connect(chart_, &BacktestChart::columnClicked, this, [this](int column) {
    table_->selectRow(column);
    table_->scrollTo(model_->index(column, 0));
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { chart_->SetSelected(current.row()); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyRows(false); });

  // Reads the boxes once before the first Update so the first backtest sees their current texts.
  follower_->ReadChangedBoxes();
  ShowDraws();
  Update();
}

void HistoryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing was read while the window was hidden.
  if (follower_->ReadChangedBoxes()) Update();
}

// Without 按容错 the tolerance is not part of the settings, so a change would leave the result as it
// is.
void HistoryWindow::ToleranceChanged() {
  if (tolerant_->isChecked()) Update();
}

void HistoryWindow::ShowDraws() {
  const shrink::DrawFile* file = draws_->File();
  draws_line_->setText(file != nullptr ? draws_->Line() : QString::fromUtf8(kTexts.no_draws));
  draws_line_->setToolTip(PlainTip(draws_->SkippedTip()));
  draws_line_->setAccessibleDescription(draws_line_->text() + u' ' + draws_->SkippedTip());
  draws_note_->setText(draws_->Note());
  draws_note_->setVisible(!draws_->Note().isEmpty());
  // What the last paste did is told until the draws change again.
  pasted_answer_->clear();
  pasted_answer_->hide();
  // If no item carries the store's width, findData returns -1 and the box shows no choice.
  width_->setCurrentIndex(width_->findData(draws_->Width()));
  undo_->setEnabled(draws_->CanUndo());
  {
    // The wanted number stays when a shorter file lowers the bound for a while.
    const QSignalBlocker quiet(last_);
    const std::size_t draws = file != nullptr ? file->draws.size() : 0;
    // At least 1, even with no draws, since the range starts at 1.
    last_->setMaximum(std::max(1, static_cast<int>(shrink::LargestBacktestLast(draws))));
    // setValue clamps to the new maximum. For example, with 100 wanted and a file that allows 30,
    // the box shows 30 while wanted_last_ keeps 100, and a longer file later brings back 100.
    last_->setValue(wanted_last_);
  }
  ShowOmissions();
}

void HistoryWindow::PastedTextChanged() {
  // The text is only read when the user loads it.
  const bool any = !pasted_->toPlainText().trimmed().isEmpty();
  add_pasted_->setEnabled(any);
  replace_pasted_->setEnabled(any);
}

// The store decides whether to add or replace; its answer says whether anything was loaded and
// what to tell the user.
void HistoryWindow::LoadPasted(bool replace) {
  const QString text = pasted_->toPlainText();
  const DrawsAnswer answer = replace ? draws_->ReplaceWithText(text) : draws_->AddText(text);
  // Loaded text leaves the box, so that a second click does not load it again.
  if (answer.loaded) pasted_->clear();
  pasted_answer_->setText(answer.text);
  pasted_answer_->setVisible(!answer.text.isEmpty());
}

// The store may refuse the width, and the refusal text shown below says why.
void HistoryWindow::WidthChosen(int index) {
  const QString refusal = draws_->SetWidth(width_->itemData(index).toInt());
  if (refusal.isEmpty()) return;
  // Refused: the choice goes back to the one the draws are read with.
  width_->setCurrentIndex(width_->findData(draws_->Width()));
  pasted_answer_->setText(refusal);
  pasted_answer_->show();
}

void HistoryWindow::Update() {
  // Every change of one turn of the event loop, a change of draws that also
  // changes the history conditions for one, makes a single backtest.
  if (scheduled_) return;
  // The flag stays set until Start runs, so further calls in the same turn return at the line
  // above.
  scheduled_ = true;
  QMetaObject::invokeMethod(this, &HistoryWindow::Start, Qt::QueuedConnection);
}

void HistoryWindow::Start() {
  // Cleared first, so an Update during the run queues a fresh Start.
  scheduled_ = false;
  if (running_) {
    // The running result will be outdated; Finished sees again_ and starts anew instead of showing
    // it.
    again_ = true;
    return;
  }
  // The tolerance starts empty and is asked of tolerance_ only when 按容错 is checked, at the moment
  // of the start.
  shrink::BacktestSettings settings{static_cast<std::size_t>(last_->value()), std::nullopt,
                                    prize_->value()};
  if (tolerant_->isChecked()) settings.tolerance = tolerance_();
  shrink::ConditionTexts texts;
  // Only filled boxes go in, keyed by their condition key; empty boxes do not take part.
  for (const shrink::FilledCondition& filled : follower_->Verdicts().Filled()) {
    texts.emplace(filled.key, filled.text);
  }
  // The worker holds its own copies: the window may close, or the draws
  // change, before it ends.
  running_ = true;
  // running_ is set before the future is attached, so Testing() stays true from here until
  // Finished.
  run_->setFuture(QtConcurrent::run(
      [panel = &panel_, texts = std::move(texts), draws = draws_->SharedFile(), settings] {
        Outcome outcome;
        try {
          outcome.report = shrink::Backtest(
              *panel, texts,
              draws ? std::span<const shrink::Draw>(draws->draws) : std::span<const shrink::Draw>(),
              settings);
        } catch (const std::invalid_argument& refusal) {
          // These two exception types become the refusal text with no report; ShowReport shows
          // that text in message_.
          outcome.refusal = refusal.what();
        } catch (const shrink::HistoryNeeded& refusal) {
          outcome.refusal = refusal.what();
        }
        return outcome;
      }));
}

void HistoryWindow::Finished() {
  running_ = false;
  // If a Start is already queued it will run anyway, so one is started here only when again_ alone
  // is set. The finished result is dropped, and reportShown is not emitted for it.
  if (again_ || scheduled_) {
    // Something changed while it ran: only the newest request shows.
    again_ = false;
    if (!scheduled_) Start();
    return;
  }
  ShowReport(run_->result());
  emit reportShown();
}

void HistoryWindow::ShowReport(Outcome outcome) {
  report_ = std::move(outcome.report);
  // Without a report the refusal is the message. With one, the message is the engine's note on
  // wanted_last_ against the number of draws, for example when fewer draws were available than
  // asked for. An empty message hides the label.
  QString message = QString::fromStdString(outcome.refusal);
  if (report_) {
    const shrink::DrawFile* file = draws_->File();
    message = QString::fromStdString(shrink::BacktestLastCutNote(
        static_cast<std::size_t>(wanted_last_), file != nullptr ? file->draws.size() : 0));
  }
  message_->setText(message);
  message_->setVisible(!message.isEmpty());
  if (!report_) {
    // A dash in each value and no tooltip or spoken name, so a stale figure cannot be read as
    // current.
    for (QLabel* value : figure_values_) {
      value->setText(QStringLiteral("—"));
      value->setToolTip(QString());
      value->setAccessibleName(QString());
    }
    chart_->Clear();
    model_->Show({});
    return;
  }
  const std::vector<shrink::BacktestFigure> figures = shrink::BacktestFigures(*report_);
  // Bounded by both sizes, so a figure count different from the names laid out cannot index past
  // either vector.
  for (std::size_t i = 0; i < figures.size() && i < figure_values_.size(); ++i) {
    QLabel* value = figure_values_[i];
    const QString meaning = FromView(figures[i].meaning);
    value->setText(QString::fromStdString(figures[i].value));
    value->setToolTip(meaning);
    // A screen reader says the figure with its name, then what it means.
    value->setAccessibleName(FromView(figures[i].name) + QStringLiteral("：") + value->text());
    value->setAccessibleDescription(meaning);
    figure_names_[i]->setToolTip(meaning);
  }
  chart_->Show(*report_);
  model_->Show(report_->draws);
}

void HistoryWindow::ShowOmissions() {
  const shrink::DrawFile* file = draws_->File();
  if (file == nullptr) {
    omissions_->setRowCount(0);
    return;
  }
  const std::vector<shrink::PlaceOmissions> places = shrink::Omissions(file->draws);
  // The panel's places: the last three or two of the draw.
  const int first = file->width - panel_.width;
  omissions_->setRowCount(panel_.width);
  QStringList names;
  for (int row = 0; row < panel_.width; ++row) {
    const int place = first + row;
    names << FromView(shrink::PlaceName(file->width, place));
    for (int digit = 0; digit < 10; ++digit) {
      auto* cell = new QTableWidgetItem(QString::number(
          places[static_cast<std::size_t>(place)][static_cast<std::size_t>(digit)]));
      cell->setTextAlignment(Qt::AlignCenter);
      omissions_->setItem(row, digit, cell);
    }
  }
  omissions_->setVerticalHeaderLabels(names);
}

void HistoryWindow::CopyRows(bool selected_only) {
  std::vector<int> rows;
  if (selected_only) {
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
      rows.push_back(row.row());
    // selectedRows lists rows in the order they were selected, so they are sorted to copy them top
    // to bottom.
    std::sort(rows.begin(), rows.end());
  }
  PutOnClipboard(model_->TabSeparated(rows));
}

}  // namespace shrink::gui
