// Where the commands read their inputs: a named file, or standard input for
// "-". Each input is read as a box reads pasted text, and refused when the
// box could not hold it, with a message naming the file.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "filters/boxes.h"

namespace shrink::cli {

class InputFiles {
 public:
  explicit InputFiles(std::istream& standard_input) : standard_input_(standard_input) {}

  // The bytes of the file at `path`, or of standard input for "-". Throws an
  // InputError naming the file when it cannot be read, or when it holds more
  // than `byte_limit` bytes (saying the limit and `why` it is refused), as
  // soon as the bytes read pass it; a UsageError when standard input is
  // asked for a second time.
  [[nodiscard]] std::string Read(std::string_view path, std::size_t byte_limit,
                                 std::string_view why);

  // What a box of `kind` holds once the file at `path` is pasted into it.
  // Throws an InputError naming the file and `box` (the condition's key or
  // the argument's name) when the box could not hold it as it stands; a
  // file past the most bytes such a box can hold is refused unread.
  [[nodiscard]] std::string ReadIntoBox(std::string_view path, BoxKind kind, std::string_view box);

  // How messages name the input at `path`.
  [[nodiscard]] static std::string NameOf(std::string_view path);

 private:
  std::istream& standard_input_;
  bool standard_input_read_ = false;
};

}  // namespace shrink::cli
