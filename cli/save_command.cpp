#include "cli/save_command.h"

#include <vector>

#include "cli/cli_error.h"
#include "cli/tolerance_options.h"
#include "schemes/scheme.h"

namespace shrink::cli {
namespace {

// The panel the tolerance settings are for: that of the ticked keys, else
// the one panel the scheme holds. `named` is NamedPanel of the options.
const Panel& TolerancePanel(const ConditionOptions& options, const Panel* named,
                            const Scheme& scheme) {
  const Panel* panel = nullptr;
  for (const std::string& tick : options.ticks) {
    const Panel* of_tick = &PanelOfKey("--tick", tick, named);
    if (panel != nullptr && of_tick != panel) {
      throw UsageError("--tick 给出了两个条件栏的条件；方案的容错设置只属于一个条件栏");
    }
    panel = of_tick;
  }
  if (panel != nullptr) return *panel;
  std::vector<const Panel*> held;
  for (const Panel* candidate : kPanels) {
    if (scheme.panels.contains(candidate->name)) held.push_back(candidate);
  }
  if (held.size() != 1) {
    throw UsageError(held.empty() ? "--min 和 --max 需要可勾选的条件：请用 --set 给出条件"
                                  : "条件属于两个条件栏：请用 --tick 指明勾选哪些");
  }
  return *held.front();
}

}  // namespace

std::string SaveCommand(const std::string& file, const ConditionOptions& options,
                        std::optional<int> min, std::optional<int> max, InputFiles& inputs) {
  Scheme scheme;
  OptionTexts given = ReadOptionTexts(options, inputs);
  for (OptionText& text : given.texts) {
    // An emptied box is an empty box: a scheme leaves it out.
    if (text.text.empty()) continue;
    scheme.panels[std::string(text.panel->name)].texts.insert_or_assign(std::string(text.key),
                                                                        std::move(text.text));
  }
  if (!options.ticks.empty() || min || max) {
    const Panel& panel = TolerancePanel(options, given.named, scheme);
    PanelScheme& held = scheme.panels[std::string(panel.name)];
    held.tolerance = ChooseTolerance(panel, held.texts, options.ticks, min, max, std::nullopt);
  }
  if (file == "-") return FormatScheme(scheme);
  try {
    SaveSchemeFile(file, scheme);
  } catch (const SchemeError& error) {
    throw InputError(error.what());
  }
  return {};
}

}  // namespace shrink::cli
