// What a double-click does to an edit box (forms/form_table.h says which kinds),
// and the undoable rewrite a loaded scheme makes of a condition box.
#pragma once

#include <string_view>

class QWidget;

namespace shrink::gui {

// Empties the box; nothing else changes. The box signals textChanged once,
// even when it was empty already. The emptying is an edit of its own: Ctrl+Z
// in the box brings the text back, so a stray double-click loses no typing.
void ClearBoxOnDoubleClick(QWidget* box);

// Puts the box's text on the clipboard as plain text (the empty text too);
// the box is not changed.
void CopyBoxOnDoubleClick(const QWidget* box);

// Replaces the whole text of an edit box with `text` (UTF-8, a line break
// "\r\n" as control_text.h reads it) as one edit of its own, so Ctrl+Z in the
// box brings the earlier text back, whatever was typed before it. The text
// must fit the box (a one-line box takes no line break).
void ReplaceBoxText(QWidget* box, std::string_view text);

}  // namespace shrink::gui
