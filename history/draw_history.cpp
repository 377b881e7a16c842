#include "history/draw_history.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace shrink {

DrawHistory HistoryOf(std::span<const Draw> draws, int member_width) {
  if (draws.empty()) throw std::invalid_argument("a history holds at least one draw");
  HistoryWalk walk(draws, member_width);
  return walk.Before(draws.size());
}

HistoryWalk::HistoryWalk(std::span<const Draw> draws, int member_width) : draws_(draws) {
  if (member_width != 2 && member_width != 3) {
    throw std::invalid_argument("a panel's numbers have 2 or 3 digits");
  }
  history_.member_width = member_width;
}

const DrawHistory& HistoryWalk::Before(std::size_t index) {
  if (index == 0 || index > draws_.size() || index < taken_) {
    throw std::out_of_range("no history before draw " + std::to_string(index));
  }
  while (taken_ < index) Take(draws_[taken_++]);
  return history_;
}

void HistoryWalk::Take(const Draw& draw) {
  const int width = history_.member_width;
  const std::string_view places = std::string_view(draw.digits).substr(draw.digits.size() - width);
  int member = 0;
  for (int place = 0; place < width; ++place) {
    const int digit = places[static_cast<std::size_t>(place)] - '0';
    member = member * 10 + digit;
    // A digit not drawn here has waited one draw more; one never drawn has
    // waited as many draws as there are, as it should.
    for (int& omission : history_.omissions[static_cast<std::size_t>(place)]) ++omission;
    history_.omissions[static_cast<std::size_t>(place)][static_cast<std::size_t>(digit)] = 0;
  }
  ++history_.draws;
  history_.last_issue = draw.issue;
  history_.last_member = member;
}

}  // namespace shrink
