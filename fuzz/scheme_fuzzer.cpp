// Arbitrary bytes read as a scheme file. Reading either refuses them with a
// SchemeError or takes them; any other exception, a crash or a sanitizer
// report is a fault. Whatever is taken writes back, and the written text
// reads again to the same scheme and writes again to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "schemes/scheme.h"

namespace {

using shrink::FormatScheme;
using shrink::ParseScheme;
using shrink::Scheme;
using shrink::SchemeError;
using shrink::fuzz::Fail;
using shrink::fuzz::Shown;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Scheme scheme;
  try {
    scheme = ParseScheme(bytes, "fuzz.json");
  } catch (const SchemeError&) {
    return 0;
  }
  std::string written;
  try {
    written = FormatScheme(scheme);
  } catch (const SchemeError& error) {
    Fail("FormatScheme", "refuses a scheme ParseScheme took",
         {Shown{"input", bytes}, Shown{"refusal", error.what()}});
  }
  Scheme again;
  try {
    again = ParseScheme(written, "written.json");
  } catch (const SchemeError& error) {
    Fail("ParseScheme", "refuses what FormatScheme wrote",
         {Shown{"input", bytes}, Shown{"written", written}, Shown{"refusal", error.what()}});
  }
  if (again != scheme) {
    Fail("ParseScheme", "reads the written scheme as another one",
         {Shown{"input", bytes}, Shown{"written", written},
          Shown{"rewritten", FormatScheme(again)}});
  }
  if (FormatScheme(again) != written) {
    Fail("FormatScheme", "writes the same scheme as another text",
         {Shown{"input", bytes}, Shown{"written", written}});
  }
  return 0;
}
