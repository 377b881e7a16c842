// The value-set families of each panel, in run order (after the form's
// boxes): the key, the values in the order a canonical text lists them, and
// the property that gives a member's value. Box numbers are 101-116 for the
// last-three panel and 201-206 for the last-two panel, clear of the form's
// 1-47.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "filters/value_sets/digit_classes.h"
#include "filters/value_sets/value_set_family.h"

namespace shrink::value_sets {

// Each string reads as its own index, so NumberValues counts all of them. A numeric family
// therefore takes numbers and ranges up to its last value.
inline constexpr std::array<std::string_view, 28> kNumbersTo27{
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"};
// These are views of the first 19 and 10 strings of kNumbersTo27, for 0-18 and 0-9, sharing its
// storage.
inline constexpr std::span<const std::string_view> kNumbersTo18(kNumbersTo27.data(), 19);
inline constexpr std::span<const std::string_view> kNumbersTo9(kNumbersTo27.data(), 10);

// The index order follows the 形态 lambda: 0, 1 and 2 for three, one or no equal pairs.
inline constexpr std::array<std::string_view, 3> kThreePatterns{"豹子", "组三", "组六"};
inline constexpr std::array<std::string_view, 3> kSixPatterns{"顺子", "半顺", "杂六"};
// RatioOf counts second-class digits, so index 0 is three digits of the first class. 135 gives 3:0
// and 246 gives 0:3.
inline constexpr std::array<std::string_view, 4> kRatios{"3:0", "2:1", "1:2", "0:3"};
// Ordered as PlacedClasses<2> counts, with the first class as 0 and 百 as the high bit. 344 is
// 0*4+1*2+1 = 3, which is 奇偶偶.
inline constexpr std::array<std::string_view, 8> kOddEvenPlaces{
    "奇奇奇", "奇奇偶", "奇偶奇", "奇偶偶", "偶奇奇", "偶奇偶", "偶偶奇", "偶偶偶"};
inline constexpr std::array<std::string_view, 8> kBigSmallPlaces{
    "大大大", "大大小", "大小大", "大小小", "小大大", "小大小", "小小大", "小小小"};
inline constexpr std::array<std::string_view, 8> kPrimeCompositePlaces{
    "质质质", "质质合", "质合质", "质合合", "合质质", "合质合", "合合质", "合合合"};
// This is the order SortedTripleIndex enumerates, with 0 as 小, 1 as 中 and 2 as 大.
inline constexpr std::array<std::string_view, 10> kLowMiddleHigh{
    "小小小", "小小中", "小小大", "小中中", "小中大",
    "小大大", "中中中", "中中大", "中大大", "大大大"};
inline constexpr std::array<std::string_view, 10> kResidueSorted{"000", "001", "002", "011", "012",
                                                                 "022", "111", "112", "122", "222"};
// Ordered as PlacedClasses<3> counts. 507 has residues 2 0 1, giving 2*9+0*3+1 = 19, which is
// "201".
inline constexpr std::array<std::string_view, 27> kResiduePlaces{
    "000", "001", "002", "010", "011", "012", "020", "021", "022",
    "100", "101", "102", "110", "111", "112", "120", "121", "122",
    "200", "201", "202", "210", "211", "212", "220", "221", "222"};
inline constexpr std::array<std::string_view, 5> kShapes{"平行形", "上升形", "下降形", "凸起形",
                                                         "凹下形"};

inline constexpr std::array<std::string_view, 2> kTwoPatterns{"对子", "非对子"};
// The two-place arrays are indexed by 十's class times the class count plus 个's class, as the
// last-two lambdas compute. For example, 37 is 奇奇, index 0.
inline constexpr std::array<std::string_view, 4> kOddEvenTwo{"奇奇", "奇偶", "偶奇", "偶偶"};
inline constexpr std::array<std::string_view, 4> kBigSmallTwo{"大大", "大小", "小大", "小小"};
inline constexpr std::array<std::string_view, 4> kPrimeCompositeTwo{"质质", "质合", "合质", "合合"};
inline constexpr std::array<std::string_view, 9> kResiduePlacesTwo{"00", "01", "02", "10", "11",
                                                                   "12", "20", "21", "22"};

// The digits of a last-three member: 百, 十, 个.
struct Digits {
  int s, t, g;
};
// Each place is taken modulo 10, so a member below 100 has leading zero digits: 7 gives 0, 0, 7.
[[nodiscard]] constexpr Digits DigitsOf(int member) {
  return {member / 100 % 10, member / 10 % 10, member % 10};
}

// Whether two digits are neighbours on the circle 0 1 … 9 0.
[[nodiscard]] constexpr bool AreNeighbours(int a, int b) {
  // Adding 10 keeps the remainder non-negative, and 1 or 9 covers either direction. So 9 and 0 are
  // neighbours: (0-9+10)%10 = 1.
  const int apart = (a - b + 10) % 10;
  return apart == 1 || apart == 9;
}

// The class of each place, 百 first, as a number in base 2 (the order of the
// eight place patterns) or base 3 (012路定位).
template <int kBase, class ClassOf>
[[nodiscard]] constexpr int PlacedClasses(int member, ClassOf class_of) {
  const Digits d = DigitsOf(member);
  return (class_of(d.s) * kBase + class_of(d.t)) * kBase + class_of(d.g);
}

// The ratio index (3:0 first) of the digits in the first class of class_of.
template <class ClassOf>
[[nodiscard]] constexpr int RatioOf(int member, ClassOf class_of) {
  // The sum counts digits outside the first class, which is the kRatios index. Two odd digits and
  // one even digit give 1, which is 2:1.
  const Digits d = DigitsOf(member);
  return class_of(d.s) + class_of(d.t) + class_of(d.g);
}

inline constexpr std::array<ValueSetFamily, 16> kLastThreeFamilies{{
    {101, "和值", 3, true, kNumbersTo27,
     [](int m) {
       const Digits d = DigitsOf(m);
       return d.s + d.t + d.g;
     }},
    {102, "形态", 3, false, kThreePatterns,
     [](int m) {
       const Digits d = DigitsOf(m);
       // Three digits have 0, 1 or 3 equal pairs, never 2. For example, 112 has one pair, which is
       // 组三.
       const int pairs = (d.s == d.t) + (d.t == d.g) + (d.s == d.g);
       return pairs == 3 ? 0 : pairs == 1 ? 1 : 2;
     }},
    {103, "组六形态", 3, false, kSixPatterns,
     [](int m) {
       const Digits d = DigitsOf(m);
       // A repeated digit has no value here, so KeepValueSet drops such a member whatever this
       // family lists.
       if (d.s == d.t || d.t == d.g || d.s == d.g) return -1;
       // Three different digits with two neighbouring pairs form a run.
       const int neighbours =
           AreNeighbours(d.s, d.t) + AreNeighbours(d.t, d.g) + AreNeighbours(d.s, d.g);
       // Three distinct digits on the ten-circle have at most two neighbouring pairs. 123 and 890
       // give 2, which is 顺子; 124 gives 1, 半顺; 135 gives 0, 杂六.
       return neighbours == 2 ? 0 : neighbours == 1 ? 1 : 2;
     }},
    {104, "奇偶比", 3, false, kRatios, [](int m) { return RatioOf(m, OddEvenOf); }},
    {105, "奇偶定位", 3, false, kOddEvenPlaces,
     [](int m) { return PlacedClasses<2>(m, OddEvenOf); }},
    {106, "大小比", 3, false, kRatios, [](int m) { return RatioOf(m, BigSmallOf); }},
    {107, "大小定位", 3, false, kBigSmallPlaces,
     [](int m) { return PlacedClasses<2>(m, BigSmallOf); }},
    {108, "质合比", 3, false, kRatios, [](int m) { return RatioOf(m, PrimeCompositeOf); }},
    {109, "质合定位", 3, false, kPrimeCompositePlaces,
     [](int m) { return PlacedClasses<2>(m, PrimeCompositeOf); }},
    {110, "大中小", 3, false, kLowMiddleHigh,
     [](int m) {
       const Digits d = DigitsOf(m);
       // Sorting makes the place order irrelevant. 927 is 大 小 大, which is the triple 0 2 2, index
       // 5, 小大大.
       return SortedTripleIndex(LowMiddleHighOf(d.s), LowMiddleHighOf(d.t), LowMiddleHighOf(d.g));
     }},
    {111, "012路", 3, false, kResidueSorted,
     [](int m) {
       const Digits d = DigitsOf(m);
       return SortedTripleIndex(ResidueOf(d.s), ResidueOf(d.t), ResidueOf(d.g));
     }},
    {112, "012路定位", 3, false, kResiduePlaces,
     [](int m) { return PlacedClasses<3>(m, ResidueOf); }},
    {113, "升降形态", 3, false, kShapes,
     [](int m) {
       const auto [s, t, g] = DigitsOf(m);
       if (s == t && t == g) return 0;
       // Peak and valley are tested before the monotone cases, and 上升 accepts equal neighbours. So
       // 113 and 133 are 上升, while 331 and 311 reach 下降.
       if (s < t && t > g) return 3;
       if (s > t && t < g) return 4;
       if (s <= t && t <= g) return 1;
       return 2;
     }},
    {114, "最大码", 3, true, kNumbersTo9,
     [](int m) {
       const Digits d = DigitsOf(m);
       return std::max({d.s, d.t, d.g});
     }},
    {115, "中间码", 3, true, kNumbersTo9,
     [](int m) {
       const Digits d = DigitsOf(m);
       // The middle digit is the sum less the largest and smallest digits: 372 gives 12 - 7 - 2 =
       // 3.
       return d.s + d.t + d.g - std::max({d.s, d.t, d.g}) - std::min({d.s, d.t, d.g});
     }},
    {116, "最小码", 3, true, kNumbersTo9,
     [](int m) {
       const Digits d = DigitsOf(m);
       return std::min({d.s, d.t, d.g});
     }},
}};

// A last-two member's digits are its 十 and 个.
inline constexpr std::array<ValueSetFamily, 6> kLastTwoFamilies{{
    {201, "和值", 2, true, kNumbersTo18, [](int m) { return m / 10 % 10 + m % 10; }},
    {202, "形态", 2, false, kTwoPatterns, [](int m) { return m / 10 % 10 == m % 10 ? 0 : 1; }},
    {203, "奇偶定位", 2, false, kOddEvenTwo,
     [](int m) { return OddEvenOf(m / 10 % 10) * 2 + OddEvenOf(m % 10); }},
    {204, "大小定位", 2, false, kBigSmallTwo,
     [](int m) { return BigSmallOf(m / 10 % 10) * 2 + BigSmallOf(m % 10); }},
    {205, "质合定位", 2, false, kPrimeCompositeTwo,
     [](int m) { return PrimeCompositeOf(m / 10 % 10) * 2 + PrimeCompositeOf(m % 10); }},
    {206, "012路定位", 2, false, kResiduePlacesTwo,
     [](int m) { return ResidueOf(m / 10 % 10) * 3 + ResidueOf(m % 10); }},
}};

}  // namespace shrink::value_sets
