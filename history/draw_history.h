// What the history conditions read of the draws before the one they
// predict: the last draw (上期) as the panel's member, and the omissions (遗漏)
// at the member's places. A few numbers, so a condition carries them by value.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "history/draw_file.h"
#include "history/omissions.h"

namespace shrink {

struct DrawHistory {
  int member_width = 3;    // the panel's: 3 (后三) or 2 (后二)
  std::size_t draws = 0;   // how many draws the history holds
  std::string last_issue;  // 上期's 期号 as its file writes it
  int last_member = 0;     // 上期 as the panel's member, 0-999 or 0-99
  // Per place of the member (百 十 个, or 十 个), the omission of each digit.
  std::array<PlaceOmissions, 3> omissions{};
};

// The history `draws` (oldest first, at least one) gives a panel of
// `member_width`. Throws std::invalid_argument when there is no draw.
[[nodiscard]] DrawHistory HistoryOf(std::span<const Draw> draws, int member_width);

// The histories before each draw of a file in turn, one draw more each step,
// without reading the earlier draws again.
class HistoryWalk {
 public:
  HistoryWalk(std::span<const Draw> draws, int member_width);

  // The history before draws[index]: every draw before it; with `index`
  // draws.size(), every draw. `index` is at least 1, at most draws.size(),
  // and never less than at the call before.
  [[nodiscard]] const DrawHistory& Before(std::size_t index);

 private:
  void Take(const Draw& draw);

  std::span<const Draw> draws_;
  std::size_t taken_ = 0;
  DrawHistory history_;
};

}  // namespace shrink
