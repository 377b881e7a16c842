#include "cli/result_lines.h"

#include "filters/box_text.h"

namespace shrink::cli {

std::string ResultLines(std::string_view result, CountLabeler count_label) {
  // The window counts what its box shows, read back.
  const std::string shown = AsMultiLineBoxReads(result);
  return shown + "\n" + count_label(shown) + "\n";
}

}  // namespace shrink::cli
