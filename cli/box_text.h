// Text as a window's box holds it. A multi-line box (a list box, a tool's
// input or result) shows every kind of line break as one, and reads each as
// "\r\n"; a one-line box (a digit or bold-group box) holds its text as typed.
// The command line reads files and option texts through this, so that a
// file gives what pasting it into the box would.
#pragma once

#include <string>
#include <string_view>

#include "filters/boxes.h"

namespace shrink::cli {

// The text as a multi-line box reads it after it was pasted or written:
// "\r\n", a lone "\r", a lone "\n", U+2028 and U+2029 each become "\r\n";
// every other byte stays.
[[nodiscard]] std::string AsMultiLineBoxReads(std::string_view text);

// The text as a condition box of `kind` reads it once pasted: multi-line for
// a list box, unchanged for a one-line box.
[[nodiscard]] std::string AsBoxReads(BoxKind kind, std::string_view text);

}  // namespace shrink::cli
