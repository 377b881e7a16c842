// Shortens a list of actions that makes the program fail to one that still
// does (delta debugging): first the last few actions alone, in growing
// numbers, since a fault most often needs only what came just before it;
// then chunks of ever smaller size dropped while the failure stays. Each try
// replays the candidate from a fresh program, so a try costs its length.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace shrink::monkey {

using ActionIndices = std::vector<std::size_t>;

// The shortest list found within `budget` for which `still_fails` holds;
// `failing` must fail. `tried` hears of each try and whether it failed.
[[nodiscard]] ActionIndices ShrinkActions(
    ActionIndices failing, const std::function<bool(const ActionIndices&)>& still_fails,
    std::chrono::seconds budget,
    const std::function<void(const ActionIndices& candidate, bool failed)>& tried = {});

}  // namespace shrink::monkey
