// Long texts for the tests at the edges of the box limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shrink::test_support {

// `piece` `times` over. Made by doubling, so that texts of millions of
// characters are made quickly in a sanitized build too.
inline std::string Repeat(std::string_view piece, std::size_t times) {
  const std::size_t size = piece.size() * times;
  if (size == 0) return {};
  std::string text(piece);
  text.reserve(size);
  while (text.size() * 2 <= size) text += text;
  text.append(text, 0, size - text.size());
  return text;
}

}  // namespace shrink::test_support
