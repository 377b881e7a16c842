/*
 * Keeps the test's expectation of each window. Open resets a window and builds its boxes from the
 * same form tables the program's windows are made from, and each control kind gets its
 * double-click behaviour. Edited and Written then track a box's text, undo history and change
 * signal. Remember keeps the recent-scheme list, and the panel helpers map a panel index to its
 * window id and back.
 */
#include "tests/app/monkey/world_model.h"

#include <QHash>
#include <algorithm>
#include <span>

#include "forms/form_table.h"
#include "forms/intersect_window_forms.h"
#include "forms/main_window_form.h"
#include "forms/three_two_tool_form.h"

namespace shrink::monkey {
namespace {

using forms::ControlKind;

// How many files 最近方案 keeps.
constexpr qsizetype kRecentLimit = 8;

// Controls that are not text boxes give nullopt and are not modelled. Only digit, bold-group and
// list boxes clear on a double-click, and only result boxes copy.
std::optional<BoxModel> BoxOfKind(ControlKind kind) {
  BoxModel box;
  switch (kind) {
    case ControlKind::kDigitBox:
      box.behaviour = BoxBehaviour::kDigits;
      box.clears_on_double_click = true;
      break;
    case ControlKind::kBoldGroupBox:
      box.behaviour = BoxBehaviour::kBoldGroup;
      box.clears_on_double_click = true;
      break;
    case ControlKind::kListBox:
      box.behaviour = BoxBehaviour::kLines;
      box.clears_on_double_click = true;
      break;
    case ControlKind::kInputBox:
      box.behaviour = BoxBehaviour::kLines;
      break;
    case ControlKind::kResultBox:
      box.behaviour = BoxBehaviour::kReadOnlyLines;
      box.copies_on_double_click = true;
      break;
    case ControlKind::kToolResultBox:
      box.behaviour = BoxBehaviour::kReadOnlyLines;
      break;
    case ControlKind::kCountBox:
      box.behaviour = BoxBehaviour::kReadOnlyLine;
      break;
    default:
      return std::nullopt;
  }
  // Every box starts empty, so the empty text is in its history from the start and an undo may
  // always bring it back.
  box.history.insert(qHash(QString()));
  return box;
}

template <class Form>
std::map<QString, BoxModel> BoxesOf(const Form& form) {
  std::map<QString, BoxModel> boxes;
  for (const auto& row : form) {
    if (std::optional<BoxModel> box = BoxOfKind(row.kind)) {
      boxes.emplace(QString::fromUtf8(row.name), std::move(*box));
    }
  }
  return boxes;
}

}  // namespace

void BoxModel::Edited(const QString& edited) {
  text = edited;
  // The text is added to the history rather than replacing it, because an undoable edit keeps
  // every earlier text reachable by Ctrl+Z and redo.
  history.insert(qHash(text));
  // A new edit drops any pending undo target.
  undo_to.reset();
  signalled = true;
  // Emptying a box drops its counts tooltip; any other text keeps the last tip.
  if (text.isEmpty()) tip.clear();
}

void BoxModel::Written(const QString& written) {
  text = written;
  // The history becomes only the written text, because the write ends the undo history.
  history = {qHash(text)};
  undo_to.reset();
  signalled = true;
  if (text.isEmpty()) tip.clear();
}

void WorldModel::Open(WindowId window) {
  WindowModel& model = Window(window);
  // Reopening discards everything the window held before, including its minimised flag and labels.
  model = WindowModel{};
  model.open = true;
  switch (window) {
    case WindowId::kMain:
      model.boxes = BoxesOf(forms::kMainWindowForm);
      break;
    case WindowId::kLastThreeIntersect:
      model.boxes = BoxesOf(forms::kLastThreeIntersectForm);
      model.labels[QStringLiteral("标签1")] = QString();
      break;
    case WindowId::kLastTwoIntersect:
      model.boxes = BoxesOf(forms::kLastTwoIntersectForm);
      model.labels[QStringLiteral("标签1")] = QString();
      break;
    case WindowId::kThreeTwoTool:
      model.boxes = BoxesOf(forms::kThreeTwoToolForm);
      model.labels[QStringLiteral("标签3")] = QString();
      break;
    case WindowId::kLastThreeStatistics:
    case WindowId::kLastTwoStatistics: {
      BoxModel check;
      check.behaviour = BoxBehaviour::kFreeLine;
      // A statistics window models only its free-text 查号 line, keyed by accessible name as the
      // header states for those windows.
      check.history.insert(qHash(QString()));
      model.boxes.emplace(QStringLiteral("查号"), std::move(check));
      break;
    }
    case WindowId::kLastThreeMore:
    case WindowId::kLastTwoMore:
      // Its chips show the main window's value sets: checked against those.
      break;
  }
}

void WorldModel::Remember(const QString& file) {
  // removeAll and then prepend leave a single copy at the front; remembering b in [a, b, c] gives
  // [b, a, c], and the loop then drops the oldest entries past eight.
  recent.removeAll(file);
  recent.prepend(file);
  while (recent.size() > kRecentLimit) recent.removeLast();
}

WindowId StatisticsWindowOf(std::size_t panel) {
  // Any panel other than 0 maps to the last-two window, and PanelOfStatistics maps any window
  // other than last-three statistics to panel 1.
  return panel == 0 ? WindowId::kLastThreeStatistics : WindowId::kLastTwoStatistics;
}

std::size_t PanelOfStatistics(WindowId window) {
  return window == WindowId::kLastThreeStatistics ? 0 : 1;
}

WindowId MoreConditionsWindowOf(std::size_t panel) {
  return panel == 0 ? WindowId::kLastThreeMore : WindowId::kLastTwoMore;
}

std::size_t PanelOfMoreConditions(WindowId window) {
  return window == WindowId::kLastThreeMore ? 0 : 1;
}
}  // namespace shrink::monkey
