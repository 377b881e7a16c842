// The value-set conditions (更多条件) written by hand, as a user checks them
// with pencil and paper: each family names a member's value from its digits
// with plain arithmetic and words, and the text's pieces are compared with
// that name. Nothing is shared with the engine's table or reading, so the
// tests and the fuzz targets hold two implementations against each other.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/member_by_member.h"

namespace shrink::member_by_member {

// The digits of a member of `width` digits, or none when it is not one.
inline std::vector<int> DigitsOfMember(std::string_view member, int width) {
  if (static_cast<int>(member.size()) != width) return {};
  std::vector<int> digits;
  for (const char c : member) {
    if (c < '0' || c > '9') return {};
    digits.push_back(c - '0');
  }
  return digits;
}

using ValueName = std::string (*)(const std::vector<int>& d);

inline std::string Word(bool first, std::string_view yes, std::string_view no) {
  return std::string(first ? yes : no);
}
inline bool IsOdd(int d) { return d == 1 || d == 3 || d == 5 || d == 7 || d == 9; }
inline bool IsBig(int d) { return d >= 5; }
inline bool IsPrime(int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; }

inline std::string SumName(const std::vector<int>& d) {
  int sum = 0;
  for (const int digit : d) sum += digit;
  return std::to_string(sum);
}
inline std::string PatternName(const std::vector<int>& d) {
  if (d.size() == 2) return d[0] == d[1] ? "对子" : "非对子";
  if (d[0] == d[1] && d[1] == d[2]) return "豹子";
  if (d[0] == d[1] || d[1] == d[2] || d[0] == d[2]) return "组三";
  return "组六";
}
inline std::string SixPatternName(const std::vector<int>& d) {
  if (PatternName(d) != "组六") return "";
  std::vector<int> sorted = d;
  std::sort(sorted.begin(), sorted.end());
  // Runs on the circle 0-9: 012 … 789, then 890 and 901 sorted as 089, 019.
  for (int start = 0; start < 10; ++start) {
    std::vector<int> run{start, (start + 1) % 10, (start + 2) % 10};
    std::sort(run.begin(), run.end());
    if (run == sorted) return "顺子";
  }
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = i + 1; j < 3; ++j) {
      const int gap = d[i] > d[j] ? d[i] - d[j] : d[j] - d[i];
      if (gap == 1 || gap == 9) return "半顺";
    }
  }
  return "杂六";
}
template <bool (*kIsFirst)(int)>
std::string RatioName(const std::vector<int>& d) {
  int first = 0;
  for (const int digit : d) first += kIsFirst(digit) ? 1 : 0;
  return std::to_string(first) + ":" + std::to_string(static_cast<int>(d.size()) - first);
}
template <bool (*kIsFirst)(int), const char* kFirst, const char* kSecond>
std::string PlacesName(const std::vector<int>& d) {
  std::string name;
  for (const int digit : d) name += kIsFirst(digit) ? kFirst : kSecond;
  return name;
}
inline constexpr char kOdd[] = "奇";
inline constexpr char kEven[] = "偶";
inline constexpr char kBig[] = "大";
inline constexpr char kSmall[] = "小";
inline constexpr char kPrime[] = "质";
inline constexpr char kComposite[] = "合";

inline std::string LowMiddleHighName(const std::vector<int>& d) {
  std::vector<int> sorted = d;
  std::sort(sorted.begin(), sorted.end());
  std::string name;
  for (const int digit : sorted) name += digit <= 2 ? "小" : digit <= 6 ? "中" : "大";
  return name;
}
inline std::string ResidueName(const std::vector<int>& d) {
  std::vector<int> residues;
  for (const int digit : d) residues.push_back(digit % 3);
  std::sort(residues.begin(), residues.end());
  std::string name;
  for (const int residue : residues) name += std::to_string(residue);
  return name;
}
inline std::string ResiduePlacesName(const std::vector<int>& d) {
  std::string name;
  for (const int digit : d) name += std::to_string(digit % 3);
  return name;
}
inline std::string ShapeName(const std::vector<int>& d) {
  const int s = d[0], t = d[1], g = d[2];
  if (s == t && t == g) return "平行形";
  if (t > s && t > g) return "凸起形";
  if (t < s && t < g) return "凹下形";
  if (s <= t && t <= g) return "上升形";
  return "下降形";
}
inline std::string LargestName(const std::vector<int>& d) {
  return std::to_string(*std::max_element(d.begin(), d.end()));
}
inline std::string MiddleName(const std::vector<int>& d) {
  std::vector<int> sorted = d;
  std::sort(sorted.begin(), sorted.end());
  return std::to_string(sorted[1]);
}
inline std::string SmallestName(const std::vector<int>& d) {
  return std::to_string(*std::min_element(d.begin(), d.end()));
}

// The number a piece of digits only (at most six) stands for, or -1.
inline int PlainNumber(std::string_view piece) {
  if (piece.empty() || piece.size() > 6) return -1;
  int number = 0;
  for (const char c : piece) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The value names a text lists: each piece as written, and for a numeric
// family (kLargest >= 0) numbers and forward ranges up to kLargest, written
// without leading zeros.
inline std::vector<std::string> NamesListed(std::string_view text, int largest) {
  const std::string normalised = NormaliseTyped(text);
  std::vector<std::string> names;
  for (const std::string_view piece : Split(normalised, ' ')) {
    if (largest < 0) {
      names.emplace_back(piece);
      continue;
    }
    const std::size_t dash = piece.find('-');
    const int low = PlainNumber(piece.substr(0, dash));
    const int high = dash == std::string_view::npos ? low : PlainNumber(piece.substr(dash + 1));
    if (low < 0 || high < low || high > largest) continue;
    for (int value = low; value <= high; ++value) names.push_back(std::to_string(value));
  }
  return names;
}

template <ValueName kName, int kWidth, int kLargest>
std::string KeepNamedValue(std::string_view list, std::string_view text) {
  const std::vector<std::string> names = NamesListed(text, kLargest);
  std::vector<std::string_view> taken;
  for (const std::string_view member : Split(list, ' ')) {
    const std::vector<int> digits = DigitsOfMember(member, kWidth);
    if (digits.empty()) continue;
    const std::string name = kName(digits);
    if (!name.empty() && std::find(names.begin(), names.end(), name) != names.end()) {
      taken.push_back(member);
    }
  }
  return Join(taken);
}

// By panel, in the order the panel runs them; the key is the caption.
struct HandFamily {
  std::string_view key;
  Condition apply;
};

inline constexpr HandFamily kLastThreeValueSets[] = {
    {"和值", KeepNamedValue<SumName, 3, 27>},
    {"形态", KeepNamedValue<PatternName, 3, -1>},
    {"组六形态", KeepNamedValue<SixPatternName, 3, -1>},
    {"奇偶比", KeepNamedValue<RatioName<IsOdd>, 3, -1>},
    {"奇偶定位", KeepNamedValue<PlacesName<IsOdd, kOdd, kEven>, 3, -1>},
    {"大小比", KeepNamedValue<RatioName<IsBig>, 3, -1>},
    {"大小定位", KeepNamedValue<PlacesName<IsBig, kBig, kSmall>, 3, -1>},
    {"质合比", KeepNamedValue<RatioName<IsPrime>, 3, -1>},
    {"质合定位", KeepNamedValue<PlacesName<IsPrime, kPrime, kComposite>, 3, -1>},
    {"大中小", KeepNamedValue<LowMiddleHighName, 3, -1>},
    {"012路", KeepNamedValue<ResidueName, 3, -1>},
    {"012路定位", KeepNamedValue<ResiduePlacesName, 3, -1>},
    {"升降形态", KeepNamedValue<ShapeName, 3, -1>},
    {"最大码", KeepNamedValue<LargestName, 3, 9>},
    {"中间码", KeepNamedValue<MiddleName, 3, 9>},
    {"最小码", KeepNamedValue<SmallestName, 3, 9>},
};

inline constexpr HandFamily kLastTwoValueSets[] = {
    {"和值", KeepNamedValue<SumName, 2, 18>},
    {"形态", KeepNamedValue<PatternName, 2, -1>},
    {"奇偶定位", KeepNamedValue<PlacesName<IsOdd, kOdd, kEven>, 2, -1>},
    {"大小定位", KeepNamedValue<PlacesName<IsBig, kBig, kSmall>, 2, -1>},
    {"质合定位", KeepNamedValue<PlacesName<IsPrime, kPrime, kComposite>, 2, -1>},
    {"012路定位", KeepNamedValue<ResiduePlacesName, 2, -1>},
};

}  // namespace shrink::member_by_member
