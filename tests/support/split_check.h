// The keep/drop split check: a keep condition and its drop twin share out a
// list, every member landing in exactly one of the two results, each in list
// order. A member's fate depends on its text alone, so a member that comes
// next in both results is a fault either way.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace shrink::test_support {

// What keeps `kept` and `dropped` from holding every one of `members` exactly
// once, in order: the first member in both or in neither, or what is left
// over; the empty text when they do.
inline std::string SplitFault(std::span<const std::string_view> members,
                              std::span<const std::string_view> kept,
                              std::span<const std::string_view> dropped) {
  std::size_t k = 0;
  std::size_t d = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const bool in_kept = k < kept.size() && kept[k] == members[i];
    const bool in_dropped = d < dropped.size() && dropped[d] == members[i];
    if (in_kept == in_dropped) {
      return "member " + std::to_string(i) + " \"" + std::string(members[i]) + "\" is " +
             (in_kept ? "both kept and dropped" : "neither kept nor dropped");
    }
    ++(in_kept ? k : d);
  }
  if (k != kept.size() || d != dropped.size()) return "a result holds members not in the list";
  return "";
}

}  // namespace shrink::test_support
