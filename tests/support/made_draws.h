// Draws made in a test from their numbers alone: 期号 1001, 1002 … in order,
// as a file of them reads once sorted.
#pragma once

#include <string>
#include <vector>

#include "history/draw_file.h"

namespace shrink::test_support {

[[nodiscard]] inline std::vector<Draw> MadeDraws(const std::vector<std::string>& numbers) {
  std::vector<Draw> draws;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    draws.push_back({std::to_string(1001 + i), 1001 + i, numbers[i], i + 1});
  }
  return draws;
}

}  // namespace shrink::test_support
