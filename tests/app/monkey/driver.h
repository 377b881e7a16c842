// The user at the program: opens the main window in this process and does
// one Action at a time through real key and mouse events, the clipboard, the
// shortcuts, the right-click menus, file drops and the windows' own file
// prompts (answered here with paths of a SchemeFolder). After each action it
// checks, with its own reading of the widgets, that every box holds what the
// action meant it to, that each run and tool shows what the engine gives for
// the texts read just before it, that each statistics window shows the
// engine's tolerant run, and that the messages that came are those due.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filters/panels.h"
#include "tests/app/monkey/actions.h"
#include "tests/app/monkey/failure.h"
#include "tests/app/monkey/scheme_files.h"
#include "tests/app/monkey/world_model.h"

class QMenu;
class QWidget;

namespace shrink::gui {
class MainWindow;
}  // namespace shrink::gui

namespace shrink::test_support {
class MessageCatcher;
}  // namespace shrink::test_support

namespace shrink::monkey {

class Driver {
 public:
  // Opens the main window; `schemes` must outlive the driver.
  explicit Driver(const SchemeFolder& schemes);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Does what the action says and lets the program finish what it set off
  // (queued calls, messages, windows closing). Throws Failure when the
  // action cannot be done as a user would.
  void Perform(const Action& action);
  // Checks every window against the model. Throws Failure.
  void Check();

  // How often each kind of thing was done or checked, for the summary.
  [[nodiscard]] const std::map<std::string, std::size_t>& Tally() const { return tally_; }

 private:
  // A message the action must show: "title|text" starts with `start` and,
  // when `naming` is not empty, names it (a file) somewhere.
  struct DueMessage {
    QString start;
    QString naming;
  };
  // What a run, a message or a copy must show once the action is done.
  struct Due {
    std::vector<DueMessage> messages;
    std::optional<QString> clipboard;
    // The tolerance a statistics window must show (after it opened or a
    // scheme loaded), per panel.
    std::array<std::optional<ToleranceSettings>, 2> tolerance;
  };

  void Type(const Action& action);
  void PasteInto(const Action& action);
  void DoubleClick(const Action& action);
  void Click(const Action& action);
  void UndoOrRedo(const Action& action);
  void OpenStatistics(const Action& action);
  void OpenMoreConditions(const Action& action);
  // The value sets of panel `panel` as its open 更多条件 window writes them
  // back: canonical, when the family takes the text.
  void CanonicalRows(std::size_t panel);
  void ClickChip(const Action& action);
  void MinimiseRestoreOrClose(const Action& action);
  void Tick(const Action& action);
  void Bound(const Action& action);
  void SaveScheme(const Action& action);
  void OpenScheme(const Action& action);
  void OpenRecent(const Action& action);

  void ClickMainButton(const QString& name, QWidget* button);
  void ClickToolButton(WindowId window, const QString& name, QWidget* button);
  // The model of a box. The tolerant result has none: it is read-only and
  // has checks of its own; it gets a read-only stand-in.
  BoxModel& ModelOf(WindowId window, const QString& name);
  // The scheme texts as the model holds them now.
  [[nodiscard]] std::array<ConditionTexts, 2> ModelTexts() const;
  // What opening `file` must do, by what the file is; `path` for messages.
  void ExpectOpen(OpenChoice choice, const QString& path);
  void ExpectLoad(const SavedScheme& scheme, const std::array<bool, 2>& holds);
  void ExpectRefusal(const QString& path);
  void ExpectSave(SaveChoice choice, const QString& path);

  // The window while it is open (minimised or not), else null.
  [[nodiscard]] QWidget* Window(WindowId window) const;
  // The window if the user can reach it: open and not minimised.
  [[nodiscard]] QWidget* Reachable(WindowId window) const;
  [[nodiscard]] QWidget* Control(WindowId window, const QString& name) const;
  void Activate(QWidget* window);
  // Lets queued calls, messages, drops and closing windows run their course.
  void Settle();
  // A right-click on `place` of the main window; the menu it shows.
  QMenu* RightClick(const QString& place);

  void CheckWindows();
  void CheckBoxes(WindowId window, QWidget* widget);
  void CheckStatistics(WindowId window, QWidget* widget);
  // The main window's value sets and its 更多条件 entry against the model.
  void CheckValueSets();
  void CheckMoreConditions(WindowId window, QWidget* widget);
  // The panel of the main window's control `name`: 0 unless it is in the
  // last-two panel.
  [[nodiscard]] std::size_t PanelOfPlace(const QString& name) const;
  void CheckDue();

  const SchemeFolder& schemes_;
  std::unique_ptr<test_support::MessageCatcher> catcher_;
  std::unique_ptr<gui::MainWindow> main_;
  WorldModel model_;
  BoxModel unmodelled_;
  Due due_;
  qsizetype messages_seen_ = 0;
  // The file prompts' answers for the next save and open, and how often
  // each prompt was asked.
  QString save_answer_;
  QString open_answer_;
  int save_prompts_ = 0;
  int open_prompts_ = 0;
  // Per statistics window: what was last checked, so an unchanged window is
  // not worked out again.
  std::array<std::size_t, 2> statistics_checked_{};
  // The same per 更多条件 window.
  std::array<std::size_t, 2> more_conditions_checked_{};
  std::map<std::string, std::size_t> tally_;
};

}  // namespace shrink::monkey
