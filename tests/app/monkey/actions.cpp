/*
 * Draws a list of random user actions from a seed, and turns any action back into one readable
 * line. GenerateActions seeds one mt19937_64 and calls NextAction once per action. NextAction
 * draws a kind from kKinds, then that kind's window, control, caret, keys or index from the
 * weighted tables here and from the paste-text and scheme-file choices. Every draw comes from the
 * one generator in a fixed order, so a list's first n actions are those of a list of n. Describe
 * spells an action out with WindowName and the word helpers below.
 */
#include "tests/app/monkey/actions.h"

#include <QStringList>
#include <array>
#include <span>

#include "filters/panels.h"
#include "forms/form_table.h"
#include "forms/intersect_window_forms.h"
#include "forms/main_window_form.h"
#include "forms/three_two_tool_form.h"
#include "tests/app/monkey/paste_texts.h"
#include "tests/app/monkey/scheme_files.h"

namespace shrink::monkey {
namespace {

using namespace Qt::StringLiterals;
using forms::ControlKind;

// Plain modulo rather than a distribution: the same seed draws the same list
// with any standard library.
int Draw(std::mt19937_64& rng, int count) {
  // count must be above zero, since it is the divisor; the result lies in [0, count).
  return static_cast<int>(rng() % static_cast<std::uint64_t>(count));
}

// Picks the entry whose running sum of weights first passes the drawn number. With weights 3 and
// 1, a draw of 0 to 2 gives the first entry and 3 the second. The walk follows table order, so
// reordering a table changes what every seed draws.
template <class Entry>
const Entry& DrawWeighted(std::mt19937_64& rng, std::span<const Entry> entries) {
  int total = 0;
  for (const Entry& entry : entries) total += entry.weight;
  int drawn = Draw(rng, total);
  for (const Entry& entry : entries) {
    drawn -= entry.weight;
    if (drawn < 0) return entry;
  }
  return entries.front();
}

// kKinds below sums to 942, so a typing step comes up about 300 times in 942 and a scheme delete 2
// times in 942.
struct KindWeight {
  ActionKind kind;
  int weight;
};

// Typing and clicking most, as a user does; the rest often enough that
// every window and file is used many times in a few thousand actions.
constexpr KindWeight kKinds[] = {
    {ActionKind::kType, 300},          {ActionKind::kPaste, 110},    {ActionKind::kDoubleClick, 60},
    {ActionKind::kClick, 150},         {ActionKind::kUndo, 50},      {ActionKind::kRedo, 25},
    {ActionKind::kOpenStatistics, 15}, {ActionKind::kOpenMore, 12},  {ActionKind::kChip, 60},
    {ActionKind::kMinimise, 10},       {ActionKind::kRestore, 10},   {ActionKind::kClose, 14},
    {ActionKind::kTick, 40},           {ActionKind::kBound, 40},     {ActionKind::kSaveScheme, 14},
    {ActionKind::kOpenScheme, 14},     {ActionKind::kOpenRecent, 6}, {ActionKind::kDeleteScheme, 2},
    {ActionKind::kPause, 10},
};

// A window's control with its draw weight, shared by the button and box tables.
struct Target {
  WindowId window;
  QString control;
  int weight;
};

// The runs and the tools most, the clears (which empty a whole panel) least.
const std::vector<Target>& Buttons() {
  // Built once, in a fixed order; a changed weight or order changes every seeded list.
  static const std::vector<Target> buttons{
      {WindowId::kMain, u"按钮3"_s, 12},
      {WindowId::kMain, u"按钮1"_s, 12},
      {WindowId::kMain, u"按钮4"_s, 2},
      {WindowId::kMain, u"按钮2"_s, 2},
      {WindowId::kMain, u"按钮5"_s, 3},
      {WindowId::kMain, u"按钮6"_s, 3},
      {WindowId::kMain, u"按钮7"_s, 3},
      {WindowId::kMain, u"按钮8"_s, 1},
      {WindowId::kLastThreeIntersect, u"按钮1"_s, 3},
      {WindowId::kLastThreeIntersect, u"按钮2"_s, 1},
      {WindowId::kLastTwoIntersect, u"按钮1"_s, 3},
      {WindowId::kLastTwoIntersect, u"按钮2"_s, 1},
      {WindowId::kThreeTwoTool, u"按钮1"_s, 3},
      {WindowId::kThreeTwoTool, u"按钮2"_s, 3},
      {WindowId::kLastThreeStatistics, u"复制容错结果"_s, 1},
      {WindowId::kLastTwoStatistics, u"复制容错结果"_s, 1},
      {WindowId::kLastThreeMore, u"全部清空更多条件"_s, 1},
      {WindowId::kLastTwoMore, u"全部清空更多条件"_s, 1},
  };
  return buttons;
}

// Every edit box of every window: the boxes a user types into often, the
// read-only ones now and then.
const std::vector<Target>& Boxes() {
  // The statistics windows' 查号 and 容错结果 are added by name because they come from no form table.
  // The order of the add_form calls is also the draw order.
  static const std::vector<Target> boxes = [] {
    std::vector<Target> all;
    const auto add_form = [&all](WindowId window, const auto& form) {
      for (const auto& row : form) {
        switch (row.kind) {
          case ControlKind::kDigitBox:
          case ControlKind::kBoldGroupBox:
          case ControlKind::kListBox:
          case ControlKind::kInputBox:
            all.push_back({window, QString::fromUtf8(row.name), 3});
            break;
          case ControlKind::kResultBox:
          case ControlKind::kCountBox:
          case ControlKind::kToolResultBox:
            all.push_back({window, QString::fromUtf8(row.name), 1});
            break;
          default:
            break;
        }
      }
    };
    add_form(WindowId::kMain, forms::kMainWindowForm);
    add_form(WindowId::kLastThreeIntersect, forms::kLastThreeIntersectForm);
    add_form(WindowId::kLastTwoIntersect, forms::kLastTwoIntersectForm);
    add_form(WindowId::kThreeTwoTool, forms::kThreeTwoToolForm);
    for (const WindowId window : {WindowId::kLastThreeStatistics, WindowId::kLastTwoStatistics}) {
      all.push_back({window, u"查号"_s, 3});
      all.push_back({window, u"容错结果"_s, 1});
    }
    return all;
  }();
  return boxes;
}

// The condition boxes of the main window, where the focus sits before
// Ctrl+T and where a right-click opens a panel's menu.
const std::vector<QString>& ConditionBoxes() {
  // Only the main form's digit, bold-group and list boxes, in form order.
  static const std::vector<QString> boxes = [] {
    std::vector<QString> names;
    for (const auto& row : forms::kMainWindowForm) {
      if (row.kind == ControlKind::kDigitBox || row.kind == ControlKind::kBoldGroupBox ||
          row.kind == ControlKind::kListBox) {
        names.push_back(QString::fromUtf8(row.name));
      }
    }
    return names;
  }();
  return boxes;
}

struct KeyWeight {
  const char16_t* key;
  int weight;
};

// Digits most, then what a condition also holds ("=", separators, line
// breaks), then keys a digit box must swallow.
constexpr KeyWeight kKeys[] = {
    {u"0", 5}, {u"1", 5},  {u"2", 5},  {u"3", 5},  {u"4", 5},  {u"5", 5},  {u"6", 5}, {u"7", 5},
    {u"8", 5}, {u"9", 5},  {u"-", 3},  {u"=", 6},  {u" ", 6},  {u",", 3},  {u"a", 2}, {u"x", 2},
    {u"Z", 2}, {u"\t", 2}, {u"\n", 5}, {u"\b", 6}, {u"１", 2}, {u"中", 1}, {u"😀", 1},
};

// One to six keys. A key may be two UTF-16 units, as with the emoji, so the text can be longer
// than the count.
QString DrawKeys(std::mt19937_64& rng) {
  QString keys;
  const int count = 1 + Draw(rng, 6);
  for (int i = 0; i < count; ++i)
    keys += QString::fromUtf16(DrawWeighted<KeyWeight>(rng, kKeys).key);
  return keys;
}

WindowId DrawToolOrStatistics(std::mt19937_64& rng) {
  // Gives 1 to 7: every window but kMain. This relies on kMain being the first enumerator and
  // kWindowCount being the number of windows.
  return static_cast<WindowId>(1 + Draw(rng, kWindowCount - 1));
}

WindowId DrawStatistics(std::mt19937_64& rng) {
  return Draw(rng, 2) == 0 ? WindowId::kLastThreeStatistics : WindowId::kLastTwoStatistics;
}

WindowId DrawMore(std::mt19937_64& rng) {
  // Two draws in three go to the last-three window.
  return Draw(rng, 3) != 0 ? WindowId::kLastThreeMore : WindowId::kLastTwoMore;
}

// The condition box where the focus sits before a window's shortcut: now
// and then a button outside both panels, which the last-three panel's
// window answers.
QString DrawFocusPlace(std::mt19937_64& rng) {
  // One draw in eight.
  if (Draw(rng, 8) == 0) return u"按钮5"_s;
  return ConditionBoxes()[static_cast<std::size_t>(
      Draw(rng, static_cast<int>(ConditionBoxes().size())))];
}

// Where a panel's right-click menu is opened: a condition box, or the
// background of a panel.
QString DrawMenuPlace(std::mt19937_64& rng) {
  // One draw in six picks a panel background, each group box half of those.
  if (Draw(rng, 6) == 0) return Draw(rng, 2) == 0 ? u"分组框1"_s : u"分组框2"_s;
  return ConditionBoxes()[static_cast<std::size_t>(
      Draw(rng, static_cast<int>(ConditionBoxes().size())))];
}

// Saves and opens go to the slots most: a slot saved and opened again is
// what shows a lost text.
int DrawSchemeChoice(std::mt19937_64& rng, int choices) {
  // Half the draws come from the first kSchemeSlots indices and half from the whole range. The low
  // indices therefore come up most often.
  return Draw(rng, 2) == 0 ? Draw(rng, kSchemeSlots) : Draw(rng, choices);
}

// Draws the kind first, then only the fields that kind uses; the others keep Action's defaults.
// Each case takes its draws in a fixed order, so an added draw in any case shifts every later
// action of a seed.
Action NextAction(std::mt19937_64& rng) {
  Action action;
  action.kind = DrawWeighted<KindWeight>(rng, kKinds).kind;
  const auto take = [&action](const Target& target) {
    action.window = target.window;
    action.control = target.control;
  };
  switch (action.kind) {
    case ActionKind::kType:
      take(DrawWeighted<Target>(rng, Boxes()));
      // 0 to 2 maps to kEnd, kStart and kWhole in enum order.
      action.caret = static_cast<Caret>(Draw(rng, 3));
      action.keys = DrawKeys(rng);
      break;
    case ActionKind::kPaste:
      take(DrawWeighted<Target>(rng, Boxes()));
      action.caret = static_cast<Caret>(Draw(rng, 3));
      action.index = DrawPasteText(rng);
      break;
    case ActionKind::kDoubleClick:
    case ActionKind::kUndo:
      take(DrawWeighted<Target>(rng, Boxes()));
      break;
    case ActionKind::kRedo:
      take(DrawWeighted<Target>(rng, Boxes()));
      // 0 is Ctrl+Y and 1 is Ctrl+Shift+Z, as Describe spells them.
      action.index = Draw(rng, 2);
      break;
    case ActionKind::kClick:
      take(DrawWeighted<Target>(rng, Buttons()));
      break;
    case ActionKind::kOpenStatistics:
    case ActionKind::kOpenMore:
      // The window's shortcut, or the right-click menu of a panel.
      action.route = static_cast<Route>(Draw(rng, 2));
      action.control = action.route == Route::kMenu ? DrawMenuPlace(rng) : DrawFocusPlace(rng);
      break;
    case ActionKind::kChip: {
      action.window = DrawMore(rng);
      const Panel& panel =
          action.window == WindowId::kLastThreeMore ? kLastThreePanel : kLastTwoPanel;
      const ValueSetFamily& family = panel.value_sets[static_cast<std::size_t>(
          Draw(rng, static_cast<int>(panel.value_sets.size())))];
      action.control =
          QString::fromUtf8(family.key.data(), static_cast<qsizetype>(family.key.size()));
      // The row's 清 as often as one chip.
      action.index = Draw(rng, static_cast<int>(family.values.size()) + 1) - 1;
      break;
    }
    case ActionKind::kMinimise:
    case ActionKind::kRestore:
    case ActionKind::kClose:
      action.window = DrawToolOrStatistics(rng);
      break;
    case ActionKind::kTick:
      action.window = DrawStatistics(rng);
      // Rows 0 to 28.
      action.index = Draw(rng, 29);
      break;
    case ActionKind::kBound:
      action.window = DrawStatistics(rng);
      // 0 to 13, which BoundWords reads as a key and a bound.
      action.index = Draw(rng, 14);
      break;
    case ActionKind::kSaveScheme:
      action.index = DrawSchemeChoice(rng, SaveChoiceCount());
      // Saving draws only shortcut or menu; opening below also draws kDrop, which lands on the
      // same menu place.
      action.route = static_cast<Route>(Draw(rng, 2));
      action.control = DrawMenuPlace(rng);
      break;
    case ActionKind::kOpenScheme:
      action.index = DrawSchemeChoice(rng, OpenChoiceCount());
      action.route = static_cast<Route>(Draw(rng, 3));
      action.control = DrawMenuPlace(rng);
      break;
    case ActionKind::kOpenRecent:
      // Entries 0 to 8, which Describe shows as 1 to 9.
      action.index = Draw(rng, 9);
      action.control = DrawMenuPlace(rng);
      break;
    case ActionKind::kDeleteScheme:
      action.index = Draw(rng, kSchemeSlots);
      break;
    case ActionKind::kPause:
      break;
  }
  return action;
}

// The keys as a C string literal would spell them.
QString Spelled(const QString& keys) {
  QString spelled;
  for (const QChar c : keys) {
    if (c == u'\n') {
      spelled += u"\\n"_s;
    } else if (c == u'\t') {
      spelled += u"\\t"_s;
    } else if (c == u'\b') {
      spelled += u"\\b"_s;
    } else {
      spelled += c;
    }
  }
  return spelled;
}

// The empty return below is reached only by a value outside the enum.
QString CaretWords(Caret caret) {
  switch (caret) {
    case Caret::kEnd:
      return u"at the end of"_s;
    case Caret::kStart:
      return u"at the start of"_s;
    case Caret::kWhole:
      return u"in place of the whole text of"_s;
  }
  return {};
}

// A drop with no control is described as landing on the window.
QString RouteWords(Route route, const QString& control) {
  switch (route) {
    case Route::kShortcut:
      return u"with its shortcut"_s;
    case Route::kMenu:
      return u"from the right-click menu of "_s + control;
    case Route::kDrop:
      return u"by a drop on "_s + (control.isEmpty() ? u"the window"_s : control);
  }
  return {};
}

// Even indices act on min and odd ones on max. Halves 0 and 1 press Up and Down; higher halves
// type half minus two. Index 13 gives 13 / 2 = 6, so "type 4 into max".
QString BoundWords(int index) {
  const QString bound = index % 2 == 0 ? u"min"_s : u"max"_s;
  switch (index / 2) {
    case 0:
      return u"Up on "_s + bound;
    case 1:
      return u"Down on "_s + bound;
    default:
      return QStringLiteral("type %1 into ").arg(index / 2 - 2) + bound;
  }
}

// Slot files are numbered from 1; which indexes the good or refused scheme tables.
QString SchemeFileWords(int index) {
  const OpenChoice choice = OpenChoiceAt(index);
  switch (choice.kind) {
    case OpenKind::kSlot:
      return QStringLiteral("方案%1.numshrink.json").arg(choice.which + 1);
    case OpenKind::kGood:
      return QString::fromUtf8(GoodSchemes()[static_cast<std::size_t>(choice.which)].file_name);
    case OpenKind::kRefused:
      return QString::fromUtf8(RefusedFiles()[static_cast<std::size_t>(choice.which)].file_name);
    case OpenKind::kMissing:
      return u"a file that is not there"_s;
    case OpenKind::kFolder:
      return u"a folder"_s;
    case OpenKind::kCancel:
      return u"nothing (cancel)"_s;
  }
  return {};
}

// The save counterpart of SchemeFileWords, read through SaveChoiceAt.
QString SaveTargetWords(int index) {
  const SaveChoice choice = SaveChoiceAt(index);
  switch (choice.kind) {
    case SaveKind::kSlot:
      return QStringLiteral("方案%1.numshrink.json").arg(choice.slot + 1);
    case SaveKind::kMissingFolder:
      return u"a folder that does not exist"_s;
    case SaveKind::kFolder:
      return u"a path that is a folder"_s;
    case SaveKind::kCancel:
      return u"nowhere (cancel)"_s;
  }
  return {};
}

}  // namespace

// One generator serves the whole list, which gives the prefix property the header promises.
std::vector<Action> GenerateActions(std::uint64_t seed, std::size_t count) {
  std::mt19937_64 rng(seed);
  std::vector<Action> actions;
  actions.reserve(count);
  for (std::size_t i = 0; i < count; ++i) actions.push_back(NextAction(rng));
  return actions;
}

QString WindowName(WindowId window) {
  // The names must stay in WindowId order, since the enum value is the index.
  constexpr std::array<const char16_t*, kWindowCount> kNames{
      u"主窗口",           u"后三交集工具",       u"后二交集工具",
      u"后三后二交集工具", u"后三条件统计与容错", u"后二条件统计与容错",
      u"后三更多条件",     u"后二更多条件"};
  return QString::fromUtf16(kNames[static_cast<std::size_t>(window)]);
}

std::string Describe(const Action& action) {
  // Only the kinds that act on a box or button use this; the window kinds use WindowName alone.
  const QString in = action.control + u" ("_s + WindowName(action.window) + u')';
  QString words;
  switch (action.kind) {
    case ActionKind::kType:
      words = u"type \""_s + Spelled(action.keys) + u"\" "_s + CaretWords(action.caret) + u' ' + in;
      break;
    case ActionKind::kPaste:
      words = QStringLiteral("paste text #%1 (%2) ")
                  .arg(action.index)
                  .arg(QString::fromUtf8(PasteTextAt(action.index).name)) +
              CaretWords(action.caret) + u' ' + in;
      break;
    case ActionKind::kDoubleClick:
      words = u"double-click "_s + in;
      break;
    case ActionKind::kClick:
      words = u"click "_s + in;
      break;
    case ActionKind::kUndo:
      words = u"Ctrl+Z in "_s + in;
      break;
    case ActionKind::kRedo:
      words = (action.index == 0 ? u"Ctrl+Y in "_s : u"Ctrl+Shift+Z in "_s) + in;
      break;
    case ActionKind::kOpenStatistics:
      words = action.route == Route::kMenu
                  ? u"条件统计与容错… from the right-click menu of "_s + action.control
                  : u"Ctrl+T with the focus in "_s + action.control;
      break;
    case ActionKind::kOpenMore:
      words = action.route == Route::kMenu
                  ? u"更多条件 from the right-click menu of "_s + action.control
                  : u"Ctrl+M with the focus in "_s + action.control;
      break;
    case ActionKind::kChip:
      // A negative index is the row's 清; any other index is a chip.
      words = (action.index < 0
                   ? u"click 清 of the row "_s + action.control
                   : QStringLiteral("click the chip of value #%1 in the row ").arg(action.index) +
                         action.control) +
              u" of "_s + WindowName(action.window);
      break;
    case ActionKind::kMinimise:
      words = u"minimise "_s + WindowName(action.window);
      break;
    case ActionKind::kRestore:
      words = u"restore "_s + WindowName(action.window);
      break;
    case ActionKind::kClose:
      words = u"close "_s + WindowName(action.window);
      break;
    case ActionKind::kTick:
      words = QStringLiteral("Space on the 容错 tick of row %1 of ").arg(action.index) +
              WindowName(action.window);
      break;
    case ActionKind::kBound:
      words = BoundWords(action.index) + u" of "_s + WindowName(action.window);
      break;
    case ActionKind::kSaveScheme:
      words = u"save the scheme to "_s + SaveTargetWords(action.index) + u' ' +
              RouteWords(action.route, action.control);
      break;
    case ActionKind::kOpenScheme:
      words = u"open "_s + SchemeFileWords(action.index) + u' ' +
              RouteWords(action.route, action.control);
      break;
    case ActionKind::kOpenRecent:
      words = QStringLiteral("open entry %1 of 最近方案 from the right-click menu of ")
                  .arg(action.index + 1) +
              action.control;
      break;
    case ActionKind::kDeleteScheme:
      words = QStringLiteral("another program deletes 方案%1.numshrink.json").arg(action.index + 1);
      break;
    case ActionKind::kPause:
      words = u"pause"_s;
      break;
  }
  // The line comes back as UTF-8.
  return words.toStdString();
}

}  // namespace shrink::monkey
