// The live count of a multi-line box: how many pieces the engine's
// CountPieces finds in the text the box shows (control_text.h), kept up to
// date at every change by reading only the lines the change touched.
//
// Counting the whole text at every keystroke would read a base of a million
// lines out of the box, convert it and scan it each time. The count depends
// only on the separators, so it is kept as three parts the box knows or can
// keep: every line break is a separator (the document's block count), a
// line's own spaces, commas, tabs and U+2028 are noted on that line (block
// user data, which the document deletes with its line), and a last piece
// counts when the text does not end at a separator.
#pragma once

#include <QObject>
#include <cstddef>
#include <memory>

class QPlainTextEdit;
class QTextDocument;

namespace shrink::gui {

class PieceCounter : public QObject {
 public:
  // Counts `box`'s text from now on; the counter is a child of the box, which
  // must keep its document.
  explicit PieceCounter(QPlainTextEdit* box);

  // CountPieces of the box's text as ControlText reads it. Up to date inside
  // any handler of the box's textChanged signal.
  [[nodiscard]] std::size_t Count() const;

 private:
  // Notes the separators of each line that [from, from + added) touches.
  void NoteLines(int from, int added);

  QTextDocument* document_;
  // The separators inside the lines; shared with the notes on each line,
  // which the document may delete after the counter.
  std::shared_ptr<std::size_t> inner_separators_;
};

}  // namespace shrink::gui
