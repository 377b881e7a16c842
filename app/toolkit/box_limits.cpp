#include "app/toolkit/box_limits.h"

#include <QByteArray>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

#include "app/toolkit/control_text.h"
#include "app/toolkit/message_box.h"
#include "filters/box_limits.h"
#include "filters/box_text.h"

namespace shrink::gui {
namespace {

ShownSize SizeOf(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return SizeAsShown(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace

bool PasteFits(const QPlainTextEdit& box, const QString& pasted) {
  // A box keeps a line break as a paragraph separator and a selection gives
  // its breaks as such too; a U+2028 stays as pasted, and is a break all the
  // same. Each piece is counted by the engine's rule, the one a save checks.
  const ShownSize held = SizeAsShown(ControlText(&box));
  const ShownSize replaced = SizeOf(box.textCursor().selectedText());
  const ShownSize added = SizeOf(pasted);
  const std::size_t characters = held.characters - replaced.characters + added.characters;
  const std::size_t lines = held.line_breaks - replaced.line_breaks + added.line_breaks + 1;
  return characters <= kListBoxCharacterLimit && lines <= kListBoxLineLimit;
}

void TellPasteRefused(QWidget* box) { ShowMessage(box->window(), "信息：", PasteRefusedMessage()); }

void TellBoldGroupBoxFull(QWidget* box) {
  ShowMessage(box->window(), "信息：", BoldGroupCutMessage());
}

}  // namespace shrink::gui
