// What the driver expects the program to show: the text of every box of
// every open window, kept up to date by the intent of each action (what the
// user meant to change) and never read back from the boxes; and what the
// program keeps beyond the boxes (the tolerance of a closed statistics
// window, the recent schemes, the saved files).
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "tests/app/monkey/actions.h"
#include "tests/app/monkey/box_edits.h"
#include "tests/app/monkey/scheme_files.h"

namespace shrink::monkey {

struct BoxModel {
  BoxBehaviour behaviour = BoxBehaviour::kLines;
  bool clears_on_double_click = false;
  bool copies_on_double_click = false;
  // As the widget holds it.
  QString text;
  // Every text the box held since its undo history began (hashes): Ctrl+Z
  // and redo may bring back any of them and nothing else.
  QSet<std::size_t> history;
  // What Ctrl+Z must bring back right after a double-click emptied the box
  // or a scheme rewrote it.
  std::optional<QString> undo_to;
  // The counts of the last run, in the tooltip of a main window condition box.
  QString tip;
  // The box told that its text changed at least once since its window
  // opened (the last-three and last-two tool's input counts follow it).
  bool signalled = false;

  // The box now holds `edited` after an edit the user can undo (the text
  // may have changed and changed back on the way).
  void Edited(const QString& edited);
  // The program wrote `written` into the box, which ends its undo history.
  void Written(const QString& written);
};

struct WindowModel {
  bool open = false;
  bool minimised = false;
  // By object name, or for the statistics windows by accessible name.
  std::map<QString, BoxModel> boxes;
  // Labels the window's buttons set: 标签1 of the intersection windows,
  // 标签3 of the last-three and last-two tool.
  std::map<QString, QString> labels;
};

// A scheme saved by the window: each panel's filled boxes as the engine
// reads them, and the tolerance written with them.
struct SavedScheme {
  std::array<ConditionTexts, 2> texts;
  std::array<std::optional<ToleranceSettings>, 2> tolerance;
};

struct WorldModel {
  std::array<WindowModel, kWindowCount> windows;
  // Per panel of kPanels: the tolerance the main window keeps while the
  // panel's statistics window is closed.
  std::array<ToleranceSettings, 2> kept_tolerance;
  // 最近方案, newest first, as absolute paths.
  QStringList recent;
  std::array<std::optional<SavedScheme>, kSchemeSlots> saved_schemes;
  // The main window's value sets (更多条件) by box, as the chips or a scheme
  // left them; an absent box is empty.
  std::map<int, std::string> value_sets;

  [[nodiscard]] WindowModel& Window(WindowId window) {
    return windows[static_cast<std::size_t>(window)];
  }
  // The window with its boxes as they are when it opens: empty.
  void Open(WindowId window);
  // Puts `file` at the front of 最近方案, once, at most 8.
  void Remember(const QString& file);
};

// The statistics window of panel `panel` (an index of kPanels), and back.
[[nodiscard]] WindowId StatisticsWindowOf(std::size_t panel);
[[nodiscard]] std::size_t PanelOfStatistics(WindowId window);
// The 更多条件 window of panel `panel`, and back.
[[nodiscard]] WindowId MoreConditionsWindowOf(std::size_t panel);
[[nodiscard]] std::size_t PanelOfMoreConditions(WindowId window);

}  // namespace shrink::monkey
