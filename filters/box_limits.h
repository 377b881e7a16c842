// How much each kind of condition box holds. The windows enforce these on
// typing and pasting; a scheme file must keep within them too, so that a loaded
// scheme shows exactly what it says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "filters/boxes.h"
#include "numbers/read_limits.h"

namespace shrink {

// The most bytes a text that a box of `kind` holds can take as UTF-8
// (Utf8ByteLimit of its characters).
[[nodiscard]] std::size_t BoxByteLimit(BoxKind kind);

// What the user calls a box of `kind` in messages: "数字框", "胆组框", "号码框".
[[nodiscard]] std::string_view BoxWords(BoxKind kind);

// What the user is told when a paste would take a list box past its limits:
// nothing of it was pasted, and what a box holds.
[[nodiscard]] std::string PasteRefusedMessage();

// What the user is told when a bold-group box took a paste only up to its limit.
[[nodiscard]] std::string BoldGroupCutMessage();

// Why a box of `kind` cannot hold `text` as it stands (too long, a line break
// in a one-line box, not valid UTF-8), or the empty text when it can.
[[nodiscard]] std::string BoxRefusal(BoxKind kind, std::string_view text);

// Why the step's box cannot take `text`: BoxRefusal of its kind, then, for a
// value-set condition, ValueSetRefusal of its family. The check every front
// end makes on a text it did not type itself (a scheme, the command line).
[[nodiscard]] std::string StepRefusal(const PipelineStep& step, std::string_view text);

}  // namespace shrink
