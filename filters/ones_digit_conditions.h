// The ones-digit conditions: "定个位"/"杀个位" of the last-three panel and
// "保留个位"/"删除个位" of the last-two panel test the same place, a member's
// last character, so both panels run these two.
#pragma once

#include <string>
#include <string_view>

namespace shrink {

// Members whose last character (the ones digit, for both widths) is listed.
[[nodiscard]] std::string KeepOnesDigit(std::string_view list, std::string_view condition);
// Members whose last character is not listed.
[[nodiscard]] std::string DropOnesDigit(std::string_view list, std::string_view condition);

}  // namespace shrink
