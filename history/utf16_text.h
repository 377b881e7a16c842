// Text from UTF-16 bytes: a spreadsheet saves its "Unicode text" so, and
// whatever the program shows of such a file is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace shrink {

// The UTF-16 `bytes` (no byte-order mark; big-endian when `big_endian`) as
// UTF-8. A surrogate without its partner and a last odd byte each become
// U+FFFD, so that any bytes give well-formed UTF-8.
[[nodiscard]] std::string Utf16ToUtf8(std::string_view bytes, bool big_endian);

}  // namespace shrink
