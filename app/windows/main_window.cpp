#include "app/windows/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "analysis/tolerance_fit.h"
#include "app/toolkit/close_filter.h"
#include "app/toolkit/context_menu_filter.h"
#include "app/toolkit/file_drop_filter.h"
#include "app/toolkit/form_builder.h"
#include "app/toolkit/message_box.h"
#include "app/toolkit/plain_tip.h"
#include "app/toolkit/program_icon.h"
#include "app/toolkit/themed_look.h"
#include "app/toolkit/top_level_window.h"
#include "app/windows/condition_counts.h"
#include "app/windows/draw_store.h"
#include "app/windows/form_boxes.h"
#include "app/windows/help_windows.h"
#include "app/windows/history_window.h"
#include "app/windows/intersect_windows.h"
#include "app/windows/more_conditions_window.h"
#include "app/windows/panel_texts.h"
#include "app/windows/recent_draws.h"
#include "app/windows/recent_schemes.h"
#include "app/windows/statistics_window.h"
#include "app/windows/three_two_tool_window.h"
#include "app/windows/value_set_store.h"

#include "filters/history_sets/history_family.h"
#include "filters/three/last_three_run.h"
#include "filters/two/last_two_run.h"
#include "filters/value_sets/value_set_summary.h"
#include "forms/history_window_texts.h"
#include "forms/main_window_form.h"
#include "schemes/scheme.h"

namespace shrink::gui {

using forms::kMainWindowForm;
using forms::kMainWindowFrame;
using forms::WindowFrame;

namespace {

// The group box of each panel of kPanels, in the same order.
constexpr std::array<const char*, 2> kPanelGroups{"分组框1", "分组框2"};

// The title of every message the window shows.
constexpr std::string_view kMessageTitle = "信息：";

// Any one file dropped on the window is taken: its content tells a scheme
// from draws.
const QString kAnyDroppedFile;

// How many bytes tell a scheme from draws: a scheme's first character is "{".
constexpr qint64 kSniffedBytes = 4096;

const QString kResultBoxTip =
    QStringLiteral("双击复制结果 · 右键：条件统计与容错、保存方案、打开方案、最近方案");

QString BoxName(int box) { return QString::fromUtf8(BoxObjectName(box)); }

// The child that holds the form, below the menu bar.
const QString kFormName = QStringLiteral("窗体");

// The keyboard walks each panel in the order its run applies the boxes, then
// through its result, buttons and count; the tool buttons come last.
QStringList TabOrder() {
  QStringList order;
  for (const PipelineStep& step : kLastThreePipeline) order << BoxName(step.box);
  order << BoxName(kLastThreeOutput.result_box) << QStringLiteral("按钮3")
        << BoxName(kLastThreeOutput.count_box) << QStringLiteral("按钮4");
  for (const PipelineStep& step : kLastTwoPipeline) order << BoxName(step.box);
  order << BoxName(kLastTwoOutput.result_box) << QStringLiteral("按钮1")
        << BoxName(kLastTwoOutput.count_box) << QStringLiteral("按钮2");
  order << QStringLiteral("按钮5") << QStringLiteral("按钮6") << QStringLiteral("按钮7")
        << QStringLiteral("按钮8");
  return order;
}

// Every edit box inside `widget`, one-line and multi-line.
QList<QWidget*> EditBoxes(const QWidget* widget) {
  QList<QWidget*> boxes;
  for (QLineEdit* box : widget->findChildren<QLineEdit*>()) boxes << box;
  for (QPlainTextEdit* box : widget->findChildren<QPlainTextEdit*>()) boxes << box;
  return boxes;
}

const QString kStatisticsText = QStringLiteral("条件统计与容错…");
const QKeySequence kStatisticsKeys(Qt::CTRL | Qt::Key_T);
const QString kHistoryText = QStringLiteral("历史验证…");
const QKeySequence kHistoryKeys(Qt::CTRL | Qt::Key_H);
const QKeySequence kMoreConditionsKeys(Qt::CTRL | Qt::Key_M);

// A window-wide shortcut whose action the panels' menus show with its keys.
QAction* AddShortcut(QWidget* window, const char* object_name, const QString& text,
                     const QKeySequence& keys) {
  auto* action = new QAction(text, window);
  action->setObjectName(QString::fromUtf8(object_name));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

// The file name as the operating system takes it, whatever its characters.
std::filesystem::path FilePath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

QString AskDrawsPath(QWidget* window, const QString& folder) {
  return QFileDialog::getOpenFileName(window, QStringLiteral("载入开奖数据"), folder,
                                      QStringLiteral("开奖数据 (*.txt *.csv);;所有文件 (*)"));
}

// Whether the file's first bytes read as a scheme. Only a regular file is
// read: a FIFO would hold the window; OpenScheme says why it is refused.
bool HoldsScheme(const QString& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(FilePath(file), error)) return true;
  QFile read(file);
  if (!read.open(QIODevice::ReadOnly)) return true;
  const QByteArray head = read.read(kSniffedBytes);
  return LooksLikeScheme(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
}

// The folder a file dialog starts in: that of `last`, while it exists;
// else home. A folder deleted since is no place to start: the dialog would
// open elsewhere with the folder's name left in the file name.
QString StartingFolder(const QString& last) {
  if (!last.isEmpty() && QFileInfo(QFileInfo(last).absolutePath()).isDir()) {
    return QFileInfo(last).absolutePath();
  }
  return QDir::homePath();
}

// Adds the submenu `title` of the files `files()` lists, newest first, each
// opened by `open`; disabled while there is none. The menu bar's stays while
// the list changes: it is filled again as `menu` opens.
void AddRecentFilesMenu(QMenu* menu, const QString& title, QStringList (*files)(),
                        std::function<void(const QString&)> open) {
  QMenu* recent = menu->addMenu(title);
  const auto fill = [recent, files, open = std::move(open)] {
    recent->clear();
    const QStringList listed = files();
    for (qsizetype i = 0; i < listed.size(); ++i) {
      // "&" would mark a mnemonic; a file name shows it as it is.
      QString shown = QDir::toNativeSeparators(listed[i]);
      shown.replace(u'&', QStringLiteral("&&"));
      QAction* entry = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
      const QString file = listed[i];
      QObject::connect(entry, &QAction::triggered, recent, [open, file] { open(file); });
    }
    recent->setEnabled(!listed.isEmpty());
  };
  fill();
  QObject::connect(menu, &QMenu::aboutToShow, recent, fill);
}

// Whether a file of a recent list is still there; one that has gone leaves
// the list (`forget`), and `gone` (its %1 the file) tells the user so.
bool RecentFileThere(QWidget* window, const QString& file, void (*forget)(const QString&),
                     const QString& gone) {
  if (QFileInfo::exists(file)) return true;
  forget(file);
  ShowMessage(window, kMessageTitle, gone.arg(QDir::toNativeSeparators(file)).toStdString());
  return false;
}

}  // namespace

MainWindow::MainWindow(SchemePrompts prompts, QWidget* parent)
    : QWidget(parent),
      prompts_(std::move(prompts)),
      value_sets_(new ValueSetStore(this)),
      draws_(new DrawStore(this)),
      draws_prompt_(AskDrawsPath) {
  EnableThemedLook();
  auto* form = new QWidget(this);
  form->setObjectName(kFormName);
  BuildForm(form, kMainWindowForm);
  SetTabOrder(this, TabOrder());
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);

  save_scheme_ = AddShortcut(this, "保存方案", QStringLiteral("保存方案…"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
  open_scheme_ = AddShortcut(this, "打开方案", QStringLiteral("打开方案…"),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
  open_statistics_ = AddShortcut(this, "条件统计与容错", kStatisticsText, kStatisticsKeys);
  open_more_conditions_ =
      AddShortcut(this, "更多条件", QStringLiteral("更多条件"), kMoreConditionsKeys);
  open_history_ = AddShortcut(this, "历史验证", kHistoryText, kHistoryKeys);
  load_draws_ = new QAction(QString::fromUtf8(forms::kHistoryWindowTexts.load_draws), this);
  load_draws_->setObjectName(QStringLiteral("载入开奖数据"));
  more_conditions_note_ = new QLabel(this);
  more_conditions_note_->setObjectName(QStringLiteral("更多条件提示"));
  more_conditions_note_->setTextFormat(Qt::PlainText);
  more_conditions_note_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  more_conditions_note_->setContentsMargins(0, 0, 6, 0);
  more_conditions_note_->setProperty("labelKind", "note");
  more_conditions_note_->hide();

  // The form keeps its pixels below the bar; the window grows by the bar's height.
  auto* bar = new QMenuBar(this);
  AddMenuBar(bar);
  bar->setCornerWidget(more_conditions_note_, Qt::TopRightCorner);
  const int bar_height = bar->sizeHint().height();
  const QRect controls = form->childrenRect();
  form->setGeometry(0, bar_height, controls.right() + 1, controls.bottom() + 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
  layout->addWidget(form);
  WindowFrame frame = kMainWindowFrame;
  frame.outer_size.height += bar_height;
  SetUpFixedWindow(this, frame);
  for (const Panel* panel : kPanels) {
    FormControl(this, BoxObjectName(panel->output.result_box).constData())
        ->setToolTip(kResultBoxTip);
  }

  for (std::size_t panel = 0; panel < kPanelGroups.size(); ++panel) {
    QWidget* group = FormControl(this, kPanelGroups[panel]);
    const AddMenuActions add_actions = [this, panel](QMenu* menu) { AddPanelActions(menu, panel); };
    ContextMenuFilter::Install(group, add_actions);
    for (QWidget* box : EditBoxes(group)) ContextMenuFilter::Install(box, add_actions);
  }
  const auto open_dropped = [this](const QString& file) { OpenFile(file); };
  FileDropFilter::Install(this, kAnyDroppedFile, open_dropped);
  for (QWidget* box : EditBoxes(this)) FileDropFilter::Install(box, kAnyDroppedFile, open_dropped);

  const auto button = [this](const char* name) { return FormControl<QPushButton>(this, name); };
  connect(button("按钮3"), &QPushButton::clicked, this, &MainWindow::ShrinkLastThree);
  connect(button("按钮4"), &QPushButton::clicked, this, &MainWindow::ClearLastThree);
  connect(button("按钮1"), &QPushButton::clicked, this, &MainWindow::ShrinkLastTwo);
  connect(button("按钮2"), &QPushButton::clicked, this, &MainWindow::ClearLastTwo);
  connect(button("按钮5"), &QPushButton::clicked, this,
          [this] { OpenToolWindow(last_three_intersect_); });
  connect(button("按钮6"), &QPushButton::clicked, this,
          [this] { OpenToolWindow(last_two_intersect_); });
  connect(button("按钮7"), &QPushButton::clicked, this,
          [this] { OpenToolWindow(three_two_tool_); });
  connect(save_scheme_, &QAction::triggered, this, &MainWindow::SaveScheme);
  connect(open_scheme_, &QAction::triggered, this, &MainWindow::AskAndOpenScheme);
  connect(open_statistics_, &QAction::triggered, this, [this] { OpenStatistics(FocusedPanel()); });
  connect(open_more_conditions_, &QAction::triggered, this,
          [this] { OpenMoreConditions(FocusedPanel()); });
  connect(open_history_, &QAction::triggered, this, [this] { OpenHistory(FocusedPanel()); });
  connect(load_draws_, &QAction::triggered, this, &MainWindow::AskAndLoadDraws);
  connect(value_sets_, &ValueSetStore::textChanged, this, &MainWindow::ShowFilledValueSets);
  // The file of the last run, read again; what became of it shows where draws are used.
  draws_->LoadRemembered();
  for (const Panel* panel : kPanels) {
    for (const PipelineStep& step : panel->steps) {
      if (step.kind == BoxKind::kValueSet) continue;
      QWidget* box = FormControl(this, BoxName(step.box).toUtf8().constData());
      if (auto* line = qobject_cast<QLineEdit*>(box)) {
        connect(line, &QLineEdit::textChanged, this, [box] { DropCountsTipWhenEmpty(box); });
      } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        connect(text, &QPlainTextEdit::textChanged, this, [box] { DropCountsTipWhenEmpty(box); });
      }
    }
  }
}

MainWindow::~MainWindow() {
  // Deleted without a close event: their close filters, which write here, stay quiet.
  for (const QPointer<StatisticsWindow>& window : statistics_) delete window;
}

bool MainWindow::OpenScheme(const QString& file) {
  // A FIFO or a device would hold the window until something writes to it.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(FilePath(file), error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    const QString text =
        QStringLiteral("无法读取方案文件 “%1”：不是普通文件").arg(QDir::toNativeSeparators(file));
    ShowMessage(this, kMessageTitle, text.toStdString());
    return false;
  }
  Scheme scheme;
  try {
    scheme = LoadSchemeFile(FilePath(file));
  } catch (const SchemeError& error) {
    ShowMessage(this, kMessageTitle, error.what());
    return false;
  }
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    const auto held = scheme.panels.find(kPanels[i]->name);
    if (held == scheme.panels.end()) continue;
    ShowPanelTexts(this, *kPanels[i], held->second.texts);
    tolerances_[i] = held->second.tolerance.value_or(ToleranceSettings{});
    if (StatisticsWindow* open = OpenStatisticsWindow(i)) open->SetTolerance(tolerances_[i]);
  }
  current_scheme_ = QFileInfo(file).absoluteFilePath();
  RememberScheme(file);
  return true;
}

bool MainWindow::LoadDraws(const QString& file) {
  const QString refusal = draws_->LoadFile(file);
  if (refusal.isEmpty()) return true;
  ShowMessage(this, kMessageTitle, refusal.toStdString());
  return false;
}

void MainWindow::OpenFile(const QString& file) {
  if (HoldsScheme(file)) {
    OpenScheme(file);
  } else {
    LoadDraws(file);
  }
}

void MainWindow::SetDrawsPrompt(std::function<QString(QWidget*, const QString&)> prompt) {
  draws_prompt_ = std::move(prompt);
}

void MainWindow::AskAndLoadDraws() {
  const QStringList recent = RecentDraws();
  const QString file =
      draws_prompt_(this, StartingFolder(recent.isEmpty() ? QString() : recent.front()));
  if (!file.isEmpty()) LoadDraws(file);
}

void MainWindow::LoadRecentDraws(const QString& file) {
  if (RecentFileThere(this, file, ForgetDraws,
                      QStringLiteral("开奖数据文件已不存在，已从最近开奖文件中移除：\n%1"))) {
    LoadDraws(file);
  }
}

HistoryWindow* MainWindow::OpenHistory(std::size_t panel) {
  // A window closed a moment ago may not be deleted yet; it is not open.
  if (history_[panel] != nullptr && history_[panel]->isVisible()) {
    BringForward(history_[panel]);
    return history_[panel];
  }
  auto* window = new HistoryWindow(
      *kPanels[panel], this, [this, panel] { return PanelTolerance(panel); }, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &HistoryWindow::loadDrawsAsked, this, &MainWindow::AskAndLoadDraws);
  connect(window, &HistoryWindow::fileDropped, this, &MainWindow::OpenFile);
  if (StatisticsWindow* open = OpenStatisticsWindow(panel)) {
    connect(open, &StatisticsWindow::toleranceChanged, window, &HistoryWindow::ToleranceChanged);
  }
  history_[panel] = window;
  ShowCentred(window);
  return window;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const QList<QWidget*> tools{last_three_intersect_, last_two_intersect_,
                              three_two_tool_,       statistics_[0],
                              statistics_[1],        usage_,
                              more_conditions_[0],   more_conditions_[1],
                              history_[0],           history_[1]};
  for (QWidget* tool : tools) {
    if (tool != nullptr) tool->close();
  }
  QWidget::closeEvent(event);
}

void MainWindow::Shrink(const shrink::Panel& panel) {
  try {
    ShrinkWithCounts(this, panel, draws_->History(panel.width));
  } catch (const HistoryNeeded& error) {
    ShowMessage(this, kMessageTitle, error.what());
  }
}

void MainWindow::ShrinkLastThree() { Shrink(kLastThreePanel); }

void MainWindow::ClearLastThree() {
  FormBoxes boxes(this);
  shrink::ClearLastThree(boxes);
}

void MainWindow::ShrinkLastTwo() { Shrink(kLastTwoPanel); }

void MainWindow::ClearLastTwo() {
  FormBoxes boxes(this);
  shrink::ClearLastTwo(boxes);
}

void MainWindow::OpenStatistics(std::size_t panel) {
  if (StatisticsWindow* open = OpenStatisticsWindow(panel)) {
    BringForward(open);
    return;
  }
  auto* window = new StatisticsWindow(*kPanels[panel], this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetTolerance(tolerances_[panel]);
  // What the user ticked stays for the next save and the next opening.
  CloseFilter::Install(window, [this, panel, window] { tolerances_[panel] = window->Tolerance(); });
  statistics_[panel] = window;
  if (history_[panel] != nullptr) {
    connect(window, &StatisticsWindow::toleranceChanged, history_[panel],
            &HistoryWindow::ToleranceChanged);
  }
  ShowCentred(window);
}

void MainWindow::OpenMoreConditions(std::size_t panel) {
  // A window closed a moment ago may not be deleted yet; it is not open.
  if (more_conditions_[panel] != nullptr && more_conditions_[panel]->isVisible()) {
    BringForward(more_conditions_[panel]);
    return;
  }
  auto* window = new MoreConditionsWindow(*kPanels[panel], this, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &MoreConditionsWindow::loadDrawsAsked, this, &MainWindow::AskAndLoadDraws);
  more_conditions_[panel] = window;
  ShowCentred(window);
}

void MainWindow::ShowFilledValueSets() {
  const FormBoxes boxes(this);
  const std::array<ConditionTexts, 2> filled = FilledValueSets(boxes);
  const QString tip = PlainTip(QString::fromStdString(MoreConditionsTip(filled)));
  open_more_conditions_->setText(QString::fromStdString(MoreConditionsEntry(filled)));
  open_more_conditions_->setToolTip(tip);
  more_conditions_note_->setText(QString::fromStdString(MoreConditionsNote(filled)));
  more_conditions_note_->setToolTip(tip);
  // The menu bar sizes its corner as the corner shows: shown again, the note
  // gets the width of its new text.
  more_conditions_note_->hide();
  more_conditions_note_->setVisible(!more_conditions_note_->text().isEmpty());
}

std::size_t MainWindow::FocusedPanel() const {
  const QWidget* focus = focusWidget();
  for (std::size_t panel = 0; panel < kPanelGroups.size(); ++panel) {
    if (focus != nullptr && FormControl(this, kPanelGroups[panel])->isAncestorOf(focus)) {
      return panel;
    }
  }
  return 0;
}

StatisticsWindow* MainWindow::OpenStatisticsWindow(std::size_t panel) const {
  // A window closed a moment ago may not be deleted yet; it is not open.
  StatisticsWindow* window = statistics_[panel];
  return window != nullptr && window->isVisible() ? window : nullptr;
}

ToleranceSettings MainWindow::PanelTolerance(std::size_t panel) const {
  const StatisticsWindow* open = OpenStatisticsWindow(panel);
  return open != nullptr ? open->Tolerance() : tolerances_[panel];
}

void MainWindow::SaveScheme() {
  const QString name = current_scheme_.isEmpty() ? QStringLiteral("方案") + kSchemeSuffix
                                                 : QFileInfo(current_scheme_).fileName();
  const QString proposed = QDir(SchemeFolder()).filePath(name);
  const QString file = prompts_.save_path(this, proposed);
  if (file.isEmpty()) return;
  Scheme scheme;
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    PanelScheme& held = scheme.panels[std::string(kPanels[i]->name)];
    held.texts = ReadPanelTexts(this, *kPanels[i]);
    held.tolerance = SavedTolerance(*kPanels[i], held.texts, PanelTolerance(i));
  }
  try {
    SaveSchemeFile(FilePath(file), scheme);
  } catch (const SchemeError& error) {
    ShowMessage(this, kMessageTitle, error.what());
    return;
  }
  current_scheme_ = QFileInfo(file).absoluteFilePath();
  RememberScheme(file);
}

void MainWindow::AskAndOpenScheme() {
  const QString file = prompts_.open_path(this, SchemeFolder());
  if (!file.isEmpty()) OpenScheme(file);
}

void MainWindow::OpenRecentScheme(const QString& file) {
  if (RecentFileThere(this, file, ForgetScheme,
                      QStringLiteral("方案文件已不存在，已从最近方案中移除：\n%1"))) {
    OpenScheme(file);
  }
}

QString MainWindow::SchemeFolder() const {
  QString last = current_scheme_;
  if (last.isEmpty()) {
    const QStringList recent = RecentSchemes();
    if (!recent.isEmpty()) last = recent.front();
  }
  return StartingFolder(last);
}

void MainWindow::AddPanelActions(QMenu* menu, std::size_t panel) {
  QAction* statistics = menu->addAction(kStatisticsText);
  // Shown with the window's Ctrl+T, but the window's shortcut is the one the
  // keys trigger: this action opens the right-clicked panel's window.
  statistics->setShortcut(kStatisticsKeys);
  statistics->setShortcutContext(Qt::WidgetShortcut);
  connect(statistics, &QAction::triggered, this, [this, panel] { OpenStatistics(panel); });
  // As 条件统计与容错 above: this panel's window, with the window's keys shown.
  QAction* more = menu->addAction(open_more_conditions_->text());
  more->setShortcut(kMoreConditionsKeys);
  more->setShortcutContext(Qt::WidgetShortcut);
  connect(more, &QAction::triggered, this, [this, panel] { OpenMoreConditions(panel); });
  QAction* history = menu->addAction(kHistoryText);
  history->setShortcut(kHistoryKeys);
  history->setShortcutContext(Qt::WidgetShortcut);
  connect(history, &QAction::triggered, this, [this, panel] { OpenHistory(panel); });
  menu->addAction(save_scheme_);
  menu->addAction(open_scheme_);
  AddRecentMenu(menu);
}

void MainWindow::AddRecentMenu(QMenu* menu) {
  AddRecentFilesMenu(menu, QStringLiteral("最近方案"), RecentSchemes,
                     [this](const QString& file) { OpenRecentScheme(file); });
}

void MainWindow::AddRecentDrawsMenu(QMenu* menu) {
  AddRecentFilesMenu(menu, QStringLiteral("最近开奖文件"), RecentDraws,
                     [this](const QString& file) { LoadRecentDraws(file); });
}

void MainWindow::AddMenuBar(QMenuBar* bar) {
  // The window's own actions: their keys work once, whichever menu shows them.
  QMenu* schemes = bar->addMenu(QStringLiteral("方案"));
  schemes->addAction(open_scheme_);
  schemes->addAction(save_scheme_);
  AddRecentMenu(schemes);
  schemes->addSeparator();
  connect(schemes->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);

  QMenu* tools = bar->addMenu(QStringLiteral("工具"));
  tools->addAction(open_statistics_);
  tools->addAction(open_more_conditions_);
  tools->addAction(open_history_);
  tools->addSeparator();
  tools->addAction(load_draws_);
  AddRecentDrawsMenu(tools);
  tools->addSeparator();
  // As the buttons down the right edge, captioned as they are.
  for (const char* button : {"按钮5", "按钮6", "按钮7"}) {
    auto* clicked = FormControl<QPushButton>(this, button);
    connect(tools->addAction(clicked->text()), &QAction::triggered, clicked, &QPushButton::click);
  }

  QMenu* help = bar->addMenu(QStringLiteral("帮助"));
  connect(help->addAction(QStringLiteral("使用说明")), &QAction::triggered, this, [this] {
    if (usage_ != nullptr) {
      BringForward(usage_);
      return;
    }
    usage_ = MakeUsageWindow();
    ShowCentred(usage_);
  });
  connect(help->addAction(QStringLiteral("关于 numshrink")), &QAction::triggered, this,
          [this] { ShowMessage(this, "关于 numshrink", AboutText().toStdString()); });
}

}  // namespace shrink::gui
