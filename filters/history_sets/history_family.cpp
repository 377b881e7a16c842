/*
 * Filters a member list by a history condition: each member's value comes from the family's
 * value_after over the given draws, and the member stays only when the condition text lists that
 * value. HistoryNeededMessage builds the text a run without draws throws.
 */
#include "filters/history_sets/history_family.h"

#include <optional>

#include "numbers/list_builder.h"
#include "numbers/member_places.h"
#include "numbers/quoted.h"

namespace shrink {

std::string HistoryNeededMessage(std::string_view key) {
  return Quoted(key) + "是历史条件，要读开奖数据：请先载入开奖数据";
}

std::string KeepHistorySet(const HistoryFamily& family, const DrawHistory& history,
                           std::string_view list, std::string_view text) {
  // One flag per index of family.set.values, set for each value the text lists.
  const std::vector<bool> listed = ListedValues(family.set, text);
  return FilterMembers<Separators::kSpaces>(list, Take::kMatching, [&](std::string_view member) {
    const std::optional<int> number = MemberValue(member, family.set.width);
    // A member that does not read as a number of the set's width is dropped.
    if (!number) return false;
    const int index = family.value_after(*number, history);
    // A negative index from value_after keeps nothing.
    return index >= 0 && listed[static_cast<std::size_t>(index)];
  });
}

}  // namespace shrink
