/*
 * Omissions are counted by replaying draws through AddDraw, which ages every digit at each place
 * and resets the drawn one.
 */
#include "history/omissions.h"

namespace shrink {

void AddDraw(std::span<PlaceOmissions> places, std::string_view digits) {
  for (std::size_t place = 0; place < places.size(); ++place) {
    for (int& omission : places[place]) ++omission;
    places[place][static_cast<std::size_t>(digits[place] - '0')] = 0;
  }
}

std::vector<PlaceOmissions> Omissions(std::span<const Draw> draws) {
  if (draws.empty()) return {};
  // The first draw's digit count sets the number of places.
  std::vector<PlaceOmissions> omissions(draws.front().digits.size(), PlaceOmissions{});
  for (const Draw& draw : draws) AddDraw(omissions, draw.digits);
  return omissions;
}

}  // namespace shrink
