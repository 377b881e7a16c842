#include "history/omissions.h"

namespace shrink {

std::vector<PlaceOmissions> Omissions(std::span<const Draw> draws) {
  if (draws.empty()) return {};
  const std::size_t places = draws.front().digits.size();
  const int count = static_cast<int>(draws.size());
  std::vector<PlaceOmissions> omissions(places);
  std::vector<std::array<bool, 10>> seen(places, std::array<bool, 10>{});
  for (PlaceOmissions& place : omissions) place.fill(count);
  // From the last draw back: the first time a digit is met at a place is the
  // last time it stood there.
  for (int since = 0; since < count; ++since) {
    const std::string& digits = draws[draws.size() - 1 - static_cast<std::size_t>(since)].digits;
    for (std::size_t place = 0; place < places; ++place) {
      const int digit = digits[place] - '0';
      if (!seen[place][digit]) {
        seen[place][digit] = true;
        omissions[place][digit] = since;
      }
    }
  }
  return omissions;
}

}  // namespace shrink
