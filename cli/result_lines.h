// What the commands that give a list print: the result as the window's
// result box shows it on one line, and its count as the window's label
// shows it on the next.
#pragma once

#include <string>
#include <string_view>

namespace shrink::cli {

// Makes the count label of a shown result: CountLabel or CountLabelWithColon.
using CountLabeler = std::string (*)(std::string_view list);

// `result` as a result box shows it once written, a line break, the label
// `count_label` gives for that shown text, and a line break.
[[nodiscard]] std::string ResultLines(std::string_view result, CountLabeler count_label);

}  // namespace shrink::cli
