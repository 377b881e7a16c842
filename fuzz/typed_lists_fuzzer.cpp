// Typed lists of both widths: the base-list conditions, the last-two direct
// and group lists, the entry lookup behind them and the tool intersections.
// The first byte picks one of them; the texts are the typed list, then the
// list, then up to two more bases. A twin pair given the typed list alone
// goes against its full set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/three/base_list_conditions.h"
#include "filters/two/two_list_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/list_properties.h"
#include "fuzz/list_under_test.h"
#include "fuzz/twin_checks.h"
#include "numbers/number_list.h"
#include "numbers/typed_entries.h"
#include "tests/support/member_by_member.h"
#include "tools/intersections.h"

namespace {

using namespace shrink;
using fuzz::Fail;
using fuzz::Shown;
using fuzz::Twins;

constexpr Twins kTwins[] = {
    {"KeepListedThree/DropListedThree", KeepListedThree, DropListedThree,
     member_by_member::KeepListedThree, member_by_member::DropListedThree, 3},
    {"KeepListedPairs/DropListedPairs", KeepListedPairs, DropListedPairs,
     member_by_member::KeepListedPairs, member_by_member::DropListedPairs, 3},
    {"KeepListedTwo/DropListedTwo", KeepListedTwo, DropListedTwo, member_by_member::KeepListedTwo,
     member_by_member::DropListedTwo, 2},
    {"KeepGroupTwo/DropGroupTwo", KeepGroupTwo, DropGroupTwo, member_by_member::KeepGroupTwo,
     member_by_member::DropGroupTwo, 2},
};

// The table lookup of both widths against a search of the entries, for
// every number of the width and every piece of `keys` (numbers or not, the
// empty piece included).
void CheckTypedEntries(std::string_view typed, std::string_view keys) {
  const std::string normalised = member_by_member::NormaliseTyped(typed);
  const member_by_member::Entries plain = member_by_member::EntriesOf(normalised);
  const std::vector<std::string_view> pieces = fuzz::PiecesOf<Separators::kTyped>(keys);
  for (const int width : {3, 2}) {
    const TypedEntries entries(typed, width);
    const auto check = [&](std::string_view key) {
      if (entries.Contains(key) != member_by_member::AnyEntryEquals(plain, key)) {
        Fail("TypedEntries::Contains", "differs from looking the key up among the entries",
             {{"typed", typed}, {"key", key}, {"width", width == 2 ? "2" : "3"}});
      }
    };
    for (const std::string_view number :
         fuzz::FullSetUnderTest<Separators::kSpaces>(width).members) {
      check(number);
    }
    for (const std::string_view piece : pieces) check(piece);
    check("");
  }
}

std::string ReferenceIntersection(std::span<const std::string_view> bases, int width,
                                  Condition keep_listed) {
  std::string list = member_by_member::FullSet(width);
  for (const std::string_view base : bases) {
    if (!base.empty()) list = keep_listed(list, base);
  }
  return list;
}

void CheckIntersections(const std::vector<std::string_view>& texts) {
  const std::array<std::string_view, 4> bases{fuzz::TextAt(texts, 0), fuzz::TextAt(texts, 1),
                                              fuzz::TextAt(texts, 2), fuzz::TextAt(texts, 3)};
  const auto shown = {Shown{"A", bases[0]}, Shown{"B", bases[1]}, Shown{"C", bases[2]},
                      Shown{"D", bases[3]}};
  const std::string three = IntersectBases(bases, 3);
  if (three != ReferenceIntersection(bases, 3, member_by_member::KeepListedThree)) {
    Fail("IntersectBases(3)", "differs from the plain member-by-member scan", shown);
  }
  fuzz::RequireNumberList(three, fuzz::MembersOf(three), 3, "IntersectBases(3)", shown);
  const std::string two = IntersectBases(bases, 2);
  if (two != ReferenceIntersection(bases, 2, member_by_member::KeepListedTwo)) {
    Fail("IntersectBases(2)", "differs from the plain member-by-member scan", shown);
  }
  fuzz::RequireNumberList(two, fuzz::MembersOf(two), 2, "IntersectBases(2)", shown);

  std::string expected = member_by_member::FullSet(3);
  if (!bases[0].empty()) expected = member_by_member::KeepListedThree(expected, bases[0]);
  if (!bases[1].empty()) expected = member_by_member::KeepListedPairs(expected, bases[1]);
  const std::string three_with_two = IntersectThreeWithTwo(bases[0], bases[1]);
  if (three_with_two != expected) {
    Fail("IntersectThreeWithTwo", "differs from the plain member-by-member scan", shown);
  }
  fuzz::RequireNumberList(three_with_two, fuzz::MembersOf(three_with_two), 3,
                          "IntersectThreeWithTwo", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The twin pairs, then the entry lookup, then the intersections.
  constexpr std::size_t kEntries = std::size(kTwins);
  constexpr std::size_t kIntersections = kEntries + 1;
  const auto [index, texts] = fuzz::PickOperation(data, size, kIntersections + 1);
  if (index < kEntries) {
    fuzz::CheckTwinsOnInput<Separators::kTyped>(kTwins[index], texts);
  } else if (index == kEntries) {
    CheckTypedEntries(fuzz::TextAt(texts, 0), fuzz::TextAt(texts, 1));
  } else {
    CheckIntersections(texts);
  }
  return 0;
}
