// The extraction of distinct last two digits: the whole input is the text of
// the last-three input box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "fuzz/list_properties.h"
#include "numbers/number_list.h"
#include "tests/support/member_by_member.h"
#include "tools/extract_last_two.h"

// The whole input is one text, with no operation byte and no 0x1E cut, unlike the targets with
// several operations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shrink;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The engine and the reference each read the same text; every field of the engine's result must
  // match the reference's.
  const Extraction extraction = ExtractLastTwo(input);
  const member_by_member::Extraction expected = member_by_member::ExtractLastTwo(input);
  const auto shown = {fuzz::Shown{"input", input},
                      fuzz::Shown{"rewritten", extraction.rewritten_input},
                      fuzz::Shown{"result", extraction.result},
                      fuzz::Shown{"plain rewritten", expected.rewritten_input},
                      fuzz::Shown{"plain result", expected.result}};
  if (extraction.rewritten_input != expected.rewritten_input ||
      extraction.result != expected.result || extraction.input_missing != expected.input_missing) {
    fuzz::Fail("ExtractLastTwo", "differs from the tail text intersected with 00-99", shown);
  }
  // Only an empty input asks for a base, so an input of spaces alone still counts as given.
  if (extraction.input_missing != input.empty()) {
    fuzz::Fail("ExtractLastTwo", "asks for a base although one was given, or not when none was",
               shown);
  }
  // The box's count label must not move when the window writes the text back.
  if (CountNumbers(extraction.rewritten_input) != CountNumbers(input)) {
    fuzz::Fail("ExtractLastTwo", "rewriting the input changed its count", shown);
  }
  // Only a comma or a CR LF pair counts here; a lone CR or LF passes.
  if (extraction.rewritten_input.find(',') != std::string::npos ||
      extraction.rewritten_input.find("\r\n") != std::string::npos) {
    fuzz::Fail("ExtractLastTwo", "the rewritten input still holds a comma or a line break", shown);
  }
  // The result comes from 00-99, so its members must be two-digit numbers, ascending without
  // repeats, and CountNumbers must count them.
  fuzz::RequireNumberList(extraction.result, fuzz::MembersOf(extraction.result), 2,
                          "ExtractLastTwo", shown);
  return 0;
}
