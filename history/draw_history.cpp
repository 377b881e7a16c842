/*
 * HistoryOf and HistoryWalk fill one DrawHistory by feeding draws into it oldest first, so each
 * draw is read once however many histories are asked for, and Before only moves forward.
 */
#include "history/draw_history.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace shrink {

DrawHistory HistoryOf(std::span<const Draw> draws, int member_width) {
  if (draws.empty()) throw std::invalid_argument("a history holds at least one draw");
  HistoryWalk walk(draws, member_width);
  // The walk is local, so the return type copies its history out before the walk is destroyed.
  return walk.Before(draws.size());
}

HistoryWalk::HistoryWalk(std::span<const Draw> draws, int member_width) : draws_(draws) {
  if (member_width != 2 && member_width != 3) {
    throw std::invalid_argument("a panel's numbers have 2 or 3 digits");
  }
  history_.member_width = member_width;
}

const DrawHistory& HistoryWalk::Before(std::size_t index) {
  // An index equal to taken_ returns the same history again; a smaller one is refused because
  // draws already taken cannot be removed.
  if (index == 0 || index > draws_.size() || index < taken_) {
    throw std::out_of_range("no history before draw " + std::to_string(index));
  }
  while (taken_ < index) Take(draws_[taken_++]);
  return history_;
}

void HistoryWalk::Take(const Draw& draw) {
  const auto width = static_cast<std::size_t>(history_.member_width);
  // The member's places are the draw's last ones.
  const std::string_view places = std::string_view(draw.digits).substr(draw.digits.size() - width);
  AddDraw(std::span(history_.omissions).first(width), places);
  ++history_.draws;
  history_.last_issue = draw.issue;
  history_.last_member = DrawMember(draw, history_.member_width);
}

}  // namespace shrink
