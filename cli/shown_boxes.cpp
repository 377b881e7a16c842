/*
 * Keeps each box's text in a map by box number, rewriting line breaks as a multi-line box reads
 * them.
 */
#include "cli/shown_boxes.h"

#include "filters/box_text.h"

namespace shrink::cli {

std::string ShownBoxes::Text(int box) const {
  const auto text = texts_.find(box);
  // A box never written reads empty without adding an entry.
  return text == texts_.end() ? std::string() : text->second;
}

void ShownBoxes::SetText(int box, std::string_view text) {
  texts_[box] = AsMultiLineBoxReads(text);
}

}  // namespace shrink::cli
