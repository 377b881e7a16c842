// The save command: the conditions the options give, and their tolerance
// settings, written as a scheme file.
#pragma once

#include <optional>
#include <string>

#include "cli/input_files.h"
#include "cli/panel_conditions.h"

namespace shrink::cli {

// Writes the boxes --set and --set-file fill, on either panel or both, as the
// scheme `file` (atomically: on any failure the earlier file stays as it
// was), or returns the scheme's text for `file` "-". Tolerance settings are
// saved when --tick, --min or --max is given, for the panel of the ticked
// keys, or the one panel with conditions, with the tolerant run's defaults.
// Returns what goes to standard output; throws a CliError.
[[nodiscard]] std::string SaveCommand(const std::string& file, const ConditionOptions& options,
                                      std::optional<int> min, std::optional<int> max,
                                      InputFiles& inputs);

}  // namespace shrink::cli
