// Text as a window's box holds it: the one rule for what a line break is,
// how a box reads one back, and how much of a box a text takes. A multi-line
// box (a list box, a tool's input or result) shows every kind of line break
// as one and reads each as "\r\n"; a one-line box (a digit or bold-group box)
// holds its text as typed. The windows, the command line and the schemes all
// count and read texts through this.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "filters/boxes.h"

namespace shrink {

// The bytes of the line break that starts at `at`: 2 for "\r\n", 1 for a lone
// "\r" or "\n", 3 for U+2028 or U+2029, 0 when none starts there.
[[nodiscard]] std::size_t LineBreakLength(std::string_view text, std::size_t at);

// How much of a box a well-formed UTF-8 text takes: its characters as UTF-16
// code units (as the window counts them: a character past U+FFFF takes two,
// a line break of any kind one) and its line breaks.
struct ShownSize {
  std::size_t characters = 0;
  std::size_t line_breaks = 0;
};
[[nodiscard]] ShownSize SizeAsShown(std::string_view text);

// The text as a multi-line box reads it after it was pasted or written:
// every line break becomes "\r\n"; every other byte stays.
[[nodiscard]] std::string AsMultiLineBoxReads(std::string_view text);

// Whether a box of `kind` may hold line breaks, each read as "\r\n".
[[nodiscard]] constexpr bool IsMultiLine(BoxKind kind) {
  return kind == BoxKind::kList || kind == BoxKind::kValueSet;
}

// The text as a condition box of `kind` reads it once pasted: multi-line for
// a list box or a value set, unchanged for a one-line box.
[[nodiscard]] std::string AsBoxReads(BoxKind kind, std::string_view text);

}  // namespace shrink
