// Tooltips that show their text as written. Qt shows a tooltip as rich text
// when it guesses it might be, so a line read from a draw file or a scheme
// ("<img src=…>", "<b>") would be drawn, or load a local image: every text
// that may come from a file goes through here on its way to a tooltip.
#pragma once

#include <QString>

namespace shrink::gui {

// `text` as a tooltip that shows it character for character, its spaces and
// line breaks kept and long lines wrapped.
[[nodiscard]] QString WrappedTip(const QString& text);
// The same, left as it is when Qt would show it as plain text anyway.
[[nodiscard]] QString PlainTip(const QString& text);

}  // namespace shrink::gui
