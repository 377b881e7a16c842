/*
 * Mirrors, in plain data, what an edit box does to its text when keys are typed or a text is
 * pasted. An Edit holds the text, cursor, anchor and flags; PlaceCaret sets the caret first, then
 * TypeKey or Paste changes it according to the box's behaviour. One-line boxes cut an insert at
 * their limit, while multi-line boxes refuse a whole paste that would pass the character or line
 * limit. EngineReading and HeldFromEngine convert between the box's U+2029 breaks and the "\r\n"
 * text the engine uses.
 */
#include "tests/app/monkey/box_edits.h"

#include <QByteArray>
#include <algorithm>

#include "filters/box_limits.h"

namespace shrink::monkey {
namespace {

constexpr auto kDigitLimit = static_cast<qsizetype>(kDigitBoxCharacterLimit);
// The one-line limit of non-digit boxes, equal to QLineEdit's default maximum length.
constexpr qsizetype kLineLimit = 32767;
constexpr auto kBoxCharacterLimit = static_cast<qsizetype>(kListBoxCharacterLimit);
constexpr auto kBoxLineLimit = static_cast<qsizetype>(kListBoxLineLimit);

// A multi-line box holds each break as U+2029 and can also hold U+2028.
constexpr QChar kParagraphBreak(u'\u2029');
constexpr QChar kLineSeparator(u'\u2028');

qsizetype Limit(BoxBehaviour behaviour) {
  return behaviour == BoxBehaviour::kDigits ? kDigitLimit : kLineLimit;
}

bool HasSelection(const Edit& edit) { return edit.cursor != edit.anchor; }

// The selection may run either way: cursor 2 and anchor 5 remove 3 units from 2.
void RemoveSelection(Edit& edit) {
  if (!HasSelection(edit)) return;
  const qsizetype from = std::min(edit.cursor, edit.anchor);
  edit.text.remove(from, std::abs(edit.cursor - edit.anchor));
  edit.cursor = edit.anchor = from;
  edit.changed = true;
}

void InsertAtCursor(Edit& edit, const QString& inserted) {
  if (inserted.isEmpty()) return;
  edit.text.insert(edit.cursor, inserted);
  edit.cursor += inserted.size();
  edit.anchor = edit.cursor;
  edit.changed = true;
}

// A one-line box takes what fits of a text, up to its limit in UTF-16 code
// units, and says whether any was cut.
bool InsertCut(BoxBehaviour behaviour, Edit& edit, const QString& inserted) {
  // Room is clamped at zero when the text is already at or over the limit. With limit 10 and 8
  // units held, "123" inserts "12" and reports a cut.
  const qsizetype room = std::max<qsizetype>(0, Limit(behaviour) - edit.text.size());
  InsertAtCursor(edit, inserted.left(room));
  return inserted.size() > room;
}

void Backspace(Edit& edit) {
  if (HasSelection(edit)) {
    RemoveSelection(edit);
    return;
  }
  // At the start with nothing selected, the text is unchanged.
  if (edit.cursor == 0) return;
  qsizetype from = edit.cursor - 1;
  // An emoji goes as a whole: both halves of its surrogate pair.
  if (from > 0 && edit.text[from].isLowSurrogate() && edit.text[from - 1].isHighSurrogate()) {
    --from;
  }
  edit.text.remove(from, edit.cursor - from);
  edit.cursor = edit.anchor = from;
  edit.changed = true;
}

// A pasted text as a multi-line box keeps it: "\r\n", "\r" and "\n" each
// one paragraph break.
QString AsParagraphs(const QString& text) {
  QString held;
  held.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      held += kParagraphBreak;
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      held += kParagraphBreak;
    } else {
      held += c;
    }
  }
  return held;
}

}  // namespace

bool IsMultiLine(BoxBehaviour behaviour) {
  return behaviour == BoxBehaviour::kLines || behaviour == BoxBehaviour::kReadOnlyLines;
}

bool IsReadOnly(BoxBehaviour behaviour) {
  return behaviour == BoxBehaviour::kReadOnlyLine || behaviour == BoxBehaviour::kReadOnlyLines;
}

Edit PlaceCaret(const QString& text, Caret caret) {
  Edit edit{text};
  switch (caret) {
    case Caret::kEnd:
      edit.cursor = edit.anchor = text.size();
      break;
    case Caret::kStart:
      break;
    case Caret::kWhole:
      edit.anchor = 0;
      edit.cursor = text.size();
      break;
  }
  return edit;
}

void TypeKey(BoxBehaviour behaviour, Edit& edit, QStringView key) {
  // Tab only leaves the box; read-only boxes take no key.
  if (IsReadOnly(behaviour) || key == u"\t") return;
  if (key == u"\b") {
    Backspace(edit);
    return;
  }
  if (key == u"\n") {
    if (behaviour != BoxBehaviour::kLines) return;
    RemoveSelection(edit);
    InsertAtCursor(edit, QString(kParagraphBreak));
    return;
  }
  if (behaviour == BoxBehaviour::kDigits) {
    const QChar c = key.front();
    // A digit box takes only a single unit from 0 to 9 or "-", so a two-unit emoji is ignored.
    if (key.size() != 1 || !((c >= u'0' && c <= u'9') || c == u'-')) return;
  }
  RemoveSelection(edit);
  if (behaviour == BoxBehaviour::kLines) {
    InsertAtCursor(edit, key.toString());
  } else if (InsertCut(behaviour, edit, key.toString()) && behaviour == BoxBehaviour::kBoldGroup) {
    ++edit.told_full;
  }
}

void Paste(BoxBehaviour behaviour, Edit& edit, const QString& pasted, bool image_only) {
  switch (behaviour) {
    case BoxBehaviour::kReadOnlyLine:
    case BoxBehaviour::kReadOnlyLines:
      return;
    case BoxBehaviour::kLines: {
      if (image_only) return;
      const QString held = AsParagraphs(pasted);
      // The check is on the text as it would stand after the selection is replaced.
      const qsizetype selected = std::abs(edit.cursor - edit.anchor);
      const qsizetype characters = edit.text.size() - selected + held.size();
      const qsizetype from = std::min(edit.cursor, edit.anchor);
      // A U+2028 the box keeps is a line break as much as a paragraph's end.
      const auto breaks = [](QStringView text) {
        return text.count(kParagraphBreak) + text.count(kLineSeparator);
      };
      // Holding "a" U+2029 "b" with nothing selected and pasting "c\nd" gives 1 + 1 - 0 + 1 = 3
      // lines and 3 - 0 + 3 = 6 characters.
      const qsizetype lines =
          1 + breaks(edit.text) - breaks(QStringView(edit.text).mid(from, selected)) + breaks(held);
      if (characters > kBoxCharacterLimit || lines > kBoxLineLimit) {
        // A refused paste leaves text and caret untouched and only sets the flag.
        edit.refused = true;
        return;
      }
      RemoveSelection(edit);
      InsertAtCursor(edit, held);
      return;
    }
    case BoxBehaviour::kDigits:
    case BoxBehaviour::kBoldGroup:
    case BoxBehaviour::kFreeLine: {
      // A line box pastes the clipboard's text, also when there is none: the
      // selection then goes.
      const QString text = image_only ? QString() : pasted;
      // An empty paste with no selection leaves changed unset.
      if (text.isEmpty() && !HasSelection(edit)) return;
      RemoveSelection(edit);
      if (InsertCut(behaviour, edit, text) && behaviour == BoxBehaviour::kBoldGroup) {
        ++edit.told_full;
      }
      return;
    }
  }
}

std::string EngineReading(BoxBehaviour behaviour, const QString& held) {
  // One-line text passes as it is; each multi-line break becomes "\r\n".
  if (!IsMultiLine(behaviour)) return held.toStdString();
  QString read = held;
  read.replace(kParagraphBreak, QStringLiteral("\r\n"))
      .replace(kLineSeparator, QStringLiteral("\r\n"));
  return read.toStdString();
}

QString HeldFromEngine(BoxBehaviour behaviour, const std::string& text) {
  // Each "\r\n" comes back as one U+2029, so a U+2028 sent out returns as U+2029.
  const QString shown = QString::fromStdString(text);
  return IsMultiLine(behaviour) ? AsParagraphs(shown) : shown;
}

bool SchemeCanHold(BoxBehaviour behaviour, const QString& held) {
  // A one-line text is held only when it has none of the four break characters.
  if (IsMultiLine(behaviour)) return true;
  return std::none_of(held.begin(), held.end(), [](QChar c) {
    return c == u'\r' || c == u'\n' || c == kLineSeparator || c == kParagraphBreak;
  });
}

}  // namespace shrink::monkey
