/*
 * ShrinkActions keeps `failing` as the current failing list, and only replaces it with a candidate
 * that still fails. The result therefore fails whenever the input does, even when the budget runs
 * out. Every candidate goes through `fails`, which passes it and its result on to `tried`.
 */
#include "tests/app/monkey/shrink_actions.h"

#include <algorithm>

namespace shrink::monkey {

ActionIndices ShrinkActions(
    ActionIndices failing, const std::function<bool(const ActionIndices&)>& still_fails,
    std::chrono::seconds budget,
    const std::function<void(const ActionIndices& candidate, bool failed)>& tried) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  const auto in_time = [&] { return std::chrono::steady_clock::now() < deadline; };
  const auto fails = [&](const ActionIndices& candidate) {
    const bool failed = still_fails(candidate);
    if (tried) tried(candidate, failed);
    return failed;
  };

  // Tails of 8, 32, 128 and so on; a tail is tried only while it is shorter than the list, and the
  // first tail that fails replaces the list.
  for (std::size_t tail = 8; tail < failing.size() && in_time(); tail *= 4) {
    const ActionIndices last(failing.end() - static_cast<std::ptrdiff_t>(tail), failing.end());
    if (fails(last)) {
      failing = last;
      break;
    }
  }

  std::size_t parts = 2;
  while (failing.size() >= 2 && in_time()) {
    // Rounds up so the chunks cover the whole list: 10 actions in 3 parts gives chunks of 4, 4 and
    // 2.
    const std::size_t chunk = (failing.size() + parts - 1) / parts;
    bool dropped = false;
    for (std::size_t start = 0; start < failing.size() && in_time(); start += chunk) {
      ActionIndices rest(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t end = std::min(start + chunk, failing.size());
      rest.insert(rest.end(), failing.begin() + static_cast<std::ptrdiff_t>(end), failing.end());
      if (fails(rest)) {
        failing = std::move(rest);
        parts = std::max<std::size_t>(parts - 1, 2);
        dropped = true;
        break;
      }
    }
    if (dropped) continue;
    // Stops once the chunks are single actions and none of them could be dropped.
    if (parts >= failing.size()) break;
    parts = std::min(parts * 2, failing.size());
  }
  return failing;
}

}  // namespace shrink::monkey
