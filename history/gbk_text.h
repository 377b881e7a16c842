// Text from bytes that may be GBK: draw files come from Chinese Windows as
// often as from elsewhere, and whatever the program shows of them is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace shrink {

// The GBK `bytes` as UTF-8, as Python's 'gbk' codec with errors='replace'
// reads them: an ASCII byte stands for itself, a lead byte and its trail for
// the table's character; any other byte becomes U+FFFD and the next byte is
// read afresh.
[[nodiscard]] std::string GbkToUtf8(std::string_view bytes);

// `bytes` unchanged when they are well-formed UTF-8, else read as GBK.
[[nodiscard]] std::string TextAsUtf8(std::string_view bytes);

}  // namespace shrink
