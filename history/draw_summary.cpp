/*
 * Formats a loaded draw file as the multi-line summary and the one-line status, and a history's 上期
 * heading; the summary's 遗漏 rows come from Omissions over every draw, one row per place.
 */
#include "history/draw_summary.h"

#include <array>
#include <string>
#include <vector>

#include "history/omissions.h"
#include "numbers/number_list.h"

namespace shrink {

std::string_view PlaceName(int width, int place) {
  constexpr std::array<std::string_view, 5> kPlaces = {"万位", "千位", "百位", "十位", "个位"};
  // Names are taken right-aligned by width: width 3, place 0 gives index 2, 百位, and place 2 gives
  // index 4, 个位.
  return kPlaces[static_cast<std::size_t>(5 - width + place)];
}

std::string SkippedLine(const DrawFile& file) {
  std::string line = "跳过：" + std::to_string(file.skipped) + " 行";
  if (file.skipped > 0) {
    line += "，第一个是第 " + std::to_string(file.first_skipped_line) + " 行：" +
            file.first_skipped_text;
  }
  return line;
}

std::string DrawFileSummary(const DrawFile& file) {
  const Draw& first = file.draws.front();
  const Draw& last = file.draws.back();
  std::string summary = "期数：" + std::to_string(file.draws.size()) + "\n";
  summary += "位数：" + std::to_string(file.width) + "\n";
  summary += "首期：" + first.issue + "\n";
  summary += "末期：" + last.issue + "，开奖号 " + last.digits + "\n";
  summary += SkippedLine(file) + "\n当前遗漏";
  for (int digit = 0; digit <= 9; ++digit) summary += "\t" + std::to_string(digit);
  summary += "\n";
  // Omissions returns one PlaceOmissions per place of the draws' width, so a five-digit file
  // prints five rows.
  const std::vector<PlaceOmissions> omissions = Omissions(file.draws);
  for (std::size_t place = 0; place < omissions.size(); ++place) {
    summary += PlaceName(file.width, static_cast<int>(place));
    for (const int since : omissions[place]) summary += "\t" + std::to_string(since);
    summary += "\n";
  }
  return summary;
}

namespace {

// 2000 as "2,000": counts of draws read as users write them.
std::string WithThousands(std::size_t count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // A comma goes before any digit with a multiple of three digits after it: for "2000" one goes
    // before index 1, giving "2,000"; none goes in at index 0, so "999" stays as it is.
    if (at > 0 && (digits.size() - at) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[at]);
  }
  return grouped;
}

}  // namespace

std::string DrawFileLine(const DrawFile& file) {
  const Draw& last = file.draws.back();
  std::string line = WithThousands(file.draws.size()) + " 期 · " + file.draws.front().issue +
                     " 至 " + last.issue + " · 上期 " + last.issue + " " + last.digits;
  if (file.skipped > 0) line += " · 跳过 " + WithThousands(file.skipped) + " 行";
  return line;
}

std::string LastDrawHeading(const DrawHistory& history) {
  // The padding restores leading zeros that the member lost as an int: last_member 10 at width 3
  // shows 010.
  return "上期 " + history.last_issue + " 期 " +
         PadZeros(std::to_string(history.last_member), history.member_width);
}

}  // namespace shrink
