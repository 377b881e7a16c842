#include "app/toolkit/box_actions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

#include "app/toolkit/clipboard.h"
#include "app/toolkit/control_text.h"

namespace shrink::gui {

void ClearBoxOnDoubleClick(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    if (line->text().isEmpty()) {
      Q_EMIT line->textChanged(QString());
      return;
    }
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
    if (edit->document()->isEmpty()) {
      Q_EMIT edit->textChanged();
      return;
    }
  }
  ReplaceBoxText(box, "");
}

void CopyBoxOnDoubleClick(const QWidget* box) { PutOnClipboard(ControlText(box)); }

void ReplaceBoxText(QWidget* box, std::string_view text) {
  // Editing a selection of everything, rather than writing the text the way
  // SetControlText does, keeps the undo history: writing would drop it.
  const QString replacement = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->selectAll();
    if (replacement.isEmpty()) {
      line->del();
    } else {
      line->insert(replacement);
    }
    return;
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
    // The cursor turns "\r\n", a lone "\r" and "\n" into line breaks, as a paste does.
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(replacement);
    cursor.endEditBlock();
  }
}

}  // namespace shrink::gui
