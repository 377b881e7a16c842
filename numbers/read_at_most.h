// Reading an input whose length is not known beforehand up to a limit: a
// device or a pipe may never end, so the input is refused as soon as the
// bytes read pass the limit, not once it ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace shrink {

// The bytes `read_some` gives until it gives none, or nullopt as soon as
// more than `byte_limit` came. `read_some(buffer, size)` writes at most
// `size` bytes into `buffer` and returns how many it wrote, 0 at the end; a
// failure to read is for it to throw.
template <typename ReadSome>
[[nodiscard]] std::optional<std::string> ReadAtMost(std::size_t byte_limit, ReadSome read_some) {
  std::string bytes;
  char buffer[1 << 16];
  while (const std::size_t got = read_some(buffer, sizeof buffer)) {
    if (got > byte_limit - bytes.size()) return std::nullopt;
    bytes.append(buffer, got);
  }
  return bytes;
}

}  // namespace shrink
