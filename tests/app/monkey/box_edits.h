// What typing and pasting should do to the text of each kind of box, worked
// out here from what the user is promised (digit boxes take 0-9 and "-" from
// the keyboard and ten characters, a bold-group box 32767 and says when it is
// full, a multi-line box refuses a paste past its limits as a whole, Enter
// starts a line, Tab moves on) and from the standard editing keys; never by
// asking the boxes. Texts are held as the widget holds them: a multi-line
// box keeps each line break as U+2029.
#pragma once

#include <QString>
#include <QStringView>
#include <string>

#include "tests/app/monkey/actions.h"

namespace shrink::monkey {

enum class BoxBehaviour {
  kDigits,     // one line, keys 0-9 and "-", 10 characters
  kBoldGroup,  // one line, 32767 characters, a cut paste is told
  kFreeLine,   // one line, 32767 characters, nothing told (查号)
  kLines,      // multi-line, pastes within 8,000,000 characters and 2,000,000 lines
  // Results and counts: nothing the keyboard does changes them.
  kReadOnlyLine,
  kReadOnlyLines,
};

[[nodiscard]] bool IsMultiLine(BoxBehaviour behaviour);
[[nodiscard]] bool IsReadOnly(BoxBehaviour behaviour);

// A box's text while keys arrive, with its cursor and selection.
struct Edit {
  QString text;
  qsizetype cursor = 0;
  qsizetype anchor = 0;
  // Any key or paste changed the text on the way.
  bool changed = false;
  // How often the box said it was full (a bold-group box that cut a paste
  // or turned a key away).
  int told_full = 0;
  // A multi-line box refused a paste as too long, and said so.
  bool refused = false;
};

// The text with the caret placed as End / Home / Select All leave it.
[[nodiscard]] Edit PlaceCaret(const QString& text, Caret caret);

// One key of a kType action ("\n" Return, "\b" Backspace, else the text
// the key types: one character, a surrogate pair for an emoji). Tab, which
// moves the focus on, types nothing.
void TypeKey(BoxBehaviour behaviour, Edit& edit, QStringView key);

// Ctrl+V of `pasted`; `image_only` for a clipboard that holds no text.
void Paste(BoxBehaviour behaviour, Edit& edit, const QString& pasted, bool image_only);

// The text as the engine reads the box: each line break "\r\n", UTF-8. A
// multi-line box shows U+2028 as a line break too.
[[nodiscard]] std::string EngineReading(BoxBehaviour behaviour, const QString& held);

// What a box holds once `text` (as the engine writes it, "\r\n" a line
// break) is put into it: a multi-line box takes "\r\n", a lone "\r" and a
// lone "\n" each as one line break.
[[nodiscard]] QString HeldFromEngine(BoxBehaviour behaviour, const std::string& text);

// Whether a scheme can hold the box's text as it stands: a one-line box
// holds no line break of any kind.
[[nodiscard]] bool SchemeCanHold(BoxBehaviour behaviour, const QString& held);

}  // namespace shrink::monkey
