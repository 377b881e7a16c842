// The history conditions of each panel, in run order (after the value
// sets): the key, the values, and what a member's value is after a history.
// Box numbers are 121-126 for the last-three panel and 221-225 for the
// last-two panel, clear of the form's boxes and the value sets'.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "filters/history_sets/history_family.h"
#include "filters/value_sets/value_set_tables.h"

namespace shrink::history_sets {

// An omission of 30 draws or more is the one value "30+".
inline constexpr int kLongestOmission = 30;
inline constexpr std::array<std::string_view, kLongestOmission + 1> kOmissionValues{
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30+"};
inline constexpr std::span<const std::string_view> kCountsTo3(value_sets::kNumbersTo27.data(), 4);
inline constexpr std::span<const std::string_view> kCountsTo2(value_sets::kNumbersTo27.data(), 3);

// The digit at `place` (0: the leftmost) of a member of `width` digits.
[[nodiscard]] constexpr int DigitAt(int member, int width, int place) {
  for (int right = width - 1; right > place; --right) member /= 10;
  return member % 10;
}

// 重号: how many of the member's digits are among the last draw's, each
// digit of the last draw matched once (上期 123: 113 has 2, 321 has 3).
template <int kWidth>
[[nodiscard]] int RepeatedDigits(int member, const DrawHistory& history) {
  std::array<int, 10> unmatched{};
  for (int place = 0; place < kWidth; ++place) {
    ++unmatched[static_cast<std::size_t>(DigitAt(history.last_member, kWidth, place))];
  }
  int repeated = 0;
  for (int place = 0; place < kWidth; ++place) {
    int& left = unmatched[static_cast<std::size_t>(DigitAt(member, kWidth, place))];
    if (left > 0) --left, ++repeated;
  }
  return repeated;
}

// 定位重号: the places where the member has the last draw's digit.
template <int kWidth>
[[nodiscard]] int RepeatedPlaces(int member, const DrawHistory& history) {
  int same = 0;
  for (int place = 0; place < kWidth; ++place) {
    same += DigitAt(member, kWidth, place) == DigitAt(history.last_member, kWidth, place);
  }
  return same;
}

// 邻号: the places whose digit is a neighbour (9 and 0 too) of some digit
// of the last draw (上期 123: 000 has 3, 456 has 1).
template <int kWidth>
[[nodiscard]] int NeighbourPlaces(int member, const DrawHistory& history) {
  int neighbours = 0;
  for (int place = 0; place < kWidth; ++place) {
    const int digit = DigitAt(member, kWidth, place);
    for (int last = 0; last < kWidth; ++last) {
      if (value_sets::AreNeighbours(digit, DigitAt(history.last_member, kWidth, last))) {
        ++neighbours;
        break;
      }
    }
  }
  return neighbours;
}

// 遗漏 at a place: the draws since the member's digit there last stood there.
template <int kWidth, int kPlace>
[[nodiscard]] int OmissionAt(int member, const DrawHistory& history) {
  const int digit = DigitAt(member, kWidth, kPlace);
  return std::min(history.omissions[kPlace][static_cast<std::size_t>(digit)], kLongestOmission);
}

inline constexpr std::array<HistoryFamily, 6> kLastThreeHistory{{
    {{121, "重号", 3, true, kCountsTo3, nullptr}, &RepeatedDigits<3>},
    {{122, "定位重号", 3, true, kCountsTo3, nullptr}, &RepeatedPlaces<3>},
    {{123, "邻号", 3, true, kCountsTo3, nullptr}, &NeighbourPlaces<3>},
    {{124, "百位遗漏", 3, true, kOmissionValues, nullptr}, &OmissionAt<3, 0>},
    {{125, "十位遗漏", 3, true, kOmissionValues, nullptr}, &OmissionAt<3, 1>},
    {{126, "个位遗漏", 3, true, kOmissionValues, nullptr}, &OmissionAt<3, 2>},
}};

inline constexpr std::array<HistoryFamily, 5> kLastTwoHistory{{
    {{221, "重号", 2, true, kCountsTo2, nullptr}, &RepeatedDigits<2>},
    {{222, "定位重号", 2, true, kCountsTo2, nullptr}, &RepeatedPlaces<2>},
    {{223, "邻号", 2, true, kCountsTo2, nullptr}, &NeighbourPlaces<2>},
    {{224, "十位遗漏", 2, true, kOmissionValues, nullptr}, &OmissionAt<2, 0>},
    {{225, "个位遗漏", 2, true, kOmissionValues, nullptr}, &OmissionAt<2, 1>},
}};

}  // namespace shrink::history_sets
