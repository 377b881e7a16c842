// A window's form as data: one row per control, in creation order, and the
// frame around it. No window toolkit here: the desktop's form builder
// (app/toolkit/form_builder.h) turns a table into widgets, the web page lays
// out its own elements from the same rows, and tests walk the same tables.
#pragma once

#include <cstddef>
#include <span>

namespace shrink::forms {

// What a row creates, and with it every setting that comes with the kind.
//
// | kind            | widget          | input                              | double-click   |
// |-----------------|-----------------|------------------------------------|----------------|
// | kGroupBox       | QGroupBox       | framed container with a caption    |                |
// | kLabel          | QLabel          | plain text; "\r\n" starts a line   |                |
// | kColumnCaption  | QLabel          | plain text over two boxes side by  |                |
// |                 |                 | side; a space half a Chinese       |                |
// |                 |                 | character wide                     |                |
// | kButton         | WrappingButton  | caption wraps to fit the button    |                |
// | kDigitBox       | QLineEdit       | keys 0-9 and "-" only, 10 chars    | empties it     |
// | kBoldGroupBox   | QLineEdit       | any text, 32767 chars, told        | empties it     |
// | kListBox        | TextBox         | any text, Enter starts a line      | empties it     |
// | kResultBox      | TextBox         | read-only                          | copies it      |
// | kCountBox       | QLineEdit       | read-only, centred                 |                |
// | kInputBox       | TextBox         | any text, Enter starts a line      |                |
// | kToolResultBox  | TextBox         | read-only                          |                |
//
// Every multi-line box wraps its lines at the box width and keeps a vertical
// scroll bar; Tab moves on to the next control rather than typing a tab, so
// the keyboard can walk the form (pasted tabs still arrive). Emptying by
// double-click can be undone with Ctrl+Z in that box. A paste that would take
// a multi-line box past its limits is refused with a message (box_limits.h).
// The kind is also set as the widget's "boxKind" property, which the themed
// look styles.
enum class ControlKind {
  kGroupBox,
  kLabel,
  // A caption over two boxes side by side: the spaces between its two words
  // put the second word over the right-hand box. That takes a font whose
  // space is about half a Chinese character wide, as in the classic Chinese
  // UI fonts; in the window's font a space is a quarter, and the second word
  // would start over the left box.
  kColumnCaption,
  kButton,
  kDigitBox,
  kBoldGroupBox,
  kListBox,
  kResultBox,
  kCountBox,
  kInputBox,
  kToolResultBox,
};

// What a double-click on a box does.
enum class DoubleClick { kNothing, kEmpties, kCopies };

// What a kind of control is, as every front end builds it (the table above).
struct ControlTraits {
  bool box = false;         // an edit box, named by the caption beside it
  bool multi_line = false;  // several lines, wrapped at the box width
  bool read_only = false;   // the program writes it, the user does not
  DoubleClick double_click = DoubleClick::kNothing;
};

// Every kind is listed and none falls to a default, so a new kind is a
// compiler warning (-Wswitch) here until it is given its traits.
constexpr ControlTraits TraitsOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kGroupBox:
    case ControlKind::kLabel:
    case ControlKind::kColumnCaption:
    case ControlKind::kButton:
      return {};
    case ControlKind::kDigitBox:
    case ControlKind::kBoldGroupBox:
      return {.box = true, .double_click = DoubleClick::kEmpties};
    case ControlKind::kListBox:
      return {.box = true, .multi_line = true, .double_click = DoubleClick::kEmpties};
    case ControlKind::kResultBox:
      return {
          .box = true, .multi_line = true, .read_only = true, .double_click = DoubleClick::kCopies};
    case ControlKind::kCountBox:
      return {.box = true, .read_only = true};
    case ControlKind::kInputBox:
      return {.box = true, .multi_line = true};
    case ControlKind::kToolResultBox:
      return {.box = true, .multi_line = true, .read_only = true};
  }
  return {};
}

// What a control does in its window, for every front end to find it by
// rather than by its name: the tool windows' inputs, results, counts and
// buttons. The rows of the main window's form need none: its boxes are the
// panels' steps (filters/panels.h).
enum class ControlRole {
  kNone,
  kBase,            // a base to intersect, in order (A to D)
  kLastThreeInput,  // the last-three and last-two tool's last-three base
  kLastThreeCount,  // the live count of that input
  kLastTwoInput,    // the tool's last-two numbers
  kLastTwoCount,    // the live count of those
  kResult,          // the tool's result box
  kResultCount,     // the count of the result
  kIntersect,       // the button that intersects the inputs
  kClearBases,      // the button that empties every base
  kExtract,         // the button 提取后三后两位号码
};

// One control. Positions are in pixels relative to the parent's top-left.
// Texts are UTF-8 and follow the toolkit's "\r\n" convention (control_text.h).
struct ControlRow {
  ControlKind kind;
  const char* name;    // object name, unique on the form: "编辑框46", "按钮3"
  const char* parent;  // object name of an earlier row, or "" for the window
  int x;
  int y;
  int width;
  int height;
  const char* text = "";
  // What a screen reader calls the control when it has no text of its own:
  // the words of the label beside or above a box.
  const char* accessible_name = "";
  ControlRole role = ControlRole::kNone;
};

// The name of the `index`-th row of `form` (in table order) that has `role`,
// or nullptr when there are fewer.
constexpr const char* RoleName(std::span<const ControlRow> form, ControlRole role,
                               std::size_t index = 0) {
  for (const ControlRow& row : form) {
    if (row.role != role) continue;
    if (index == 0) return row.name;
    --index;
  }
  return nullptr;
}

// A window's outer size in pixels, its frame included.
struct FrameSize {
  int width;
  int height;
};

// What a window shows around its form: the caption, the outer size and
// whether the title bar has a minimise button.
struct WindowFrame {
  const char* caption;
  FrameSize outer_size;
  bool minimise_button;
};

}  // namespace shrink::forms
