// Whether a text is well-formed UTF-8, as the windows hold every text: a box
// or a scheme file never takes bytes that no character can be made of.
#pragma once

#include <cstddef>
#include <string_view>

namespace shrink {

// The offset of the first byte where `text` stops being well-formed UTF-8
// (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point above U+10FFFF), or std::string_view::npos.
[[nodiscard]] std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace shrink
