/*
 * Composes LoadDraws with DrawFileSummary, adding no checks of its own.
 */
#include "cli/draws_command.h"

#include "history/draw_summary.h"

namespace shrink::cli {

std::string DrawsCommand(const DrawOptions& options, InputFiles& inputs) {
  return DrawFileSummary(LoadDraws(options, inputs));
}

}  // namespace shrink::cli
