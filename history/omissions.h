// 遗漏: how many draws have passed since a digit last stood at a place. The
// draws command shows the current ones; the history conditions read them as
// of the draw they predict.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "history/draw_file.h"

namespace shrink {

// Per digit 0-9 at one place: the draws since it last stood there (0: it
// stood there in the last draw), or the number of draws when it never did.
using PlaceOmissions = std::array<int, 10>;

// The omissions at `places` after one more draw whose digits at those places
// are `digits`: a digit drawn at a place is at 0, every other one has waited
// a draw more. Starting from all 0, a digit never drawn counts every draw.
void AddDraw(std::span<PlaceOmissions> places, std::string_view digits);

// The omissions after `draws` (oldest first), for each of the draws' places
// from the left (万 千 百 十 个 for five digits). Every draw has the same width;
// no draw gives no place.
[[nodiscard]] std::vector<PlaceOmissions> Omissions(std::span<const Draw> draws);

}  // namespace shrink
