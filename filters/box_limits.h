// How much each kind of condition box holds. The windows enforce these on
// typing and pasting; a scheme file must keep within them too, so that a loaded
// scheme shows exactly what it says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "filters/boxes.h"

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

// What the user is told when a paste would take a list box past its limits:
// nothing of it was pasted, and what a box holds.
[[nodiscard]] std::string PasteRefusedMessage();

// What the user is told when a bold-group box took a paste only up to its limit.
[[nodiscard]] std::string BoldGroupCutMessage();

// Why a box of `kind` cannot hold `text` as it stands (too long, a line break
// in a one-line box, not valid UTF-8), or the empty text when it can.
[[nodiscard]] std::string BoxRefusal(BoxKind kind, std::string_view text);

}  // namespace shrink
