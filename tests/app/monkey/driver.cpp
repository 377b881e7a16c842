#include "tests/app/monkey/driver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "app/toolkit/top_level_window.h"
#include "app/windows/condition_table_model.h"
#include "app/windows/failure_histogram.h"
#include "app/windows/intersect_windows.h"
#include "app/windows/main_window.h"
#include "app/windows/statistics_window.h"
#include "app/windows/three_two_tool_window.h"
#include "numbers/number_list.h"
#include "tests/app/monkey/paste_texts.h"
#include "tests/support/map_boxes.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"
#include "tools/extract_last_two.h"
#include "tools/intersections.h"

namespace shrink::monkey {
namespace {

using namespace Qt::StringLiterals;
using test_support::HeldText;

// The messages the program shows, by the start of their text.
const QString kTitle = u"信息：|"_s;
const QString kPasteRefused = kTitle + u"粘贴的内容过长，没有粘贴。"_s;
const QString kBoldGroupFull = kTitle + u"内容过长，超出的部分没有放入。"_s;
const QString kNoBase = kTitle + u"请输入后三大底"_s;
const QString kRecentGone = kTitle + u"方案文件已不存在，已从最近方案中移除："_s;

// The boxes each clear button empties: the last-three 清空 leaves the
// sum-span box 编辑框41 and the count 编辑框47; 全部清空 of the last two
// leaves its count 编辑框34.
constexpr int kLastThreeCleared[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46};
constexpr int kLastTwoCleared[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

[[noreturn]] void Fail(const std::string& id, const QString& details) {
  throw Failure{id, details.toStdString()};
}

QString BoxName(int box) { return QStringLiteral("编辑框%1").arg(box); }

// A text short enough for a report, with what cannot be seen spelled out.
QString Shown(const QString& text) {
  constexpr qsizetype kShown = 60;
  QString shown;
  for (const QChar c : text.left(kShown)) {
    if (c.unicode() < 0x20 || c == u'\u2028' || c == u'\u2029' || c == u'\u00a0') {
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    } else {
      shown += c;
    }
  }
  if (text.size() > kShown) shown += QStringLiteral("… (%1 characters)").arg(text.size());
  return u'"' + shown + u'"';
}

QString Difference(const QString& expected, const QString& actual) {
  qsizetype at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return QStringLiteral("expected %1\n  shown   %2\n  (first difference at character %3)")
      .arg(Shown(expected), Shown(actual))
      .arg(at);
}

QString Label(const char* prefix, const std::string& list) {
  return QString::fromUtf8(prefix) + QString::fromStdString(CountNumbers(list)) + u'注';
}

// The keys of a code point at a time: an emoji is one key.
std::vector<QStringView> Keys(const QString& keys) {
  std::vector<QStringView> split;
  for (qsizetype at = 0; at < keys.size();) {
    const qsizetype length = keys[at].isHighSurrogate() && at + 1 < keys.size() ? 2 : 1;
    split.push_back(QStringView(keys).mid(at, length));
    at += length;
  }
  return split;
}

void SendKey(QWidget* box, QStringView key) {
  if (key == u"\n") {
    QTest::keyClick(box, Qt::Key_Return);
  } else if (key == u"\t") {
    QTest::keyClick(box, Qt::Key_Tab);
  } else if (key == u"\b") {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else if (key.size() == 1 && key.front().unicode() < 0x80) {
    QTest::keyClick(box, static_cast<char>(key.front().unicode()));
  } else {
    // Beyond ASCII a key has no key code of its own, only its text.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key.toString(), Qt::NoModifier);
  }
}

void PlaceCaretWithKeys(QWidget* box, Caret caret) {
  const Qt::KeyboardModifiers document =
      qobject_cast<QPlainTextEdit*>(box) != nullptr ? Qt::ControlModifier : Qt::NoModifier;
  switch (caret) {
    case Caret::kEnd:
      QTest::keyClick(box, Qt::Key_End, document);
      break;
    case Caret::kStart:
      QTest::keyClick(box, Qt::Key_Home, document);
      break;
    case Caret::kWhole:
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      break;
  }
}

// Where the mouse lands on a box: a multi-line box takes it in its viewport.
QWidget* MouseTarget(QWidget* box) {
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->viewport();
  return box;
}

QAction* ActionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// A menu entry's action as a click on it runs it: the menu closes first.
void Choose(QMenu* menu, QAction* action) {
  menu->close();
  action->trigger();
}

// The path a 最近方案 entry ("&2 /tmp/…/方案1.numshrink.json") opens.
QString RecentEntryPath(const QAction& entry) {
  QString text = entry.text();
  text.remove(0, text.indexOf(u' ') + 1);
  text.replace(u"&&"_s, u"&"_s);
  return QDir::fromNativeSeparators(text);
}

// Drags one file from a file manager and drops it on `target`.
void DropFile(QWidget* target, const QString& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  const QPoint pos(3, 3);
  QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

bool IsWindowOf(QWidget* widget, WindowId window, const QWidget* main) {
  switch (window) {
    case WindowId::kMain:
      return widget == main;
    case WindowId::kLastThreeIntersect:
      return qobject_cast<gui::LastThreeIntersectWindow*>(widget) != nullptr;
    case WindowId::kLastTwoIntersect:
      return qobject_cast<gui::LastTwoIntersectWindow*>(widget) != nullptr;
    case WindowId::kThreeTwoTool:
      return qobject_cast<gui::ThreeTwoToolWindow*>(widget) != nullptr;
    case WindowId::kLastThreeStatistics:
    case WindowId::kLastTwoStatistics:
      return qobject_cast<gui::StatisticsWindow*>(widget) != nullptr &&
             widget->windowTitle() == WindowName(window);
  }
  return false;
}

// Whether a statistics window shows the boxes as they are: it follows them
// on a timer of its own, a pause after the last change.
bool Followed(const QWidget* window) {
  for (const QTimer* timer : window->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
    if (timer->isActive()) return false;
  }
  return true;
}

bool IsStatistics(WindowId window) {
  return window == WindowId::kLastThreeStatistics || window == WindowId::kLastTwoStatistics;
}

QWidget* ByAccessibleName(const QWidget* window, const QString& name) {
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->accessibleName() == name) return child;
  }
  return nullptr;
}

QSpinBox* BoundBox(const QWidget* window, bool maximum) {
  return qobject_cast<QSpinBox*>(
      ByAccessibleName(window, maximum ? u"允许错的最多个数"_s : u"允许错的最少个数"_s));
}

// The tolerance a statistics window shows: its ticked rows in order, min and max.
ToleranceSettings ShownTolerance(const QWidget* window) {
  ToleranceSettings shown;
  const QAbstractItemModel* table = window->findChild<QTableView*>()->model();
  for (int row = 0; row < table->rowCount(); ++row) {
    const QModelIndex tick = table->index(row, gui::ConditionTableModel::kTolerant);
    if (table->data(tick, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked) {
      shown.ticked.push_back(
          table->data(table->index(row, gui::ConditionTableModel::kKey)).toString().toStdString());
    }
  }
  shown.min = BoundBox(window, false)->value();
  shown.max = BoundBox(window, true)->value();
  return shown;
}

QString Spelled(const ToleranceSettings& settings) {
  QStringList keys;
  for (const std::string& key : settings.ticked) keys << QString::fromStdString(key);
  return QStringLiteral("[%1] %2 to %3").arg(keys.join(u' ')).arg(settings.min).arg(settings.max);
}

}  // namespace

Driver::Driver(const SchemeFolder& schemes)
    : schemes_(schemes), catcher_(std::make_unique<test_support::MessageCatcher>()) {
  const gui::SchemePrompts prompts{[this](QWidget*, const QString&) {
                                     ++save_prompts_;
                                     return save_answer_;
                                   },
                                   [this](QWidget*, const QString&) {
                                     ++open_prompts_;
                                     return open_answer_;
                                   }};
  main_ = std::make_unique<gui::MainWindow>(prompts);
  gui::ShowCentred(main_.get());
  model_.Open(WindowId::kMain);
  if (!QTest::qWaitForWindowExposed(main_.get())) Fail("start", u"the main window never showed"_s);
}

Driver::~Driver() {
  // Closing the main window closes the windows it opened.
  main_->close();
  Settle();
}

void Driver::Perform(const Action& action) {
  due_ = Due{};
  save_prompts_ = open_prompts_ = 0;
  switch (action.kind) {
    case ActionKind::kType:
      Type(action);
      break;
    case ActionKind::kPaste:
      PasteInto(action);
      break;
    case ActionKind::kDoubleClick:
      DoubleClick(action);
      break;
    case ActionKind::kClick:
      Click(action);
      break;
    case ActionKind::kUndo:
    case ActionKind::kRedo:
      UndoOrRedo(action);
      break;
    case ActionKind::kOpenStatistics:
      OpenStatistics(action);
      break;
    case ActionKind::kMinimise:
    case ActionKind::kRestore:
    case ActionKind::kClose:
      MinimiseRestoreOrClose(action);
      break;
    case ActionKind::kTick:
      Tick(action);
      break;
    case ActionKind::kBound:
      Bound(action);
      break;
    case ActionKind::kSaveScheme:
      SaveScheme(action);
      break;
    case ActionKind::kOpenScheme:
      OpenScheme(action);
      break;
    case ActionKind::kOpenRecent:
      OpenRecent(action);
      break;
    case ActionKind::kDeleteScheme:
      QFile::remove(schemes_.SlotPath(action.index));
      model_.saved_schemes[static_cast<std::size_t>(action.index)].reset();
      break;
    case ActionKind::kPause:
      QTest::qWait(250);
      break;
  }
  Settle();
}

void Driver::Check() {
  CheckDue();
  CheckWindows();
}

void Driver::Type(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["typed into a box"];
  BoxModel& model = ModelOf(action.window, action.control);
  Edit edit = PlaceCaret(model.text, action.caret);
  PlaceCaretWithKeys(box, action.caret);
  for (const QStringView key : Keys(action.keys)) {
    SendKey(box, key);
    TypeKey(model.behaviour, edit, key);
    // Undo may stop at any text the keys passed through, and a box emptied
    // on the way has lost its counts.
    if (edit.changed) model.history.insert(qHash(edit.text));
    if (edit.text.isEmpty()) model.tip.clear();
  }
  if (edit.changed) model.Edited(edit.text);
  for (int told = 0; told < edit.told_full; ++told) due_.messages << kBoldGroupFull;
}

void Driver::PasteInto(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["pasted into a box"];
  const PasteText& entry = PasteTextAt(action.index);
  // The large texts are rare; the summary tells whether a run had them.
  if (entry.weight <= kRarePaste) ++tally_["pasted " + std::string(entry.name)];
  const QString& text = PasteTextOf(action.index);
  if (entry.image_only) {
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
  } else {
    QGuiApplication::clipboard()->setText(text);
  }
  BoxModel& model = ModelOf(action.window, action.control);
  Edit edit = PlaceCaret(model.text, action.caret);
  PlaceCaretWithKeys(box, action.caret);
  Paste(model.behaviour, edit, text, entry.image_only);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  if (edit.changed) model.Edited(edit.text);
  if (edit.refused) due_.messages << kPasteRefused;
  for (int told = 0; told < edit.told_full; ++told) due_.messages << kBoldGroupFull;
}

void Driver::DoubleClick(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["double-clicked a box"];
  const auto modelled = model_.Window(action.window).boxes.find(action.control);
  const bool copies = modelled == model_.Window(action.window).boxes.end()
                          ? action.control == u"容错结果"_s
                          : modelled->second.copies_on_double_click;
  if (copies) {
    due_.clipboard = QString::fromStdString(EngineReading(
        qobject_cast<QPlainTextEdit*>(box) ? BoxBehaviour::kReadOnlyLines : BoxBehaviour::kReadOnlyLine,
        HeldText(box)));
  }
  QTest::mouseDClick(MouseTarget(box), Qt::LeftButton);
  if (modelled == model_.Window(action.window).boxes.end()) return;
  BoxModel& model = modelled->second;
  if (!model.clears_on_double_click) return;
  // Emptying an empty box is no edit, but it tells that the text changed.
  model.signalled = true;
  if (model.text.isEmpty()) return;
  const QString before = model.text;
  model.Edited(QString());
  model.undo_to = before;
}

void Driver::Click(const Action& action) {
  QWidget* button = Control(action.window, action.control);
  if (button == nullptr) return;
  ++tally_["clicked a button"];
  if (action.window == WindowId::kMain) {
    ClickMainButton(action.control, button);
  } else if (IsStatistics(action.window)) {
    // 复制 puts the tolerant result on the clipboard.
    due_.clipboard = QString::fromStdString(EngineReading(
        BoxBehaviour::kReadOnlyLines, HeldText(Control(action.window, u"容错结果"_s))));
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    ClickToolButton(action.window, action.control, button);
  }
}

void Driver::ClickMainButton(const QString& name, QWidget* button) {
  WindowModel& main = model_.Window(WindowId::kMain);
  if (name == u"按钮3"_s || name == u"按钮1"_s) {
    const Panel& panel = name == u"按钮3"_s ? kLastThreePanel : kLastTwoPanel;
    // The engine's run over the texts the boxes hold just before the click.
    test_support::MapBoxes boxes;
    ConditionTexts texts;
    for (const PipelineStep& step : panel.steps) {
      const BoxModel& box = main.boxes.at(BoxName(step.box));
      const std::string read = EngineReading(box.behaviour, HeldText(Control(WindowId::kMain, BoxName(step.box))));
      boxes.texts[step.box] = read;
      if (!read.empty()) texts.emplace(step.key, read);
    }
    RunPipeline(boxes, MakeFullSet(panel.width), panel.steps, panel.output);
    ++tally_["runs checked against the engine"];
    QTest::mouseClick(button, Qt::LeftButton);
    main.boxes.at(BoxName(panel.output.result_box))
        .Written(HeldFromEngine(BoxBehaviour::kReadOnlyLines, boxes.texts[panel.output.result_box]));
    main.boxes.at(BoxName(panel.output.count_box))
        .Written(QString::fromStdString(boxes.texts[panel.output.count_box]));
    // After the run each filled box tells what the run did with it.
    const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
    const Statistics statistics = ComputeStatistics(BuildFailMasks(panel.width, filled), filled);
    for (const PipelineStep& step : panel.steps) main.boxes.at(BoxName(step.box)).tip.clear();
    for (const ConditionCounts& counts : statistics.conditions) {
      main.boxes.at(BoxName(FindStep(panel, counts.key)->box)).tip =
          QStringLiteral("单独排除 %1 注 · 顺序排除 %2 注 · 唯一排除 %3 注")
              .arg(counts.alone)
              .arg(counts.in_order)
              .arg(counts.only);
    }
    return;
  }
  QTest::mouseClick(button, Qt::LeftButton);
  if (name == u"按钮4"_s) {
    for (const int box : kLastThreeCleared) main.boxes.at(BoxName(box)).Written(QString());
  } else if (name == u"按钮2"_s) {
    for (const int box : kLastTwoCleared) main.boxes.at(BoxName(box)).Written(QString());
  } else if (name != u"按钮8"_s) {
    // A tool window opens, or the open one comes forward.
    const WindowId tool = name == u"按钮5"_s   ? WindowId::kLastThreeIntersect
                          : name == u"按钮6"_s ? WindowId::kLastTwoIntersect
                                               : WindowId::kThreeTwoTool;
    WindowModel& window = model_.Window(tool);
    if (window.open) {
      window.minimised = false;
    } else {
      model_.Open(tool);
    }
  }
}

void Driver::ClickToolButton(WindowId window, const QString& name, QWidget* button) {
  WindowModel& tool = model_.Window(window);
  const auto reading = [&](const char* box) {
    return EngineReading(BoxBehaviour::kLines, HeldText(Control(window, QString::fromUtf8(box))));
  };
  const auto show_result = [&](const QString& box, const std::string& result) {
    tool.boxes.at(box).Written(HeldFromEngine(BoxBehaviour::kReadOnlyLines, result));
  };
  if (window == WindowId::kThreeTwoTool) {
    const std::string three = reading("编辑框1");
    const std::string two = reading("编辑框2");
    QTest::mouseClick(button, Qt::LeftButton);
    std::string result;
    if (name == u"按钮1"_s) {
      result = IntersectThreeWithTwo(three, two);
    } else {
      const Extraction extraction = ExtractLastTwo(three);
      // The base is shown rewritten on one line, unless it is so already.
      if (extraction.rewritten_input != three) {
        tool.boxes.at(u"编辑框1"_s).Written(HeldFromEngine(BoxBehaviour::kLines, extraction.rewritten_input));
      }
      if (extraction.input_missing) due_.messages << kNoBase;
      result = extraction.input_missing ? std::string() : extraction.result;
    }
    show_result(u"编辑框3"_s, result);
    tool.labels[u"标签3"_s] = Label("计：", result);
    return;
  }
  std::array<std::string, 4> texts{reading("编辑框1"), reading("编辑框2"), reading("编辑框3"),
                                   reading("编辑框4")};
  QTest::mouseClick(button, Qt::LeftButton);
  if (name == u"按钮1"_s) {
    const std::array<std::string_view, 4> bases{texts[0], texts[1], texts[2], texts[3]};
    const std::string result = IntersectBases(bases, window == WindowId::kLastThreeIntersect ? 3 : 2);
    show_result(u"编辑框5"_s, result);
    tool.labels[u"标签1"_s] = Label("计", result);
  } else {
    for (const char* base : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"}) {
      tool.boxes.at(QString::fromUtf8(base)).Written(QString());
    }
  }
}

void Driver::UndoOrRedo(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["undid or redid"];
  const auto modelled = model_.Window(action.window).boxes.find(action.control);
  if (action.kind == ActionKind::kUndo) {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  } else if (action.index == 0) {
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  } else {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  if (modelled == model_.Window(action.window).boxes.end()) return;
  BoxModel& model = modelled->second;
  if (IsReadOnly(model.behaviour)) return;
  // Which of the texts the box held comes back depends on how the box groups
  // typing into undo steps; that it is one of them, and after an emptying or
  // a scheme the very text before it, does not.
  const QString shown = HeldText(box);
  if (!model.history.contains(qHash(shown))) {
    Fail("undo " + action.control.toStdString(),
         u"Ctrl+Z or redo brought a text the box never held: "_s + Shown(shown));
  }
  // From a box that was empty nothing typed can be lost: a one-line box
  // takes an emptying and the edit after it back in one step, to the text
  // before both, as it does after Select All, Delete and typing.
  if (action.kind == ActionKind::kUndo && model.undo_to && !model.undo_to->isEmpty() &&
      *model.undo_to != shown) {
    Fail("undo after emptying or loading " + action.control.toStdString(),
         u"Ctrl+Z did not bring back the text before: "_s + Difference(*model.undo_to, shown));
  }
  if (shown != model.text) {
    model.text = shown;
    model.signalled = true;
    if (shown.isEmpty()) model.tip.clear();
  }
  model.undo_to.reset();
}

void Driver::OpenStatistics(const Action& action) {
  QWidget* place = Control(WindowId::kMain, action.control);
  const QWidget* last_two = main_->findChild<QWidget*>(u"分组框2"_s);
  const std::size_t panel = place == last_two || last_two->isAncestorOf(place) ? 1 : 0;
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    Choose(menu, ActionNamed(*menu, u"条件统计与容错…"_s));
  } else {
    Activate(main_.get());
    place->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(place, Qt::Key_T, Qt::ControlModifier);
  }
  const WindowId window = StatisticsWindowOf(panel);
  WindowModel& statistics = model_.Window(window);
  if (statistics.open) {
    statistics.minimised = false;
    return;
  }
  model_.Open(window);
  due_.tolerance[panel] = Fitted(*kPanels[panel], ModelTexts()[panel], model_.kept_tolerance[panel]);
}

void Driver::MinimiseRestoreOrClose(const Action& action) {
  QWidget* window = Window(action.window);
  if (window == nullptr) return;
  ++tally_["minimised, restored or closed a window"];
  WindowModel& model = model_.Window(action.window);
  switch (action.kind) {
    case ActionKind::kMinimise:
      if (model.minimised) return;
      window->showMinimized();
      model.minimised = true;
      break;
    case ActionKind::kRestore:
      if (!model.minimised) return;
      window->showNormal();
      model.minimised = false;
      break;
    default:
      // The main window keeps what a closing statistics window showed.
      if (IsStatistics(action.window)) {
        model_.kept_tolerance[PanelOfStatistics(action.window)] = ShownTolerance(window);
      }
      window->close();
      model = WindowModel{};
      break;
  }
}

void Driver::Tick(const Action& action) {
  QWidget* window = Reachable(action.window);
  if (window == nullptr) return;
  auto* table = window->findChild<QTableView*>();
  QAbstractItemModel* rows = table->model();
  if (rows->rowCount() == 0) return;
  ++tally_["ticked or unticked"];
  const QModelIndex tick =
      rows->index(action.index % rows->rowCount(), gui::ConditionTableModel::kTolerant);
  const auto ticked = [&] {
    return rows->data(tick, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
  };
  const bool before = ticked();
  // Until the window follows a change of the boxes, the row of a box emptied
  // meanwhile takes no tick (and CheckStatistics sees that no empty box is
  // ticked); once it has followed, Space always turns the tick.
  const bool followed = Followed(window);
  table->setFocus(Qt::MouseFocusReason);
  table->setCurrentIndex(tick);
  QTest::keyClick(table, Qt::Key_Space);
  if (followed && ticked() == before) {
    Fail("tick", QStringLiteral("Space on row %1 left its tick as it was").arg(tick.row()));
  }
}

void Driver::Bound(const Action& action) {
  QWidget* window = Reachable(action.window);
  if (window == nullptr) return;
  QSpinBox* bound = BoundBox(window, action.index % 2 == 1);
  ++tally_["changed a bound"];
  switch (action.index / 2) {
    case 0:
      QTest::keyClick(bound, Qt::Key_Up);
      break;
    case 1:
      QTest::keyClick(bound, Qt::Key_Down);
      break;
    default:
      QTest::keyClick(bound, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(bound, QString::number(action.index / 2 - 2));
      QTest::keyClick(bound, Qt::Key_Return);
      break;
  }
}

BoxModel& Driver::ModelOf(WindowId window, const QString& name) {
  auto& boxes = model_.Window(window).boxes;
  if (const auto found = boxes.find(name); found != boxes.end()) return found->second;
  unmodelled_ = BoxModel{};
  unmodelled_.behaviour = BoxBehaviour::kReadOnlyLines;
  return unmodelled_;
}

std::array<ConditionTexts, 2> Driver::ModelTexts() const {
  std::array<ConditionTexts, 2> texts;
  const WindowModel& main = model_.windows[static_cast<std::size_t>(WindowId::kMain)];
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    for (const PipelineStep& step : kPanels[panel]->steps) {
      const BoxModel& box = main.boxes.at(BoxName(step.box));
      std::string read = EngineReading(box.behaviour, box.text);
      if (!read.empty()) texts[panel].emplace(step.key, std::move(read));
    }
  }
  return texts;
}

void Driver::SaveScheme(const Action& action) {
  const SaveChoice choice = SaveChoiceAt(action.index);
  save_answer_ = schemes_.SavePath(choice);
  ExpectSave(choice, save_answer_);
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    Choose(menu, ActionNamed(*menu, u"保存方案…"_s));
  } else {
    Activate(main_.get());
    QTest::keyClick(main_.get(), Qt::Key_S, Qt::ControlModifier);
  }
  if (save_prompts_ != 1) {
    Fail("save prompt", QStringLiteral("the save prompt was asked %1 times").arg(save_prompts_));
  }
}

void Driver::ExpectSave(SaveChoice choice, const QString& path) {
  if (choice.kind == SaveKind::kCancel) return;
  const QString refused = kTitle + u"无法保存方案文件\t"_s + QFileInfo(path).fileName();
  if (choice.kind != SaveKind::kSlot) {
    due_.messages << refused;
    return;
  }
  // A one-line box that took a pasted line break cannot go into a scheme:
  // the save is refused as a whole and the file stays as it was.
  for (const auto& [name, box] : model_.Window(WindowId::kMain).boxes) {
    if (!SchemeCanHold(box.behaviour, box.text) && !IsReadOnly(box.behaviour)) {
      due_.messages << refused;
      return;
    }
  }
  SavedScheme saved;
  saved.texts = ModelTexts();
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    // The open window's tolerance, else the one kept, for the conditions filled now.
    const QWidget* statistics = Window(StatisticsWindowOf(panel));
    const ToleranceSettings tolerance =
        Fitted(*kPanels[panel], saved.texts[panel],
               statistics != nullptr ? ShownTolerance(statistics) : model_.kept_tolerance[panel]);
    if (!tolerance.ticked.empty()) saved.tolerance[panel] = tolerance;
  }
  model_.saved_schemes[static_cast<std::size_t>(choice.slot)] = saved;
  ++tally_["schemes saved"];
  model_.Remember(path);
}

void Driver::OpenScheme(const Action& action) {
  const OpenChoice choice = OpenChoiceAt(action.index);
  const QString path = schemes_.OpenPath(choice);
  if (action.route == Route::kDrop) {
    // Only what a file manager can drag: something that is there.
    if (choice.kind == OpenKind::kCancel || choice.kind == OpenKind::kMissing) return;
    QWidget* place = main_->findChild<QWidget*>(action.control);
    DropFile(qobject_cast<QGroupBox*>(place) != nullptr ? main_.get() : MouseTarget(place), path);
    ExpectOpen(choice, path);
    return;
  }
  open_answer_ = path;
  ExpectOpen(choice, path);
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    Choose(menu, ActionNamed(*menu, u"打开方案…"_s));
  } else {
    Activate(main_.get());
    QTest::keyClick(main_.get(), Qt::Key_O, Qt::ControlModifier);
  }
  if (open_prompts_ != 1) {
    Fail("open prompt", QStringLiteral("the open prompt was asked %1 times").arg(open_prompts_));
  }
}

void Driver::ExpectOpen(OpenChoice choice, const QString& path) {
  switch (choice.kind) {
    case OpenKind::kCancel:
      return;
    case OpenKind::kSlot:
      if (const auto& saved = model_.saved_schemes[static_cast<std::size_t>(choice.which)]) {
        ExpectLoad(*saved, {true, true});
        model_.Remember(path);
      } else {
        ExpectRefusal(path);
      }
      return;
    case OpenKind::kGood: {
      const GoodScheme& good = GoodSchemes()[static_cast<std::size_t>(choice.which)];
      SavedScheme scheme;
      for (const KeyText& entry : good.last_three) scheme.texts[0].emplace(entry.key, entry.text);
      for (const KeyText& entry : good.last_two) scheme.texts[1].emplace(entry.key, entry.text);
      if (!good.ticked.empty()) {
        ToleranceSettings tolerance{{}, good.min, good.max};
        for (const char* key : good.ticked) tolerance.ticked.emplace_back(key);
        scheme.tolerance[0] = tolerance;
      }
      ExpectLoad(scheme, {good.holds_last_three, good.holds_last_two});
      model_.Remember(path);
      return;
    }
    case OpenKind::kRefused:
    case OpenKind::kMissing:
    case OpenKind::kFolder:
      ExpectRefusal(path);
      return;
  }
}

void Driver::ExpectLoad(const SavedScheme& scheme, const std::array<bool, 2>& holds) {
  ++tally_["schemes loaded"];
  WindowModel& main = model_.Window(WindowId::kMain);
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    if (!holds[panel]) continue;
    for (const PipelineStep& step : kPanels[panel]->steps) {
      BoxModel& box = main.boxes.at(BoxName(step.box));
      const auto text = scheme.texts[panel].find(step.key);
      const std::string wanted = text == scheme.texts[panel].end() ? std::string() : text->second;
      // A box that reads as the scheme says is left as it is.
      if (EngineReading(box.behaviour, box.text) == wanted) continue;
      const QString before = box.text;
      box.Edited(HeldFromEngine(box.behaviour, wanted));
      box.undo_to = before;
    }
    model_.kept_tolerance[panel] = scheme.tolerance[panel].value_or(ToleranceSettings{});
    if (model_.Window(StatisticsWindowOf(panel)).open) {
      due_.tolerance[panel] =
          Fitted(*kPanels[panel], scheme.texts[panel], model_.kept_tolerance[panel]);
    }
  }
}

void Driver::ExpectRefusal(const QString& path) {
  ++tally_["schemes refused"];
  due_.messages << kTitle + u"\t"_s + QFileInfo(path).fileName();
}

void Driver::OpenRecent(const Action& action) {
  QMenu* menu = RightClick(action.control);
  QMenu* recent = nullptr;
  for (QAction* entry : menu->actions()) {
    if (entry->menu() != nullptr && entry->text() == u"最近方案"_s) recent = entry->menu();
  }
  if (recent == nullptr) Fail("recent menu", u"the right-click menu has no 最近方案"_s);
  QStringList listed;
  for (const QAction* entry : recent->actions()) listed << RecentEntryPath(*entry);
  if (listed != model_.recent || recent->isEnabled() == listed.isEmpty()) {
    menu->close();
    Fail("recent list", u"最近方案 lists\n    "_s + listed.join(u"\n    "_s) + u"\n  expected\n    "_s +
                            model_.recent.join(u"\n    "_s));
  }
  if (action.index >= listed.size()) {
    menu->close();
    return;
  }
  const QString path = listed[action.index];
  if (QFileInfo::exists(path)) {
    OpenChoice choice{OpenKind::kCancel, 0};
    for (int slot = 0; slot < kSchemeSlots; ++slot) {
      if (schemes_.SlotPath(slot) == path) choice = {OpenKind::kSlot, slot};
    }
    for (int good = 0; good < static_cast<int>(GoodSchemes().size()); ++good) {
      if (schemes_.OpenPath({OpenKind::kGood, good}) == path) choice = {OpenKind::kGood, good};
    }
    if (choice.kind == OpenKind::kCancel) Fail("recent list", u"最近方案 lists "_s + path);
    ExpectOpen(choice, path);
  } else {
    due_.messages << kRecentGone;
    model_.recent.removeAll(path);
  }
  Choose(menu, recent->actions()[action.index]);
}

QMenu* Driver::RightClick(const QString& place) {
  QWidget* target = MouseTarget(main_->findChild<QWidget*>(place));
  const QPoint pos(3, 3);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
  QApplication::sendEvent(target, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) Fail("right-click", u"a right-click on "_s + place + u" shows no menu"_s);
  return menu;
}

QWidget* Driver::Window(WindowId window) const {
  if (window == WindowId::kMain) return main_.get();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && IsWindowOf(widget, window, main_.get())) return widget;
  }
  return nullptr;
}

QWidget* Driver::Reachable(WindowId window) const {
  QWidget* widget = Window(window);
  return widget != nullptr && !widget->isMinimized() ? widget : nullptr;
}

QWidget* Driver::Control(WindowId window, const QString& name) const {
  QWidget* widget = Reachable(window);
  if (widget == nullptr) return nullptr;
  if (IsStatistics(window)) return ByAccessibleName(widget, name);
  return widget->findChild<QWidget*>(name);
}

void Driver::Activate(QWidget* window) {
  if (QApplication::activeWindow() == window) return;
  window->raise();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 5000)) {
    Fail("activate", window->windowTitle() + u" did not become the active window"_s);
  }
}

void Driver::Settle() {
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Driver::CheckDue() {
  const QStringList came = catcher_->messages.mid(messages_seen_);
  messages_seen_ = catcher_->messages.size();
  bool match = came.size() == due_.messages.size();
  for (qsizetype i = 0; match && i < came.size(); ++i) {
    // A refusal names the file somewhere in its text; other messages start as given.
    const QString& due = due_.messages[i];
    const qsizetype tab = due.indexOf(u'\t');
    match = tab < 0 ? came[i].startsWith(due)
                    : came[i].startsWith(due.left(tab)) && came[i].contains(due.mid(tab + 1));
  }
  tally_["messages checked"] += static_cast<std::size_t>(came.size());
  if (!match) {
    QString due = due_.messages.join(u"\n    "_s);
    due.replace(u'\t', u"…"_s);
    Fail("messages", u"messages came:\n    "_s + came.join(u"\n    "_s) + u"\n  due:\n    "_s + due);
  }
  if (due_.clipboard && QGuiApplication::clipboard()->text() != *due_.clipboard) {
    Fail("clipboard", u"the clipboard holds "_s + Difference(*due_.clipboard, QGuiApplication::clipboard()->text()));
  }
}

void Driver::CheckWindows() {
  std::array<int, kWindowCount> shown{};
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    bool known = false;
    for (int window = 0; window < kWindowCount; ++window) {
      if (IsWindowOf(widget, static_cast<WindowId>(window), main_.get())) {
        ++shown[static_cast<std::size_t>(window)];
        known = true;
      }
    }
    if (!known) {
      Fail("stray window", u"a window the user did not ask for is open: "_s +
                               widget->metaObject()->className() + u" \""_s + widget->windowTitle() + u'"');
    }
  }
  for (int index = 0; index < kWindowCount; ++index) {
    const auto window = static_cast<WindowId>(index);
    const WindowModel& model = model_.Window(window);
    const int expected = model.open ? 1 : 0;
    if (shown[static_cast<std::size_t>(index)] != expected) {
      Fail("window " + WindowName(window).toStdString(),
           QStringLiteral("%1 windows %2 are open, expected %3")
               .arg(shown[static_cast<std::size_t>(index)])
               .arg(WindowName(window))
               .arg(expected));
    }
    if (!model.open) continue;
    QWidget* widget = Window(window);
    if (widget->isMinimized() != model.minimised) {
      Fail("window " + WindowName(window).toStdString(),
           WindowName(window) + (model.minimised ? u" is not minimised"_s : u" is minimised"_s));
    }
    CheckBoxes(window, widget);
    if (IsStatistics(window)) CheckStatistics(window, widget);
  }
}

void Driver::CheckBoxes(WindowId window, QWidget* widget) {
  WindowModel& model = model_.Window(window);
  const auto find = [&](const QString& name) {
    return IsStatistics(window) ? ByAccessibleName(widget, name) : widget->findChild<QWidget*>(name);
  };
  for (const auto& [name, box] : model.boxes) {
    const QWidget* control = find(name);
    const QString held = HeldText(control);
    if (held != box.text) {
      Fail("box " + name.toStdString() + " of " + WindowName(window).toStdString(),
           name + u" of "_s + WindowName(window) + u": "_s + Difference(box.text, held));
    }
    if (window == WindowId::kMain && !IsReadOnly(box.behaviour) && control->toolTip() != box.tip) {
      Fail("tooltip " + name.toStdString(),
           name + u" has the tooltip "_s + Shown(control->toolTip()) + u", expected "_s + Shown(box.tip));
    }
  }
  for (const auto& [name, text] : model.labels) {
    const QString shown = widget->findChild<QLabel*>(name)->text();
    if (shown != text) {
      Fail("label " + name.toStdString() + " of " + WindowName(window).toStdString(),
           name + u" of "_s + WindowName(window) + u": "_s + Difference(text, shown));
    }
  }
  if (window != WindowId::kThreeTwoTool) return;
  // Each input's count follows its text once it has changed.
  for (const auto& [box, label] : {std::pair(u"编辑框1"_s, u"标签1"_s), std::pair(u"编辑框2"_s, u"标签2"_s)}) {
    const BoxModel& input = model.boxes.at(box);
    const QString due =
        input.signalled ? Label("计：", EngineReading(input.behaviour, input.text)) : QString();
    const QString shown = widget->findChild<QLabel*>(label)->text();
    if (shown != due) {
      Fail("label " + label.toStdString() + " of " + WindowName(window).toStdString(),
           label + u" counts "_s + box + u": "_s + Difference(due, shown));
    }
  }
}

void Driver::CheckStatistics(WindowId window, QWidget* widget) {
  const std::size_t panel_index = PanelOfStatistics(window);
  const Panel& panel = *kPanels[panel_index];
  const ToleranceSettings shown = ShownTolerance(widget);
  if (const auto& due = due_.tolerance[panel_index]; due && shown != *due) {
    QStringList filled;
    const std::array<ConditionTexts, 2> texts = ModelTexts();
    for (const auto& [key, text] : texts[panel_index]) {
      filled << QString::fromStdString(key) + u'=' + Shown(QString::fromStdString(text));
    }
    Fail("tolerance of " + WindowName(window).toStdString(),
         WindowName(window) + u" shows the tolerance "_s + Spelled(shown) + u", expected "_s +
             Spelled(*due) + u"\n  with the conditions "_s + filled.join(u' '));
  }
  // A tick never outlives its condition: emptying a box takes its tick at
  // once, before the window follows the other changes.
  const ConditionTexts texts = ModelTexts()[panel_index];
  for (const std::string& key : shown.ticked) {
    if (!texts.contains(key)) {
      Fail("tick of an empty box in " + WindowName(window).toStdString(),
           WindowName(window) + u" has "_s + QString::fromStdString(key) + u" ticked, whose box is empty"_s);
    }
  }
  // The window follows the boxes after a pause in typing; until then it
  // shows what they held before.
  if (!Followed(widget)) return;
  const QString check = qobject_cast<QLineEdit*>(ByAccessibleName(widget, u"查号"_s))->text();
  std::size_t state = qHash(check) ^ (qHash(Spelled(shown)) << 1);
  for (const auto& [key, text] : texts) state = state * 31 + std::hash<std::string>{}(key + '\0' + text);
  if (state == statistics_checked_[panel_index]) return;

  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  const std::string name = WindowName(window).toStdString();
  if (const std::string problem = ToleranceError(filled, shown); !problem.empty()) {
    Fail("tolerance of " + name, WindowName(window) + u" shows a tolerance that does not apply: "_s +
                                     Spelled(shown) + u": "_s + QString::fromStdString(problem));
  }
  const int ticked = static_cast<int>(shown.ticked.size());
  if (BoundBox(widget, false)->maximum() != ticked || BoundBox(widget, true)->maximum() != ticked) {
    Fail("bounds of " + name, QStringLiteral("min and max go up to %1 and %2 with %3 ticked")
                                  .arg(BoundBox(widget, false)->maximum())
                                  .arg(BoundBox(widget, true)->maximum())
                                  .arg(ticked));
  }
  const FailMasks masks = BuildFailMasks(panel.width, filled);
  const std::string result = TolerantRun(masks, filled, shown);
  const QString result_shown = QString::fromStdString(
      EngineReading(BoxBehaviour::kReadOnlyLines, HeldText(ByAccessibleName(widget, u"容错结果"_s))));
  if (result_shown != QString::fromStdString(result)) {
    Fail("tolerant result of " + name, u"the tolerant run of "_s + Spelled(shown) + u": "_s +
                                           Difference(QString::fromStdString(result), result_shown));
  }
  const QString count = qobject_cast<QLabel*>(ByAccessibleName(widget, u"容错结果的注数"_s))->text();
  if (count != Label("计", result)) {
    Fail("tolerant count of " + name, u"the count of the tolerant run: "_s + Difference(Label("计", result), count));
  }
  const Statistics statistics = ComputeStatistics(masks, filled);
  const QAbstractItemModel* table = widget->findChild<QTableView*>()->model();
  QStringList rows;
  QStringList due_rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (const int column : {gui::ConditionTableModel::kKey, gui::ConditionTableModel::kAlone,
                             gui::ConditionTableModel::kInOrder, gui::ConditionTableModel::kOnly}) {
      cells << table->data(table->index(row, column)).toString();
    }
    rows << cells.join(u' ');
  }
  for (const ConditionCounts& counts : statistics.conditions) {
    due_rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(QString::fromUtf8(counts.key.data(), static_cast<qsizetype>(counts.key.size())))
                    .arg(counts.alone)
                    .arg(counts.in_order)
                    .arg(counts.only);
  }
  if (rows != due_rows) {
    Fail("statistics of " + name, u"the table shows\n    "_s + rows.join(u"\n    "_s) +
                                      u"\n  expected\n    "_s + due_rows.join(u"\n    "_s));
  }
  // The bars of the histogram, those within min and max marked when any
  // condition is ticked.
  const auto* histogram = widget->findChild<gui::FailureHistogram*>();
  bool marks = true;
  for (int f = 0; f < static_cast<int>(statistics.histogram.size()); ++f) {
    marks = marks && histogram->IsMarked(f) == (ticked > 0 && shown.min <= f && f <= shown.max);
  }
  if (histogram->Counts() != statistics.histogram || !marks) {
    QStringList bars;
    for (const std::size_t count : histogram->Counts()) bars << QString::number(count);
    QStringList due_bars;
    for (const std::size_t count : statistics.histogram) due_bars << QString::number(count);
    Fail("histogram of " + name, u"the histogram shows "_s + bars.join(u' ') + u", expected "_s +
                                     due_bars.join(u' ') + (marks ? u""_s : u" (bars marked wrongly)"_s));
  }
  // 查号 of a member typed as its digits.
  const QString member = check.trimmed();
  bool digits = member.size() == panel.width;
  for (const QChar c : member) digits = digits && c >= u'0' && c <= u'9';
  if (digits) {
    const std::vector<std::string_view> keys = FailedKeys(masks, filled, member.toInt());
    QStringList failed;
    for (const std::string_view key : keys) {
      failed << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    }
    const QString due = keys.empty() ? member + u"：全部通过"_s
                                     : member + QStringLiteral("：错%1个 — ").arg(keys.size()) +
                                           failed.join(u'、');
    const QString answer = qobject_cast<QLabel*>(ByAccessibleName(widget, u"查号结果"_s))->text();
    if (answer != due) Fail("查号 of " + name, u"查号 answers "_s + Difference(due, answer));
  }
  statistics_checked_[panel_index] = state;
  ++tally_["statistics windows checked against the engine"];
}

}  // namespace shrink::monkey
