/*
 * Plays each monkey Action against the real main window and its tool windows with QTest keys,
 * mouse clicks, the clipboard and right-click menus. At the same time it updates model_, the
 * expected state of every box, window, value set, saved scheme and recent list, and due_, the
 * messages, clipboard text and tolerance this one action should leave behind. Expected texts come
 * from the box_edits rules and the engine functions run on readings taken just before a click, not
 * from the results the widgets show. Perform clears due_ and the prompt counters, dispatches by
 * kind, then Settle drains events so checks see the finished state. The scheme prompts are lambdas
 * that return save_answer_ or open_answer_, so those answers must be set before the menu entry or
 * shortcut fires.
 */
#include "tests/app/monkey/driver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "analysis/tolerance_fit.h"
#include "app/toolkit/top_level_window.h"
#include "app/windows/condition_table_model.h"
#include "app/windows/main_window.h"
#include "app/windows/value_set_store.h"
#include "filters/step_families.h"
#include "filters/value_sets/value_set_family.h"
#include "filters/value_sets/value_set_steps.h"
#include "numbers/number_list.h"
#include "tests/app/monkey/failure.h"
#include "tests/app/monkey/paste_texts.h"
#include "tests/app/monkey/report_texts.h"
#include "tests/app/monkey/window_reading.h"
#include "tests/app/monkey/window_texts.h"
#include "tests/support/map_boxes.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/mouse_actions.h"
#include "tools/extract_last_two.h"
#include "tools/intersections.h"

namespace shrink::monkey {
namespace {

using namespace Qt::StringLiterals;
using test_support::DropFile;
using test_support::HeldText;
using test_support::MouseTarget;

// The messages the program shows, by the start of their text.
const QString kTitle = u"信息：|"_s;
// Each message is kTitle plus fixed wording. Refusals that name a file (ExpectSave, ExpectRefusal)
// instead pair the bare kTitle with the file name as the DueMessage's second part.
const QString kPasteRefused = kTitle + u"粘贴的内容过长，没有粘贴。"_s;
const QString kBoldGroupFull = kTitle + u"内容过长，超出的部分没有放入。"_s;
const QString kNoBase = kTitle + u"请输入后三大底"_s;
const QString kRecentGone = kTitle + u"方案文件已不存在，已从最近方案中移除："_s;

// The boxes each clear button empties: the last-three 清空 leaves the
// sum-span box 编辑框41 and the count 编辑框47; 全部清空 of the last two
// leaves its count 编辑框34.
constexpr int kLastThreeCleared[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46};
// Box numbers as BoxName takes them: 19 to 33 in order, with 34 left out as the comment above
// says.
constexpr int kLastTwoCleared[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// The keys of a code point at a time: an emoji is one key.
std::vector<QStringView> Keys(const QString& keys) {
  // Each entry views into `keys`, so the string must outlive the returned vector. Type keeps
  // action.keys alive for the whole loop.
  std::vector<QStringView> split;
  for (qsizetype at = 0; at < keys.size();) {
    // A high surrogate with a unit after it makes a two-unit key. A high surrogate at the very end
    // stands alone, so the read never passes the end. Example: "1😀" splits into "1" and the
    // two-unit emoji.
    const qsizetype length = keys[at].isHighSurrogate() && at + 1 < keys.size() ? 2 : 1;
    split.push_back(QStringView(keys).mid(at, length));
    at += length;
  }
  return split;
}

// "\n", "\t" and "\b" map to Return, Tab and Backspace, matching the key strings TypeKey and Type
// give meaning to.
void SendKey(QWidget* box, QStringView key) {
  if (key == u"\n") {
    QTest::keyClick(box, Qt::Key_Return);
  } else if (key == u"\t") {
    QTest::keyClick(box, Qt::Key_Tab);
  } else if (key == u"\b") {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else if (key.size() == 1 && key.front().unicode() < 0x80) {
    // An ASCII character goes through the char overload, which also supplies the key code.
    QTest::keyClick(box, static_cast<char>(key.front().unicode()));
  } else {
    // Beyond ASCII a key has no key code of its own, only its text.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key.toString(), Qt::NoModifier);
  }
}

// Clicks into the box, as a user does before typing, and puts the caret
// where the action says.
void PlaceCaretWithKeys(QWidget* box, Caret caret) {
  box->setFocus(Qt::MouseFocusReason);
  // In a QPlainTextEdit, End and Home alone move only within the current line, so Ctrl is added to
  // reach the document's end or start. A one-line box needs no modifier.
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
      // Ctrl+A selects the whole text in both kinds of box, matching Caret::kWhole in PlaceCaret.
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      break;
  }
}

// A menu entry's action as a click on it runs it: the menu closes first.
void Choose(QMenu* menu, QAction* action) {
  // Closing first means the action's handler runs with no popup open, as after a real click.
  // Dialogs or windows it opens are then not stacked under the menu.
  menu->close();
  action->trigger();
}

void ChooseNamed(QMenu* menu, const QString& text) {
  // Matches the exact text, mnemonics included. The first matching entry wins.
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return Choose(menu, action);
  }
  // The menu is closed before failing, so a popup is not left open.
  menu->close();
  Fail("menu", u"the right-click menu has no "_s + text);
}

// The path a 最近方案 entry ("&2 /tmp/…/方案1.numshrink.json") opens.
QString RecentEntryPath(const QAction& entry) {
  QString text = entry.text();
  // Drops the entry number up to the first space. If there is no space, indexOf gives -1 and
  // nothing is removed. Example: "&2 /tmp/a&&b.json" becomes "/tmp/a&&b.json".
  text.remove(0, text.indexOf(u' ') + 1);
  // Menu texts double a literal ampersand, so "/tmp/a&&b.json" reads back as "/tmp/a&b.json".
  text.replace(u"&&"_s, u"&"_s);
  // Gives the path in '/' form for comparison with model_.recent and with SlotPath and OpenPath.
  return QDir::fromNativeSeparators(text);
}

}  // namespace

Driver::Driver(const SchemeFolder& schemes)
    : schemes_(schemes), catcher_(std::make_unique<test_support::MessageCatcher>()) {
  // The main window never shows a real file dialog. Each prompt counts its call and returns the
  // answer set beforehand, which SaveScheme and OpenScheme then check.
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
  // The model starts with only the main window open, as the program does.
  model_.Open(WindowId::kMain);
  // Nothing may be driven until the window is exposed, otherwise clicks and keys would reach no
  // surface.
  if (!QTest::qWaitForWindowExposed(main_.get())) Fail("start", u"the main window never showed"_s);
}

Driver::~Driver() {
  // Closing the main window closes the windows it opened.
  main_->close();
  // Lets the close and the deferred deletions of the child windows run while the driver's members
  // still exist.
  Settle();
}

void Driver::Perform(const Action& action) {
  // Expectations belong to this one action only. Prompt counts are zeroed so the
  // exactly-one-prompt checks count only this action.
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
    case ActionKind::kOpenMore:
      OpenMoreConditions(action);
      break;
    case ActionKind::kChip:
      ClickChip(action);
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
      // Removes the file and forgets the scheme, so a later open of this slot goes to
      // ExpectRefusal in ExpectOpen.
      QFile::remove(schemes_.SlotPath(action.index));
      model_.saved_schemes[static_cast<std::size_t>(action.index)].reset();
      break;
    case ActionKind::kPause:
      // Gives timers and delayed reactions a quarter second to run without input.
      QTest::qWait(250);
      break;
  }
  // Drains events after every action, so the following checks see what the action led to.
  Settle();
}

void Driver::Type(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  // Control gives null for a closed or minimised window. The action then does nothing, and nothing
  // is tallied or expected.
  if (box == nullptr) return;
  ++tally_["typed into a box"];
  BoxModel& model = ModelOf(action.window, action.control);
  // The expected edit starts from the modelled text, with the caret where the keys sent next will
  // put it.
  Edit edit = PlaceCaret(model.text, action.caret);
  PlaceCaretWithKeys(box, action.caret);
  for (const QStringView key : Keys(action.keys)) {
    SendKey(box, key);
    // Tab takes the focus to the next control: the keys after it are not
    // this box's.
    if (key == u"\t") break;
    // The model takes each key only after it was really sent, and takes no key after a Tab.
    TypeKey(model.behaviour, edit, key);
    // Undo may stop at any text the keys passed through, and a box emptied
    // on the way has lost its counts.
    if (edit.changed) model.history.insert(qHash(edit.text));
    if (edit.text.isEmpty()) model.tip.clear();
  }
  // Edited runs once with the final text, and only when some key changed it.
  if (edit.changed) model.Edited(edit.text);
  // One full-box message is expected for each time the model said a bold-group box turned text
  // away.
  for (int told = 0; told < edit.told_full; ++told) due_.messages.push_back({kBoldGroupFull, {}});
}

void Driver::PasteInto(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["pasted into a box"];
  const PasteText& entry = PasteTextAt(action.index);
  // The large texts are rare; the summary tells whether a run had them.
  if (entry.weight <= kRarePaste) ++tally_["pasted " + std::string(entry.name)];
  const QString& text = PasteTextOf(action.index);
  // A clipboard with only an image carries no text. The 4×4 image is uninitialised, since only its
  // presence matters. The clipboard takes ownership of the QMimeData.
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
  // The model is computed from the text as modelled before Ctrl+V is sent, using the same caret
  // placement.
  Paste(model.behaviour, edit, text, entry.image_only);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  if (edit.changed) model.Edited(edit.text);
  // A refused paste leaves the text unchanged and adds exactly one refusal message.
  if (edit.refused) due_.messages.push_back({kPasteRefused, {}});
  for (int told = 0; told < edit.told_full; ++told) due_.messages.push_back({kBoldGroupFull, {}});
}

void Driver::DoubleClick(const Action& action) {
  QWidget* box = Control(action.window, action.control);
  if (box == nullptr) return;
  ++tally_["double-clicked a box"];
  // A box the model does not list copies on double-click only when it is 容错结果.
  const auto modelled = model_.Window(action.window).boxes.find(action.control);
  const bool copies = modelled == model_.Window(action.window).boxes.end()
                          ? action.control == u"容错结果"_s
                          : modelled->second.copies_on_double_click;
  if (copies) {
    // The expected clipboard text is read from the widget before the click, in engine form ("\r\n"
    // breaks). It is read as multi-line when the widget is a QPlainTextEdit.
    due_.clipboard = QString::fromStdString(EngineReading(qobject_cast<QPlainTextEdit*>(box)
                                                              ? BoxBehaviour::kReadOnlyLines
                                                              : BoxBehaviour::kReadOnlyLine,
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
  // undo_to makes UndoOrRedo require that the next Ctrl+Z brings back `before` exactly.
  model.Edited(QString());
  model.undo_to = before;
}

void Driver::Click(const Action& action) {
  QWidget* button = Control(action.window, action.control);
  if (button == nullptr) return;
  ++tally_["clicked a button"];
  // Dispatches by window. The main window's buttons run, clear or open tools. More-conditions and
  // statistics windows have one button each. Any other window is a tool window.
  if (action.window == WindowId::kMain) {
    ClickMainButton(action.control, button);
  } else if (IsMoreConditions(action.window)) {
    // 全部清空 empties the panel's value sets and no others.
    QTest::mouseClick(button, Qt::LeftButton);
    // Only this panel's value sets are erased. The boxes of the main window are untouched.
    for (const ValueSetFamily& family : kPanels[PanelOfMoreConditions(action.window)]->value_sets) {
      model_.value_sets.erase(family.box);
    }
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
  // 按钮3 runs the last-three panel and 按钮1 the last-two panel. Both go through the engine on the
  // same texts the window reads.
  if (name == u"按钮3"_s || name == u"按钮1"_s) {
    const Panel& panel = name == u"按钮3"_s ? kLastThreePanel : kLastTwoPanel;
    // The engine's run over the texts the boxes hold just before the click.
    test_support::MapBoxes boxes;
    ConditionTexts texts;
    for (const PipelineStep& step : panel.steps) {
      // The value sets (更多条件) are read where the main window keeps them.
      if (step.kind == BoxKind::kValueSet) {
        // Each box's reading goes into `boxes` for the run, empty or not. Only non-empty readings
        // go into `texts`, so an empty condition gets no counts.
        const std::string read = main_->ValueSets()->Text(step.box);
        boxes.texts[step.box] = read;
        if (!read.empty()) texts.emplace(step.key, read);
        continue;
      }
      const BoxModel& box = main.boxes.at(BoxName(step.box));
      // Readings come from the widgets, not the model, so the run checks the engine on exactly
      // what the program will read.
      const std::string read =
          EngineReading(box.behaviour, HeldText(Control(WindowId::kMain, BoxName(step.box))));
      boxes.texts[step.box] = read;
      if (!read.empty()) texts.emplace(step.key, read);
    }
    // Starts from the full set of panel.width, and writes the result and count texts back into
    // boxes.texts under the output boxes.
    RunPipeline(boxes, MakeFullSet(panel.width), panel.steps, panel.output);
    ++tally_["runs checked against the engine"];
    QTest::mouseClick(button, Qt::LeftButton);
    // The result is held as a read-only multi-line box holds it, with "\r\n" becoming U+2029. The
    // count is held as it is.
    main.boxes.at(BoxName(panel.output.result_box))
        .Written(
            HeldFromEngine(BoxBehaviour::kReadOnlyLines, boxes.texts[panel.output.result_box]));
    main.boxes.at(BoxName(panel.output.count_box))
        .Written(QString::fromStdString(boxes.texts[panel.output.count_box]));
    // After the run each filled box tells what the run did with it.
    const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
    // Statistics come only from the filled conditions, with fail masks built over the same width.
    const Statistics statistics = ComputeStatistics(BuildFailMasks(panel.width, filled), filled);
    for (const PipelineStep& step : panel.steps) {
      // Every box of the panel first loses its tip, so a box emptied before the run shows no stale
      // counts.
      if (step.kind != BoxKind::kValueSet) main.boxes.at(BoxName(step.box)).tip.clear();
    }
    for (const ConditionCounts& counts : statistics.conditions) {
      // A value set has no box to show its counts in.
      const PipelineStep& step = *FindStep(panel, counts.key);
      if (step.kind != BoxKind::kValueSet) {
        main.boxes.at(BoxName(step.box)).tip = ExpectedCountsTip(counts);
      }
    }
    return;
  }
  // The click comes first here. For these buttons the model follows the click rather than
  // predicting from readings.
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
    // A window already open is not opened again; it only stops being minimised.
    if (window.open) {
      window.minimised = false;
    } else {
      model_.Open(tool);
    }
  }
}

void Driver::ClickToolButton(WindowId window, const QString& name, QWidget* button) {
  WindowModel& tool = model_.Window(window);
  // Bases are read from the widgets before the click, as multi-line boxes read by the engine.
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
    // 按钮1 intersects the two bases. Any other button extracts the last two from the first base.
    if (name == u"按钮1"_s) {
      result = IntersectThreeWithTwo(three, two);
    } else {
      const Extraction extraction = ExtractLastTwo(three);
      // The base is shown rewritten on one line, unless it is so already;
      // either way its count shows, as if it was written.
      BoxModel& base = tool.boxes.at(u"编辑框1"_s);
      // The comparison is in engine form. Example: a base already on one line with the same text
      // leaves the box untouched, though signalled is still set.
      if (extraction.rewritten_input != three) {
        base.Written(HeldFromEngine(BoxBehaviour::kLines, extraction.rewritten_input));
      }
      base.signalled = true;
      if (extraction.input_missing) due_.messages.push_back({kNoBase, {}});
      // With no base the result box empties and one kNoBase message is due.
      result = extraction.input_missing ? std::string() : extraction.result;
    }
    show_result(u"编辑框3"_s, result);
    // The three-two tool's label prefix has a colon ("计："); the intersect tools' prefix has none
    // ("计").
    tool.labels[u"标签3"_s] = ExpectedCountLabel("计：", result);
    return;
  }
  std::array<std::string, 4> texts{reading("编辑框1"), reading("编辑框2"), reading("编辑框3"),
                                   reading("编辑框4")};
  QTest::mouseClick(button, Qt::LeftButton);
  if (name == u"按钮1"_s) {
    const std::array<std::string_view, 4> bases{texts[0], texts[1], texts[2], texts[3]};
    const std::string result =
        IntersectBases(bases, window == WindowId::kLastThreeIntersect ? 3 : 2);
    show_result(u"编辑框5"_s, result);
    tool.labels[u"标签1"_s] = ExpectedCountLabel("计", result);
  } else {
    // Any button other than 按钮1 empties the four bases. The result box 编辑框5 keeps its modelled
    // text.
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
  box->setFocus(Qt::MouseFocusReason);
  if (action.kind == ActionKind::kUndo) {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  } else if (action.index == 0) {
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  } else {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // An unmodelled or read-only box is pressed but never checked, since its texts are not tracked.
  if (modelled == model_.Window(action.window).boxes.end()) return;
  BoxModel& model = modelled->second;
  if (IsReadOnly(model.behaviour)) return;
  // Which of the texts the box held comes back depends on how the box groups
  // typing into undo steps; that it is one of them, and after an emptying or
  // a scheme the very text before it, does not.
  const QString shown = HeldText(box);
  // history holds hashes of every text the model saw. A hash not in it means the widget produced a
  // text no edit led to.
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
  // The model follows the widget. The text is adopted only after the checks above.
  if (shown != model.text) {
    model.text = shown;
    model.signalled = true;
    if (shown.isEmpty()) model.tip.clear();
  }
  model.undo_to.reset();
}

std::size_t Driver::PanelOfPlace(const QString& name) const {
  // The panel is decided by where the named control sits. A control inside 分组框2, or that group box
  // itself, belongs to panel 1; anything else belongs to panel 0.
  const QWidget* place = main_->findChild<QWidget*>(name);
  const QWidget* last_two = main_->findChild<QWidget*>(u"分组框2"_s);
  return place == last_two || last_two->isAncestorOf(place) ? 1 : 0;
}

void Driver::OpenMoreConditions(const Action& action) {
  QWidget* place = Control(WindowId::kMain, action.control);
  const std::size_t panel = PanelOfPlace(action.control);
  ++tally_["opened 更多条件"];
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    QAction* entry = nullptr;
    // The loop keeps overwriting, so the last entry starting with 更多条件 is chosen.
    for (QAction* shown : menu->actions()) {
      if (shown->text().startsWith(u"更多条件"_s)) entry = shown;
    }
    if (entry == nullptr) {
      menu->close();
      Fail("menu", u"the right-click menu has no 更多条件"_s);
    }
    Choose(menu, entry);
  } else {
    // The shortcut needs the main window active and the focus in the control, as Ctrl+M is taken
    // from there.
    Activate(main_.get());
    place->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(place, Qt::Key_M, Qt::ControlModifier);
  }
  WindowModel& window = model_.Window(MoreConditionsWindowOf(panel));
  // Opening it again only brings it forward. Value sets are made canonical only on a real opening.
  if (window.open) {
    window.minimised = false;
    return;
  }
  model_.Open(MoreConditionsWindowOf(panel));
  // An opening window writes back each value set it can read in canonical form, so the model does
  // the same before any chip click.
  CanonicalRows(panel);
  // The new window takes the focus a moment later, as the user sees it do
  // before going back to the main window.
  Activate(Window(MoreConditionsWindowOf(panel)));
}

void Driver::CanonicalRows(std::size_t panel) {
  // A held text is rewritten from the values it lists. A text that lists none is erased, so a
  // missing entry and an empty set mean the same.
  for (const ValueSetFamily& family : kPanels[panel]->value_sets) {
    const auto held = model_.value_sets.find(family.box);
    // A text the family refuses stays as it is, with the reason.
    if (held == model_.value_sets.end() || !ValueSetRefusal(family, held->second).empty()) continue;
    held->second = ValueSetText(family, ListedValues(family, held->second));
    if (held->second.empty()) model_.value_sets.erase(held);
  }
}

void Driver::ClickChip(const Action& action) {
  QWidget* window = Reachable(action.window);
  if (window == nullptr) return;
  const Panel& panel = *kPanels[PanelOfMoreConditions(action.window)];
  const ValueSetFamily& family =
      *FindValueSetFamily(FindStep(panel, action.control.toStdString())->box);
  // operator[] may insert an empty entry. The entry is erased again below if the text ends empty.
  std::string& text = model_.value_sets[family.box];
  QWidget* button = nullptr;
  if (action.index < 0) {
    // A negative index means the row's 清空 button, which empties the whole row.
    button = ByAccessibleName(window, u"清空"_s + action.control);
    text.clear();
  } else {
    const auto value = static_cast<std::size_t>(action.index);
    // Chips are found by accessible name, starting with row, space, value and "：". The last
    // checkable match wins.
    const QString prefix = action.control + u' ' +
                           QString::fromUtf8(family.values[value].data(),
                                             static_cast<qsizetype>(family.values[value].size())) +
                           u"："_s;
    for (QPushButton* chip : window->findChildren<QPushButton*>()) {
      if (chip->isCheckable() && chip->accessibleName().startsWith(prefix)) button = chip;
    }
    std::vector<bool> listed = ListedValues(family, text);
    // A click toggles one value. Example: a row listing the first value only, clicked at index 0,
    // lists none and is erased.
    listed[value] = !listed[value];
    text = ValueSetText(family, listed);
  }
  if (button == nullptr) {
    Fail("chip", u"the row "_s + action.control + u" of "_s + WindowName(action.window) +
                     u" has no such button"_s);
  }
  if (text.empty()) model_.value_sets.erase(family.box);
  ++tally_["clicked a chip or 清 of 更多条件"];
  QTest::mouseClick(button, Qt::LeftButton);
}

void Driver::OpenStatistics(const Action& action) {
  QWidget* place = Control(WindowId::kMain, action.control);
  const std::size_t panel = PanelOfPlace(action.control);
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    ChooseNamed(menu, u"条件统计与容错…"_s);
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
  // Tolerance expected on opening is fitted to the conditions the model holds now and to the
  // tolerance the main window kept.
  due_.tolerance[panel] =
      FitTolerance(*kPanels[panel], ModelTexts()[panel], model_.kept_tolerance[panel]);
}

void Driver::MinimiseRestoreOrClose(const Action& action) {
  QWidget* window = Window(action.window);
  if (window == nullptr) return;
  ++tally_["minimised, restored or closed a window"];
  WindowModel& model = model_.Window(action.window);
  switch (action.kind) {
    case ActionKind::kMinimise:
      // Minimising an already minimised window, or restoring one that is not, is skipped, so the
      // window and the model cannot drift apart.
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
        // Read before close, while the window still shows its ticks and bounds.
        model_.kept_tolerance[PanelOfStatistics(action.window)] = ShownTolerance(window);
      }
      window->close();
      // A closed window's model returns to the default, which includes not open.
      model = WindowModel{};
      break;
  }
}

void Driver::Tick(const Action& action) {
  QWidget* window = Reachable(action.window);
  if (window == nullptr) return;
  auto* table = window->findChild<QTableView*>();
  QAbstractItemModel* rows = table->model();
  // An empty table takes no tick, and nothing is tallied.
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
  // An odd index chooses the second bound box (BoundBox is called with true) and an even index the
  // first. index/2 picks the key.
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
      // From index/2 = 2 up, the value index/2 - 2 is typed over a select-all. Example: index 9
      // gives the second box, and "2" then Return.
      QTest::keyClicks(bound, QString::number(action.index / 2 - 2));
      QTest::keyClick(bound, Qt::Key_Return);
      break;
  }
}

BoxModel& Driver::ModelOf(WindowId window, const QString& name) {
  auto& boxes = model_.Window(window).boxes;
  if (const auto found = boxes.find(name); found != boxes.end()) return found->second;
  // A box the model does not list gets a fresh read-only record on every call, so nothing carries
  // over between actions.
  unmodelled_ = BoxModel{};
  unmodelled_.behaviour = BoxBehaviour::kReadOnlyLines;
  return unmodelled_;
}

std::array<ConditionTexts, 2> Driver::ModelTexts() const {
  std::array<ConditionTexts, 2> texts;
  // Read from the model, not the widgets, so saving and tolerance fitting use the expected texts.
  const WindowModel& main = model_.windows[static_cast<std::size_t>(WindowId::kMain)];
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    for (const PipelineStep& step : kPanels[panel]->steps) {
      if (step.kind == BoxKind::kValueSet) {
        const auto held = model_.value_sets.find(step.box);
        if (held != model_.value_sets.end()) texts[panel].emplace(step.key, held->second);
        continue;
      }
      const BoxModel& box = main.boxes.at(BoxName(step.box));
      std::string read = EngineReading(box.behaviour, box.text);
      // Empty readings are left out, as the run leaves out unfilled conditions.
      if (!read.empty()) texts[panel].emplace(step.key, std::move(read));
    }
  }
  return texts;
}

void Driver::SaveScheme(const Action& action) {
  const SaveChoice choice = SaveChoiceAt(action.index);
  // The answer and its expectations must be set before the trigger, because the prompt lambda
  // returns save_answer_ synchronously when it is asked.
  save_answer_ = schemes_.SavePath(choice);
  ExpectSave(choice, save_answer_);
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    ChooseNamed(menu, u"保存方案…"_s);
  } else {
    Activate(main_.get());
    QTest::keyClick(main_.get(), Qt::Key_S, Qt::ControlModifier);
  }
  // Both the menu and the shortcut must ask exactly once. A prompt asked twice or not at all
  // fails.
  if (save_prompts_ != 1) {
    Fail("save prompt", QStringLiteral("the save prompt was asked %1 times").arg(save_prompts_));
  }
}

void Driver::ExpectSave(SaveChoice choice, const QString& path) {
  if (choice.kind == SaveKind::kCancel) return;
  const DueMessage refused{kTitle + u"无法保存方案文件"_s, QFileInfo(path).fileName()};
  // Only a slot path is saved. Every other non-cancel choice expects a refusal naming the file.
  if (choice.kind != SaveKind::kSlot) {
    due_.messages.push_back(refused);
    return;
  }
  // A one-line box that took a pasted line break cannot go into a scheme:
  // the save is refused as a whole and the file stays as it was.
  for (const auto& [name, box] : model_.Window(WindowId::kMain).boxes) {
    // Read-only boxes are skipped, since they are not part of what a save is refused over.
    if (!SchemeCanHold(box.behaviour, box.text) && !IsReadOnly(box.behaviour)) {
      due_.messages.push_back(refused);
      return;
    }
  }
  SavedScheme saved;
  saved.texts = ModelTexts();
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    // The open window's tolerance, else the one kept, for the conditions filled now.
    const QWidget* statistics = Window(StatisticsWindowOf(panel));
    // Each panel saves the tolerance from its open statistics window, or the kept one if that
    // window is closed. SavedTolerance limits it to the conditions filled now.
    saved.tolerance[panel] = SavedTolerance(
        *kPanels[panel], saved.texts[panel],
        statistics != nullptr ? ShownTolerance(statistics) : model_.kept_tolerance[panel]);
  }
  model_.saved_schemes[static_cast<std::size_t>(choice.slot)] = saved;
  ++tally_["schemes saved"];
  // Only a save that succeeds goes into the recent list.
  model_.Remember(path);
}

void Driver::OpenScheme(const Action& action) {
  const OpenChoice choice = OpenChoiceAt(action.index);
  const QString path = schemes_.OpenPath(choice);
  if (action.route == Route::kDrop) {
    // Only what a file manager can drag: something that is there.
    if (choice.kind == OpenKind::kCancel || choice.kind == OpenKind::kMissing) return;
    QWidget* place = main_->findChild<QWidget*>(action.control);
    // A drop on a group box is delivered to the main window itself. Any other control gets it at
    // its own mouse target.
    DropFile(qobject_cast<QGroupBox*>(place) != nullptr ? main_.get() : MouseTarget(place), path);
    ExpectOpen(choice, path);
    return;
  }
  open_answer_ = path;
  ExpectOpen(choice, path);
  if (action.route == Route::kMenu) {
    QMenu* menu = RightClick(action.control);
    ChooseNamed(menu, u"打开方案…"_s);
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
      // An empty slot has no file behind it in the model, so opening it is refused like a bad
      // file.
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
      // Only the last-three panel takes tolerance from a good scheme, and only when the scheme
      // ticks something.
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
    // A panel the scheme does not hold keeps its boxes, value sets and tolerance as they are.
    if (!holds[panel]) continue;
    for (const PipelineStep& step : kPanels[panel]->steps) {
      const auto text = scheme.texts[panel].find(step.key);
      if (step.kind == BoxKind::kValueSet) {
        // Kept as the file has it; an open 更多条件 window writes it back canonical.
        if (text == scheme.texts[panel].end()) {
          model_.value_sets.erase(step.box);
        } else {
          model_.value_sets[step.box] = text->second;
        }
        continue;
      }
      BoxModel& box = main.boxes.at(BoxName(step.box));
      const std::string wanted = text == scheme.texts[panel].end() ? std::string() : text->second;
      // A box that reads as the scheme says is left as it is.
      if (EngineReading(box.behaviour, box.text) == wanted) continue;
      const QString before = box.text;
      box.Edited(HeldFromEngine(box.behaviour, wanted));
      // Lets UndoOrRedo require that one Ctrl+Z restores the text before the load.
      box.undo_to = before;
    }
    // A panel held without tolerance falls back to default settings rather than keeping the old
    // ones.
    model_.kept_tolerance[panel] = scheme.tolerance[panel].value_or(ToleranceSettings{});
    if (model_.Window(StatisticsWindowOf(panel)).open) {
      due_.tolerance[panel] =
          FitTolerance(*kPanels[panel], scheme.texts[panel], model_.kept_tolerance[panel]);
    }
  }
  // Runs after every panel has loaded, rewriting value sets canonical only for panels loaded with
  // their more-conditions window open.
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    if (holds[panel] && model_.Window(MoreConditionsWindowOf(panel)).open) CanonicalRows(panel);
  }
}

void Driver::ExpectRefusal(const QString& path) {
  ++tally_["schemes refused"];
  // The expected refusal is the bare title, with the file name as the message's second part.
  due_.messages.push_back({kTitle, QFileInfo(path).fileName()});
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
  // The menu must list exactly the modelled paths in order, and must be enabled exactly when the
  // list is not empty.
  if (listed != model_.recent || recent->isEnabled() == listed.isEmpty()) {
    menu->close();
    Fail("recent list", u"最近方案 lists\n    "_s + listed.join(u"\n    "_s) +
                            u"\n  expected\n    "_s + model_.recent.join(u"\n    "_s));
  }
  // An index past the list only closes the menu; nothing is opened.
  if (action.index >= listed.size()) {
    menu->close();
    return;
  }
  const QString path = listed[action.index];
  if (QFileInfo::exists(path)) {
    OpenChoice choice{OpenKind::kCancel, 0};
    // The path is matched against every slot and good scheme, and a later match wins. A path that
    // matches neither fails, since only those can have been remembered.
    for (int slot = 0; slot < kSchemeSlots; ++slot) {
      if (schemes_.SlotPath(slot) == path) choice = {OpenKind::kSlot, slot};
    }
    for (int good = 0; good < static_cast<int>(GoodSchemes().size()); ++good) {
      if (schemes_.OpenPath({OpenKind::kGood, good}) == path) choice = {OpenKind::kGood, good};
    }
    if (choice.kind == OpenKind::kCancel) Fail("recent list", u"最近方案 lists "_s + path);
    ExpectOpen(choice, path);
  } else {
    // A vanished file expects one kRecentGone message and drops the path from the model's list.
    due_.messages.push_back({kRecentGone, {}});
    model_.recent.removeAll(path);
  }
  // The entry is chosen last, after every expectation is set, as ExpectOpen needs.
  Choose(menu, recent->actions()[action.index]);
}

QMenu* Driver::RightClick(const QString& place) {
  QMenu* menu = test_support::RightClick(main_->findChild<QWidget*>(place));
  if (menu == nullptr) Fail("right-click", u"a right-click on "_s + place + u" shows no menu"_s);
  return menu;
}

QWidget* Driver::Window(WindowId window) const {
  if (window == WindowId::kMain) return main_.get();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The first visible top-level window IsWindowOf accepts is returned. Reachable adds the
    // minimised check.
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
  // Statistics and more-conditions windows name their controls by accessible name. Other windows
  // are searched by object name.
  if (IsStatistics(window) || IsMoreConditions(window)) return ByAccessibleName(widget, name);
  return widget->findChild<QWidget*>(name);
}

void Driver::Activate(QWidget* window) {
  // An already active window is left alone. Otherwise the window gets up to 5000 ms to become
  // active, or the run fails.
  if (QApplication::activeWindow() == window) return;
  window->raise();
  window->activateWindow();
  // Not qWaitForWindowActive: a window counts as active there while a child
  // window of its own (更多条件) is, and its shortcuts would not fire.
  if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000)) {
    Fail("activate", window->windowTitle() + u" did not become the active window"_s);
  }
}

void Driver::Settle() {
  // Three rounds, because handling one event or deletion can post further events and deferred
  // deletions.
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace shrink::monkey
