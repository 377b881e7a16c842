#include "app/toolkit/piece_counter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace shrink::gui {
namespace {

// The characters that end a piece in a box's own text: a line break there is
// U+2029 between lines or a pasted U+2028, both read as "\r\n".
bool IsSeparator(QChar c) {
  return c == u' ' || c == u',' || c == u'\t' || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

// The separators inside one line, added to the box's total while the line
// lives. Only lines that hold a separator carry one, so a base of one number
// a line costs no memory.
class LineSeparators : public QTextBlockUserData {
 public:
  LineSeparators(std::shared_ptr<std::size_t> total, std::size_t count)
      : total_(std::move(total)), count_(count) {
    *total_ += count_;
  }
  ~LineSeparators() override { *total_ -= count_; }
  LineSeparators(const LineSeparators&) = delete;
  LineSeparators& operator=(const LineSeparators&) = delete;

  void Set(std::size_t count) {
    *total_ -= count_;
    count_ = count;
    *total_ += count_;
  }

 private:
  std::shared_ptr<std::size_t> total_;
  std::size_t count_;
};

// Gives `line` a note of `count` separators, or none for none.
void Note(QTextBlock line, std::size_t count, const std::shared_ptr<std::size_t>& total) {
  auto* note = static_cast<LineSeparators*>(line.userData());
  if (note == nullptr) {
    if (count != 0) line.setUserData(new LineSeparators(total, count));
  } else if (count == 0) {
    line.setUserData(nullptr);  // deletes the note
  } else {
    note->Set(count);
  }
}

// Beyond this many lines ahead, finding a line by its number is quicker than
// stepping to it.
constexpr int kFarLines = 64;

}  // namespace

PieceCounter::PieceCounter(QPlainTextEdit* box)
    : QObject(box),
      document_(box->document()),
      inner_separators_(std::make_shared<std::size_t>(0)) {
  NoteLines(0, document_->characterCount());
  // The document reports each change before it signals textChanged, so the
  // notes are current in every handler of that signal.
  connect(document_, &QTextDocument::contentsChange, this,
          [this](int from, int /*removed*/, int added) { NoteLines(from, added); });
}

std::size_t PieceCounter::Count() const {
  // The document ends with a paragraph separator of its own, never read.
  const int characters = document_->characterCount() - 1;
  if (characters <= 0) return 0;
  const bool ends_in_piece = !IsSeparator(document_->characterAt(characters - 1));
  return *inner_separators_ + static_cast<std::size_t>(document_->blockCount() - 1) +
         (ends_in_piece ? 1 : 0);
}

void PieceCounter::NoteLines(int from, int added) {
  // A change reported up to the document's end may count its closing
  // separator, which no line holds.
  const int end = std::min(from + added, document_->characterCount() - 1);
  const QTextBlock first = document_->findBlock(from);
  const QTextBlock last = document_->findBlock(end);
  if (!first.isValid() || !last.isValid()) return;
  // The touched lines in one read. Lines inside the change are new and carry
  // no note; only the first and the last may keep a stale one. A paste of a
  // million lines of one number each so visits two lines, not a million.
  QTextCursor touched(document_);
  touched.setPosition(first.position());
  touched.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  const QString text = touched.selectedText();

  QTextBlock line = first;
  int line_index = 0;
  int index = 0;
  std::size_t count = 0;
  // Walks `line` forward to the line at `index`; far jumps go through the
  // document's index of lines.
  const auto reach = [&](int target) {
    if (target - line_index > kFarLines) {
      line = document_->findBlockByNumber(first.blockNumber() + target);
    } else {
      for (; line_index < target; ++line_index) line = line.next();
    }
    line_index = target;
  };
  for (const QChar c : text) {
    if (c != QChar::ParagraphSeparator) {
      count += IsSeparator(c) ? 1 : 0;
      continue;
    }
    if (index == 0 || count != 0) {
      reach(index);
      Note(line, count, inner_separators_);
    }
    ++index;
    count = 0;
  }
  Note(last, count, inner_separators_);
}

}  // namespace shrink::gui
