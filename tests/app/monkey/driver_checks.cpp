// The driver's checks after each action: the messages and the clipboard the
// action was due to give, and every open window against the model and the
// engine.
#include "tests/app/monkey/driver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <string_view>
#include <vector>

#include "analysis/tolerance_histogram.h"
#include "analysis/what_if_counts.h"
#include "app/windows/condition_table_model.h"
#include "app/windows/failure_histogram.h"
#include "app/windows/main_window.h"
#include "app/windows/value_set_store.h"
#include "filters/value_sets/value_set_family.h"
#include "filters/value_sets/value_set_summary.h"
#include "tests/app/monkey/failure.h"
#include "tests/app/monkey/report_texts.h"
#include "tests/app/monkey/window_reading.h"
#include "tests/app/monkey/window_texts.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"

namespace shrink::monkey {

using namespace Qt::StringLiterals;
using test_support::HeldText;

// Messages and the clipboard are judged before any window, and the first mismatch throws Failure,
// so the later checks of that round never run.
void Driver::Check() {
  CheckDue();
  CheckWindows();
}

// Compares only the messages that arrived since the last check with due_.messages, position by
// position. A message matches when it starts with its start and contains its naming. The count
// must be exact: with two due and one come, the check fails even if that one matches.
void Driver::CheckDue() {
  const QStringList came = catcher_->messages.mid(messages_seen_);
  // The mark moves on before any verdict, so a message that came is judged by one check only, even
  // when that check throws.
  messages_seen_ = catcher_->messages.size();
  bool match = came.size() == static_cast<qsizetype>(due_.messages.size());
  QStringList due;
  // came.value gives an empty string past the end of the list instead of reading out of range;
  // when fewer messages came, match is already false from the count.
  for (std::size_t i = 0; i < due_.messages.size(); ++i) {
    const DueMessage& message = due_.messages[i];
    // The "… name …" form only shows the due naming in the report; the match itself uses start and
    // naming as they are.
    due << message.start +
               (message.naming.isEmpty() ? QString() : u"… "_s + message.naming + u" …"_s);
    const QString& seen = came.value(static_cast<qsizetype>(i));
    match = match && seen.startsWith(message.start) && seen.contains(message.naming);
  }
  // Counts the messages that actually came, not the ones that were due.
  tally_["messages checked"] += static_cast<std::size_t>(came.size());
  if (!match) {
    Fail("messages", u"messages came:\n    "_s + came.join(u"\n    "_s) + u"\n  due:\n    "_s +
                         due.join(u"\n    "_s));
  }
  // The clipboard is judged only when the action set a due text, and then the whole text must be
  // equal.
  if (due_.clipboard && QGuiApplication::clipboard()->text() != *due_.clipboard) {
    Fail("clipboard", u"the clipboard holds "_s +
                          Difference(*due_.clipboard, QGuiApplication::clipboard()->text()));
  }
}

// Counts the visible top-level widgets per WindowId, using IsWindowOf. A widget that matches
// several ids counts once for each of them, and one that matches none fails as a stray window.
void Driver::CheckWindows() {
  std::array<int, kWindowCount> shown{};
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden top-level widgets are skipped, so only what the user can see counts as open.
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
                               widget->metaObject()->className() + u" \""_s +
                               widget->windowTitle() + u'"');
    }
  }
  // A window the model holds open must be shown exactly once, and a closed one not at all. For
  // example, two visible widgets for one id give 2 against an expected 1.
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
    // This line is reached only after the count matched 1 for an open window, so Window finds it.
    QWidget* widget = Window(window);
    if (widget->isMinimized() != model.minimised) {
      Fail("window " + WindowName(window).toStdString(),
           WindowName(window) + (model.minimised ? u" is not minimised"_s : u" is minimised"_s));
    }
    // Every open window gets the box check. Only the main window also gets the value-set check,
    // and only statistics and 更多条件 windows get their own checks.
    CheckBoxes(window, widget);
    if (window == WindowId::kMain) CheckValueSets();
    if (IsStatistics(window)) CheckStatistics(window, widget);
    if (IsMoreConditions(window)) CheckMoreConditions(window, widget);
  }
}

// For each family of each panel, the store's text must equal the model's text for that box. A box
// the model has no entry for is due as the empty text.
void Driver::CheckValueSets() {
  for (const Panel* panel : kPanels) {
    for (const ValueSetFamily& family : panel->value_sets) {
      const auto modelled = model_.value_sets.find(family.box);
      const std::string due =
          modelled == model_.value_sets.end() ? std::string() : modelled->second;
      const std::string held = main_->ValueSets()->Text(family.box);
      if (held != due) {
        const QString key =
            QString::fromUtf8(family.key.data(), static_cast<qsizetype>(family.key.size()));
        Fail("value set " + std::string(family.key),
             key + u" of "_s +
                 QString::fromUtf8(panel->name.data(), static_cast<qsizetype>(panel->name.size())) +
                 u": "_s + Difference(QString::fromStdString(due), QString::fromStdString(held)));
      }
    }
  }
  // The main window tells what is filled beyond its form.
  std::array<ConditionTexts, 2> filled;
  // Rebuilds the per-panel texts of the filled value sets, keyed by family key. A box that belongs
  // to families of both panels is filed under each of them.
  for (const auto& [box, text] : model_.value_sets) {
    for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
      for (const ValueSetFamily& family : kPanels[panel]->value_sets) {
        if (family.box == box) filled[panel].emplace(family.key, text);
      }
    }
  }
  // The 更多条件 action's text must equal what MoreConditionsEntry derives from those filled texts.
  const QString entry = main_->findChild<QAction*>(u"更多条件"_s)->text();
  const QString due = QString::fromStdString(MoreConditionsEntry(filled));
  if (entry != due) Fail("更多条件 entry", u"the entry reads "_s + Difference(due, entry));
}

// Has two stages. The chips and the canonical texts are checked on every call. The engine's
// what-if counts and the total are checked only once the window has followed the boxes, and only
// when the texts changed since the last pass.
void Driver::CheckMoreConditions(WindowId window, QWidget* widget) {
  const std::size_t panel_index = PanelOfMoreConditions(window);
  const Panel& panel = *kPanels[panel_index];
  const std::string name = WindowName(window).toStdString();
  const ConditionTexts texts = ModelTexts()[panel_index];
  // The chips and texts follow the value sets at once.
  std::map<QString, QPushButton*> chips;
  // Only checkable buttons count as chips. Each is keyed by its accessible name up to the first
  // "：", which gives the "key value" form built below.
  for (QPushButton* chip : widget->findChildren<QPushButton*>()) {
    if (chip->isCheckable()) chips.emplace(chip->accessibleName().section(u"："_s, 0, 0), chip);
  }
  for (const ValueSetFamily& family : panel.value_sets) {
    const auto text = texts.find(family.key);
    const std::string_view held = text == texts.end() ? std::string_view() : text->second;
    // ListedValues gives one flag per value of the family. Each chip must exist and be checked
    // exactly when its flag is set.
    const std::vector<bool> listed = ListedValues(family, held);
    const QString key =
        QString::fromUtf8(family.key.data(), static_cast<qsizetype>(family.key.size()));
    for (std::size_t value = 0; value < family.values.size(); ++value) {
      const QString chip_name =
          key + u' ' +
          QString::fromUtf8(family.values[value].data(),
                            static_cast<qsizetype>(family.values[value].size()));
      const auto chip = chips.find(chip_name);
      if (chip == chips.end() || chip->second->isChecked() != listed[value]) {
        Fail("chips of " + name,
             chip_name +
                 (chip == chips.end() ? u" has no chip"_s
                  : listed[value]     ? u" is off"_s
                                      : u" is on"_s) +
                 u" in "_s + WindowName(window) + u" with the text "_s +
                 Shown(QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()))));
      }
    }
    // The line edit must show the text rebuilt from those flags, not the raw model text, because
    // the window writes value sets back in their canonical form.
    const QString canonical = QString::fromStdString(ValueSetText(family, listed));
    const QString shown =
        qobject_cast<QLineEdit*>(ByAccessibleName(widget, key + u"保留的值"_s))->text();
    if (shown != canonical) {
      Fail("text of " + name,
           key + u" of "_s + WindowName(window) + u": "_s + Difference(canonical, shown));
    }
  }
  // The counts follow the panel's boxes after a pause in typing.
  if (!Followed(widget)) return;
  // Folds a hash of each key and text, in map order, into one number. When it equals the number
  // stored after the last full pass, the engine work is skipped.
  std::size_t state = 0;
  for (const auto& [key, text] : texts)
    state = state * 31 + std::hash<std::string>{}(key + '\0' + text);
  if (state == more_conditions_checked_[panel_index]) return;
  // The engine's answer: fail masks for the filled conditions of this panel width, then per family
  // the count for each value. Each chip's text must read the value, a newline and that count.
  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  const FailMasks masks = BuildFailMasks(panel.width, filled);
  for (const ValueSetCounts& counts : WhatIfCounts(panel, masks, filled)) {
    const QString key = QString::fromUtf8(counts.family->key.data(),
                                          static_cast<qsizetype>(counts.family->key.size()));
    for (std::size_t value = 0; value < counts.counts.size(); ++value) {
      const QString shown_value =
          QString::fromUtf8(counts.family->values[value].data(),
                            static_cast<qsizetype>(counts.family->values[value].size()));
      const QString due = shown_value + u'\n' + QString::number(counts.counts[value]);
      const QString shown = chips.at(key + u' ' + shown_value)->text();
      if (shown != due) {
        Fail("what-if counts of " + name, key + u' ' + shown_value + u" in "_s +
                                              WindowName(window) + u": "_s +
                                              Difference(due, shown));
      }
    }
  }
  // A mask of 0 is a member that fails no condition. The top label must read 计N注 with N those
  // members, for example 计120注 when 120 masks are zero.
  const auto kept = std::count(masks.masks.begin(), masks.masks.end(), FailMask{0});
  const QString total =
      qobject_cast<QLabel*>(
          ByAccessibleName(widget, (panel.width == 3 ? u"后三"_s : u"后二"_s) + u"缩水的注数"_s))
          ->text();
  if (total != QStringLiteral("计%1注").arg(kept)) {
    Fail("count of " + name,
         u"the count at the top: "_s + Difference(QStringLiteral("计%1注").arg(kept), total));
  }
  // The state is stored only after every check above has passed, since any failure throws first. A
  // failed window is therefore worked out again next time.
  more_conditions_checked_[panel_index] = state;
  ++tally_["更多条件 windows checked against the engine"];
}

// Statistics windows are searched by accessible name, and all other windows by object name.
void Driver::CheckBoxes(WindowId window, QWidget* widget) {
  WindowModel& model = model_.Window(window);
  const auto find = [&](const QString& name) {
    return IsStatistics(window) ? ByAccessibleName(widget, name)
                                : widget->findChild<QWidget*>(name);
  };
  for (const auto& [name, box] : model.boxes) {
    const QWidget* control = find(name);
    const QString held = HeldText(control);
    if (held != box.text) {
      Fail("box " + name.toStdString() + " of " + WindowName(window).toStdString(),
           name + u" of "_s + WindowName(window) + u": "_s + Difference(box.text, held));
    }
    // Tooltips are judged only in the main window, and only for boxes whose behaviour is not
    // read-only.
    if (window == WindowId::kMain && !IsReadOnly(box.behaviour) && control->toolTip() != box.tip) {
      Fail("tooltip " + name.toStdString(), name + u" has the tooltip "_s +
                                                Shown(control->toolTip()) + u", expected "_s +
                                                Shown(box.tip));
    }
  }
  // Each modelled label must show exactly the model's text.
  for (const auto& [name, text] : model.labels) {
    const QString shown = widget->findChild<QLabel*>(name)->text();
    if (shown != text) {
      Fail("label " + name.toStdString() + " of " + WindowName(window).toStdString(),
           name + u" of "_s + WindowName(window) + u": "_s + Difference(text, shown));
    }
  }
  // Only the 3-2 tool has count labels beside its two inputs.
  if (window != WindowId::kThreeTwoTool) return;
  // Each input's count follows its text once it has changed.
  for (const auto& [box, label] :
       {std::pair(u"编辑框1"_s, u"标签1"_s), std::pair(u"编辑框2"_s, u"标签2"_s)}) {
    const BoxModel& input = model.boxes.at(box);
    // Before an input has signalled a change, its label must be empty. After that, it must give
    // the engine's count of the text as the input's behaviour reads it.
    const QString due = input.signalled
                            ? ExpectedCountLabel("计：", EngineReading(input.behaviour, input.text))
                            : QString();
    const QString shown = widget->findChild<QLabel*>(label)->text();
    if (shown != due) {
      Fail("label " + label.toStdString() + " of " + WindowName(window).toStdString(),
           label + u" counts "_s + box + u": "_s + Difference(due, shown));
    }
  }
}

// Checks the due tolerance and ticks at once. The bounds, tolerant run, table, histogram and 查号
// are checked only after the window has followed and its state changed.
void Driver::CheckStatistics(WindowId window, QWidget* widget) {
  const std::size_t panel_index = PanelOfStatistics(window);
  const Panel& panel = *kPanels[panel_index];
  const ToleranceSettings shown = ShownTolerance(widget);
  // A due tolerance exists only after the window opened or a scheme loaded. The report lists the
  // panel's conditions to show what the tolerance was judged against.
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
  // This runs before the Followed gate, because emptying a box removes its tick at once rather
  // than after the pause.
  for (const std::string& key : shown.ticked) {
    if (!texts.contains(key)) {
      Fail("tick of an empty box in " + WindowName(window).toStdString(),
           WindowName(window) + u" has "_s + QString::fromStdString(key) +
               u" ticked, whose box is empty"_s);
    }
  }
  // The window follows the boxes after a pause in typing; until then it
  // shows what they held before.
  if (!Followed(widget)) return;
  // The state also covers the 查号 text and the spelled tolerance. The tolerance hash is shifted so
  // that the two hashes do not combine the same way when swapped.
  const QString check = qobject_cast<QLineEdit*>(ByAccessibleName(widget, u"查号"_s))->text();
  std::size_t state = qHash(check) ^ (qHash(Spelled(shown)) << 1);
  for (const auto& [key, text] : texts)
    state = state * 31 + std::hash<std::string>{}(key + '\0' + text);
  if (state == statistics_checked_[panel_index]) return;

  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  const std::string name = WindowName(window).toStdString();
  // A non-empty problem means the shown settings cannot apply to the filled conditions. The run is
  // not worked out then, because Fail throws.
  if (const std::string problem = ToleranceError(filled, shown); !problem.empty()) {
    Fail("tolerance of " + name, WindowName(window) +
                                     u" shows a tolerance that does not apply: "_s +
                                     Spelled(shown) + u": "_s + QString::fromStdString(problem));
  }
  const int ticked = static_cast<int>(shown.ticked.size());
  // Both bound boxes must reach exactly the number of ticked conditions; with three ticked, min
  // and max must each go up to 3.
  if (BoundBox(widget, false)->maximum() != ticked || BoundBox(widget, true)->maximum() != ticked) {
    Fail("bounds of " + name, QStringLiteral("min and max go up to %1 and %2 with %3 ticked")
                                  .arg(BoundBox(widget, false)->maximum())
                                  .arg(BoundBox(widget, true)->maximum())
                                  .arg(ticked));
  }
  const FailMasks masks = BuildFailMasks(panel.width, filled);
  const std::string result = TolerantRun(masks, filled, shown);
  // The read-only result is read back through EngineReading, so its text is compared in the same
  // form TolerantRun produces.
  const QString result_shown = QString::fromStdString(EngineReading(
      BoxBehaviour::kReadOnlyLines, HeldText(ByAccessibleName(widget, u"容错结果"_s))));
  if (result_shown != QString::fromStdString(result)) {
    Fail("tolerant result of " + name,
         u"the tolerant run of "_s + Spelled(shown) + u": "_s +
             Difference(QString::fromStdString(result), result_shown));
  }
  const QString count =
      qobject_cast<QLabel*>(ByAccessibleName(widget, u"容错结果的注数"_s))->text();
  if (count != ExpectedCountLabel("计", result)) {
    Fail("tolerant count of " + name, u"the count of the tolerant run: "_s +
                                          Difference(ExpectedCountLabel("计", result), count));
  }
  const Statistics statistics = ComputeStatistics(masks, filled);
  // Reads each row as key, alone, in-order and only counts joined by spaces. Comparing whole lists
  // means that row order and row count must also match the engine.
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
                    .arg(QString::fromUtf8(counts.key.data(),
                                           static_cast<qsizetype>(counts.key.size())))
                    .arg(counts.alone)
                    .arg(counts.in_order)
                    .arg(counts.only);
  }
  if (rows != due_rows) {
    Fail("statistics of " + name, u"the table shows\n    "_s + rows.join(u"\n    "_s) +
                                      u"\n  expected\n    "_s + due_rows.join(u"\n    "_s));
  }
  // The bars of the histogram, those within min and max marked when any
  // condition is ticked; the marked bars hold the tolerant result.
  const auto* histogram = widget->findChild<gui::FailureHistogram*>();
  // Bar f is due marked only when something is ticked and min ≤ f ≤ max. For example, with bars 5
  // 7 3, min 1 and max 2, bars 1 and 2 are marked and hold 7+3 = 10.
  const std::vector<std::size_t> due_histogram = ToleranceHistogram(masks, filled, shown);
  bool marks = true;
  std::size_t marked = 0;
  for (int f = 0; f < static_cast<int>(due_histogram.size()); ++f) {
    const bool due_mark = ticked > 0 && shown.min <= f && f <= shown.max;
    marks = marks && histogram->IsMarked(f) == due_mark;
    if (due_mark) marked += due_histogram[static_cast<std::size_t>(f)];
  }
  // With ticks, the marked bars must hold as many numbers as the tolerant count, for example 计10注
  // for the sum of 10 above.
  if (ticked > 0 && ExpectedCountLabel("计", result) != QStringLiteral("计%1注").arg(marked)) {
    Fail("histogram of " + name, QStringLiteral("the marked bars hold %1 numbers beside %2")
                                     .arg(marked)
                                     .arg(ExpectedCountLabel("计", result)));
  }
  // Bar counts are compared as whole vectors, so an extra or missing bar fails as well.
  if (histogram->Counts() != due_histogram || !marks) {
    QStringList bars;
    for (const std::size_t count : histogram->Counts()) bars << QString::number(count);
    QStringList due_bars;
    for (const std::size_t count : due_histogram) due_bars << QString::number(count);
    Fail("histogram of " + name, u"the histogram shows "_s + bars.join(u' ') + u", expected "_s +
                                     due_bars.join(u' ') +
                                     (marks ? u""_s : u" (bars marked wrongly)"_s));
  }
  // 查号 of a member typed as its digits.
  const QString member = check.trimmed();
  // 查号 is judged only when the trimmed text is exactly panel.width ASCII digits. For example,
  // "012" in a width-3 panel becomes 12 for FailedKeys, while the answer is built from the text
  // itself.
  bool digits = member.size() == panel.width;
  for (const QChar c : member) digits = digits && c >= u'0' && c <= u'9';
  if (digits) {
    const std::vector<std::string_view> failed = FailedKeys(masks, filled, member.toInt());
    const QString due = ExpectedCheckAnswer(member, failed);
    const QString answer = qobject_cast<QLabel*>(ByAccessibleName(widget, u"查号结果"_s))->text();
    if (answer != due) Fail("查号 of " + name, u"查号 answers "_s + Difference(due, answer));
  }
  // This is reached only when everything above passed.
  statistics_checked_[panel_index] = state;
  ++tally_["statistics windows checked against the engine"];
}

}  // namespace shrink::monkey
