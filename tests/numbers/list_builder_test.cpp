// Joining a result: one space after each kept member, then the trailing run
// of ASCII and full-width spaces removed (the bold group keeps its space).
#include "numbers/list_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace shrink {
namespace {

// Finish removes the trailing run of ASCII spaces and full-width spaces (E3 80 80), including any
// that come from a member's own text. FinishKeepingTrailingSpace keeps every byte. An empty member
// still adds its space, so "000" and "" give "000  ". A cut E3 80 is not a full-width space, so it
// stays.
TEST(ListBuilderTest, TrimsTrailingAsciiAndFullWidthSpacesOnly) {
  struct Case {
    const char* name;
    std::array<std::string_view, 3> members;
    std::size_t count;
    std::string_view finished;
    std::string_view kept_space;
  };
  constexpr Case kCases[] = {
      {"nothing kept", {}, 0, "", ""},
      {"two members", {"000", "001"}, 2, "000 001", "000 001 "},
      {"empty last member", {"000", ""}, 2, "000", "000  "},
      {"only empty members", {"", ""}, 2, "", "  "},
      {"full-width space last", {"000", "\xE3\x80\x80"}, 2, "000", "000 \xE3\x80\x80 "},
      {"mixed run at the end",
       {"000", "1\xE3\x80\x80 \xE3\x80\x80"},
       2,
       "000 1",
       "000 1\xE3\x80\x80 \xE3\x80\x80 "},
      {"inner full-width space stays",
       {"\xE3\x80\x80", "1"},
       2,
       "\xE3\x80\x80 1",
       "\xE3\x80\x80 1 "},
      {"part of a full-width space stays", {"1\xE3\x80"}, 1, "1\xE3\x80", "1\xE3\x80 "},
  };
  for (const Case& c : kCases) {
    ListBuilder trimmed(16);
    ListBuilder kept(16);
    for (std::size_t i = 0; i < c.count; ++i) {
      trimmed.Add(c.members[i]);
      kept.Add(c.members[i]);
    }
    // Each builder is finished once, as an rvalue. That is why two builders take the same members:
    // one for each kind of finish.
    EXPECT_EQ(std::move(trimmed).Finish(), c.finished) << c.name;
    EXPECT_EQ(std::move(kept).FinishKeepingTrailingSpace(), c.kept_space) << c.name;
  }
}

}  // namespace
}  // namespace shrink
