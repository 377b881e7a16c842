/*
 * Marks every entry that is a number of exactly the width in a flag table, so number keys are
 * answered by indexing. Any other key goes to a set of views of the remaining entries, built on
 * the first such lookup.
 */
#include "numbers/typed_entries.h"

#include "numbers/member_places.h"
#include "numbers/pieces.h"

namespace shrink {

TypedEntries::TypedEntries(std::string_view typed, int width) : typed_(typed), width_(width) {
  ForEachPiece<Separators::kTyped>(typed_, [this](std::string_view entry) {
    // A repeated entry only sets the same flag again.
    if (const auto number = NumberOf(entry)) numbers_[*number] = true;
  });
}

bool TypedEntries::Contains(std::string_view key) const {
  // At width 3, the key "042" reads flag 42. The key "42" fails MemberValue and is looked up in
  // the set instead.
  if (const auto number = NumberOf(key)) return numbers_[*number];
  if (!others_) {
    others_.emplace();
    ForEachPiece<Separators::kTyped>(typed_, [this](std::string_view entry) {
      if (!NumberOf(entry)) others_->insert(entry);
    });
  }
  return others_->contains(key);
}

std::optional<int> TypedEntries::NumberOf(std::string_view text) const {
  // Wider numbers would index past the table; they are looked up as text.
  if (width_ > kTableWidth) return std::nullopt;
  return MemberValue(text, width_);
}

}  // namespace shrink
