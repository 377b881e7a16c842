// The bounded read both the scheme files and the command line's inputs use:
// an input at the limit is whole, one byte past is refused, and an input
// that never ends is refused once the limit is passed.
#include "numbers/read_at_most.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace shrink {
namespace {

// A reader of `text` that gives at most `chunk` bytes a call.
auto ReaderOf(std::string text, std::size_t chunk) {
  return [text, chunk, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
    const std::size_t got = std::min({chunk, size, text.size() - at});
    text.copy(buffer, got, at);
    at += got;
    return got;
  };
}

TEST(ReadAtMostTest, KeepsAnInputUpToTheLimitAndRefusesOnePast) {
  const std::string big(200'000, 'x');  // more than one buffer
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
    SCOPED_TRACE(chunk);
    EXPECT_EQ(ReadAtMost(big.size(), ReaderOf(big, chunk)), big);
    EXPECT_EQ(ReadAtMost(big.size() - 1, ReaderOf(big, chunk)), std::nullopt);
    EXPECT_EQ(ReadAtMost(0, ReaderOf("", chunk)), "");
    EXPECT_EQ(ReadAtMost(0, ReaderOf("a", chunk)), std::nullopt);
  }
}

TEST(ReadAtMostTest, StopsReadingAnEndlessInputPastTheLimit) {
  std::size_t given = 0;
  const auto endless = [&given](char* buffer, std::size_t size) {
    std::fill_n(buffer, size, '0');
    given += size;
    return size;
  };
  EXPECT_EQ(ReadAtMost(100'000, endless), std::nullopt);
  EXPECT_LE(given, std::size_t{200'000});
}

}  // namespace
}  // namespace shrink
