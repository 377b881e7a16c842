// How messages put a key, a name or a text a user gave in quotes, alike in
// the engine's refusals, the schemes' and the command line's.
#pragma once

#include <string>
#include <string_view>

namespace shrink {

// The text in the quotes the messages put around keys and names: “text”.
[[nodiscard]] inline std::string Quoted(std::string_view text) {
  return "“" + std::string(text) + "”";
}

}  // namespace shrink
