// How much text a box holds, and so how much any reader of a box's text
// takes: the windows, the schemes, the command line and the draw reader all
// read within these, so the limits sit below every one of them.
#pragma once

#include <cstddef>

namespace shrink {

// Characters (UTF-16 code units, as the window counts them; "\r\n" counts one)
// a list box holds at most.
inline constexpr std::size_t kListBoxCharacterLimit = 8'000'000;
// Lines a list box holds at most.
inline constexpr std::size_t kListBoxLineLimit = 2'000'000;
// Characters a bold-group box holds at most (one line).
inline constexpr std::size_t kBoldGroupCharacterLimit = 32'767;
// Characters a digit box holds at most (one line).
inline constexpr std::size_t kDigitBoxCharacterLimit = 10;
// Characters and lines a value-set condition holds at most: many times its
// longest canonical text (107 characters), and far from a base's size.
inline constexpr std::size_t kValueSetCharacterLimit = 1000;
inline constexpr std::size_t kValueSetLineLimit = 1000;

// The most bytes a text of `characters` characters can take as UTF-8: three
// a character (a character past U+FFFF takes four bytes for two, a line
// break at most two for one), so that a file longer than this is refused
// without being read whole.
[[nodiscard]] constexpr std::size_t Utf8ByteLimit(std::size_t characters) { return 3 * characters; }

}  // namespace shrink
