// The main window: the last-three and last-two condition panels, their runs,
// and the buttons down the right edge that open the tool windows. Beyond the
// form, which stays as it is below a menu bar (方案, 工具, 帮助): scheme files
// (方案) saved and opened with Ctrl+S and Ctrl+O, from the menu bar or a
// panel's right-click menu, by a drop on the window or from the command line;
// a statistics and tolerance window (条件统计与容错) per panel with Ctrl+T; a
// 更多条件 window per panel with Ctrl+M, whose filled value sets a note at the
// menu bar's right end names; and after each run the counts of every filled
// condition in its box's tooltip. Draws (开奖数据) are loaded from the menu
// bar (载入开奖数据…, 最近开奖文件), by a drop or from the command line, and
// read again at the next start; the history conditions read them, and a
// 历史验证 window per panel with Ctrl+H tests the panel's conditions on them.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

#include "analysis/condition_analysis.h"
#include "app/windows/scheme_prompts.h"
#include "filters/panels.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;

namespace shrink::gui {

class DrawStore;
class HistoryWindow;
class LastThreeIntersectWindow;
class LastTwoIntersectWindow;
class MoreConditionsWindow;
class StatisticsWindow;
class ThreeTwoToolWindow;
class ValueSetStore;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the form of forms/main_window_form.h in the program's themed look,
  // in the child 窗体 below the menu bar; the window is taller by the menu bar.
  // The caller shows it (ShowCentred). `prompts` asks for the paths of schemes.
  explicit MainWindow(SchemePrompts prompts = FileDialogPrompts(), QWidget* parent = nullptr);
  // The statistics windows go with it: they follow its boxes and report to
  // it when they close.
  ~MainWindow() override;

  // Loads the scheme file into the condition boxes of each panel it holds;
  // the other boxes stay as they are. A file the engine refuses, or anything
  // but a regular file (a FIFO, a device), changes nothing and its message is
  // shown over the window. True when loaded.
  bool OpenScheme(const QString& file);
  // Loads the draw file in place of the draws held; a file the engine
  // refuses changes nothing and its message is shown over the window. True
  // when loaded.
  bool LoadDraws(const QString& file);
  // Opens a file as what its content says it is: a scheme (LooksLikeScheme)
  // or draws, whatever its name; as a drop and the command line do.
  void OpenFile(const QString& file);
  // How the window asks which draw file to load, starting in a folder; the
  // empty text when the user cancels. A file dialog unless set.
  void SetDrawsPrompt(std::function<QString(QWidget* window, const QString& folder)> prompt);

  // The draws loaded, which the history conditions read.
  [[nodiscard]] DrawStore* Draws() const { return draws_; }
  // Opens the 历史验证 window of panel `panel` (an index of kPanels), or
  // brings the open one forward; returns it.
  HistoryWindow* OpenHistory(std::size_t panel);

  // The texts of the value-set conditions (更多条件) of both panels, which
  // runs, statistics and schemes read with the form's boxes.
  [[nodiscard]] ValueSetStore* ValueSets() const { return value_sets_; }

 protected:
  // Closing the main window closes the tool and statistics windows it
  // opened: the program ends with it rather than leave windows open that
  // nothing can reopen.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs the panel; a history condition without draws shows the engine's
  // message and writes no box.
  void Shrink(const shrink::Panel& panel);
  void AskAndLoadDraws();
  void LoadRecentDraws(const QString& file);
  // Adds 最近开奖文件 to `menu`, filled again as it opens.
  void AddRecentDrawsMenu(QMenu* menu);
  void ShrinkLastThree();
  void ClearLastThree();
  void ShrinkLastTwo();
  void ClearLastTwo();

  // Opens the statistics window of panel `panel` (an index of kPanels), or
  // brings the open one forward.
  void OpenStatistics(std::size_t panel);
  // The statistics window of the panel while it is open, or nullptr.
  [[nodiscard]] StatisticsWindow* OpenStatisticsWindow(std::size_t panel) const;
  // Opens the 更多条件 window of panel `panel` (an index of kPanels), or
  // brings the open one forward.
  void OpenMoreConditions(std::size_t panel);
  // Names the filled value sets outside the form, where the user sees them
  // without opening a window: in the 更多条件 entry and the note.
  void ShowFilledValueSets();
  // The panel that holds the focus; the last-three panel when neither does.
  [[nodiscard]] std::size_t FocusedPanel() const;
  // The tolerance of the panel as a save writes it: the open statistics
  // window's, otherwise the one kept.
  [[nodiscard]] ToleranceSettings PanelTolerance(std::size_t panel) const;

  void SaveScheme();
  void AskAndOpenScheme();
  // A file of the recent list; one that has gone leaves the list, with a message.
  void OpenRecentScheme(const QString& file);
  // The folder the file dialogs start in: that of the scheme last saved or
  // opened here, else of the newest recent one, while it exists; else home.
  [[nodiscard]] QString SchemeFolder() const;
  // The actions of panel `panel` at the foot of its right-click menus.
  void AddPanelActions(QMenu* menu, std::size_t panel);
  // Adds 最近方案 to `menu`: a submenu of the recent files, disabled when there are none.
  void AddRecentMenu(QMenu* menu);
  // The menu bar: 方案, 工具 and 帮助.
  void AddMenuBar(QMenuBar* bar);

  SchemePrompts prompts_;
  ValueSetStore* value_sets_;
  DrawStore* draws_;
  std::function<QString(QWidget* window, const QString& folder)> draws_prompt_;
  QAction* load_draws_;
  QAction* open_history_;
  QAction* save_scheme_;
  QAction* open_scheme_;
  QAction* open_statistics_;
  QAction* open_more_conditions_;
  // "更多条件：后三 3 项" at the menu bar's right end while any value set is
  // filled, each in its tooltip.
  QLabel* more_conditions_note_;
  // The scheme file last saved or opened here, proposed by the next save.
  QString current_scheme_;
  // Per panel of kPanels, while its statistics window is closed: the
  // tolerance a loaded scheme gave it or the window had when it closed. The
  // next save writes it and the window shows it when it opens again.
  std::array<ToleranceSettings, 2> tolerances_;
  // Per panel of kPanels, the statistics window while it is open.
  std::array<QPointer<StatisticsWindow>, 2> statistics_;

  // Per panel of kPanels, the 更多条件 window while it is open. A child
  // window: it goes with the main window, whose store it writes.
  std::array<QPointer<MoreConditionsWindow>, 2> more_conditions_;

  // Per panel of kPanels, the 历史验证 window while it is open.
  std::array<QPointer<HistoryWindow>, 2> history_;

  // The tool windows while they are open; each empties when its window closes.
  QPointer<LastThreeIntersectWindow> last_three_intersect_;
  QPointer<LastTwoIntersectWindow> last_two_intersect_;
  QPointer<ThreeTwoToolWindow> three_two_tool_;
  QPointer<QWidget> usage_;
};

}  // namespace shrink::gui
