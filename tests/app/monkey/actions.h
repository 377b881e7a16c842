// What the random-use driver does, as data: one Action per user step, all of
// them drawn from a seed before the first one runs. An action names its
// window and control instead of pointing at widgets, so the same list
// replays in a fresh program, and any part of it does too: an action on a
// window that is not open (or is minimised, out of the user's reach) does
// nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace shrink::monkey {

enum class WindowId {
  kMain,
  kLastThreeIntersect,   // 后三交集工具, opened by 按钮5
  kLastTwoIntersect,     // 后二交集工具, opened by 按钮6
  kThreeTwoTool,         // 后三后二交集工具, opened by 按钮7
  kLastThreeStatistics,  // 后三条件统计与容错, Ctrl+T in the last-three panel
  kLastTwoStatistics,    // 后二条件统计与容错
  kLastThreeMore,        // 后三更多条件, Ctrl+M in the last-three panel
  kLastTwoMore,          // 后二更多条件
};
inline constexpr int kWindowCount = 8;

// Where the keys go before typing or pasting: the end, the start, or in
// place of the whole text.
enum class Caret { kEnd, kStart, kWhole };

// How a scheme is saved or opened: its shortcut, the panel's right-click
// menu, or (opening only) a file dropped on the window.
enum class Route { kShortcut, kMenu, kDrop };

enum class ActionKind {
  kType,            // keys into a box: `keys` ("\n" Return, "\t" Tab, "\b" Backspace);
                    // Tab leaves the box, the keys after it are not typed
  kPaste,           // Ctrl+V of paste text `index`
  kDoubleClick,     // on a box
  kClick,           // a button
  kUndo,            // Ctrl+Z in a box
  kRedo,            // Ctrl+Y or Ctrl+Shift+Z (`index` 0 or 1) in a box
  kOpenStatistics,  // 条件统计与容错 of the panel of `control`, by `route` (Ctrl+T or menu)
  kOpenMore,        // 更多条件 of the panel of `control`, by `route` (Ctrl+M or menu)
  kChip,            // the chip of value `index` in the row `control` of a 更多条件
                    // window; -1 the row's 清
  kMinimise,        // a tool or statistics window
  kRestore,
  kClose,
  kTick,          // Space on the 容错 tick of row `index` of a statistics window
  kBound,         // min or max of a statistics window; `index` says how (see Describe)
  kSaveScheme,    // to scheme target `index` (scheme_files.h), by `route`
  kOpenScheme,    // scheme file `index`, by `route`; a drop lands on `control`
  kOpenRecent,    // entry `index` of 最近方案 in the right-click menu of box `control`
  kDeleteScheme,  // another program deletes saved scheme `index`
  kPause,         // the user stops typing for a moment
};

struct Action {
  ActionKind kind = ActionKind::kPause;
  WindowId window = WindowId::kMain;
  QString control;  // object name ("编辑框12", "按钮3") or, off the forms, accessible name
                    // (or a 更多条件 row's key)
  Caret caret = Caret::kEnd;
  Route route = Route::kShortcut;
  QString keys;
  int index = 0;
};

// The `count` actions of `seed`; the same seed always gives the same list,
// and the first n actions of a longer list are those of a list of n.
[[nodiscard]] std::vector<Action> GenerateActions(std::uint64_t seed, std::size_t count);

// One line a developer can follow by hand: "type \"12a\" at the end of 编辑框3 (主窗口)".
[[nodiscard]] std::string Describe(const Action& action);

// "主窗口", "后三交集工具", ...
[[nodiscard]] QString WindowName(WindowId window);

}  // namespace shrink::monkey
