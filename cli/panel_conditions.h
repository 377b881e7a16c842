// The conditions a command works on, from its options: a scheme file, then
// each --set KEY=TEXT and --set-file KEY=FILE over it, on the one panel the
// keys (or --panel) name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/condition_analysis.h"
#include "cli/input_files.h"
#include "filters/panels.h"
#include "history/draw_history.h"

namespace shrink::cli {

// The options that say which conditions a command works on, as typed.
struct ConditionOptions {
  std::string scheme;                  // a scheme file, "-", or empty for none
  std::vector<std::string> sets;       // KEY=TEXT
  std::vector<std::string> set_files;  // KEY=FILE
  std::vector<std::string> ticks;      // keys
  std::string panel;                   // "three", "two" or empty
};

// One condition box given by an option.
struct OptionText {
  const Panel* panel;
  std::string_view key;
  std::string text;  // as the box reads it; empty for an emptied box
};

// One panel's conditions as the options give them.
struct PanelConditions {
  const Panel* panel = nullptr;
  ConditionTexts texts;  // the scheme's, overridden by the options; no empty text
  std::optional<ToleranceSettings> scheme_tolerance;
  // The draws before the one predicted, for the history conditions (--draws).
  std::optional<DrawHistory> history;

  [[nodiscard]] const DrawHistory* History() const { return history ? &*history : nullptr; }
};

// The panel called `name` on the command line ("three" or "two"), or nullptr.
[[nodiscard]] const Panel* PanelNamed(std::string_view name);
// How messages name a panel: "后三栏" or "后二栏".
[[nodiscard]] std::string PanelWords(const Panel& panel);

// The panels with a condition called `key`, given with `option`: one, or both
// for a value set they share (和值, 形态 …). Throws a UsageError when no
// condition is called so.
[[nodiscard]] std::vector<const Panel*> PanelsOfKey(std::string_view option, std::string_view key);

// The panel the options name without a doubt: --panel, else the one panel of
// every key that only one panel has; nullptr when they name none, or both.
// Throws a UsageError for an unknown --panel, key or malformed option.
[[nodiscard]] const Panel* NamedPanel(const ConditionOptions& options);

// The panel of `key`, given with `option`: its one panel, or for a shared
// key the `named` panel (NamedPanel). Throws a UsageError when no condition
// is called so, or when a shared key is left ambiguous.
[[nodiscard]] const Panel& PanelOfKey(std::string_view option, std::string_view key,
                                      const Panel* named);

// The boxes the --set and --set-file options give, and the panel they name.
struct OptionTexts {
  const Panel* named;  // NamedPanel of the options
  std::vector<OptionText> texts;
};

// The boxes the --set and --set-file options give, in that order, each read
// as its box reads it; every option is checked before any file is read.
// Throws a UsageError for a malformed option, an unknown key or a key given
// twice, an InputError for a text or file its box refuses.
[[nodiscard]] OptionTexts ReadOptionTexts(const ConditionOptions& options, InputFiles& inputs);

// The panel's conditions: --panel, else the panel of the keys given in
// options, else the one panel the scheme holds, else `otherwise` when it is
// not nullptr; a key both panels have (和值 …) falls to the same panel when
// no option names one. Throws a UsageError when that leaves a choice, or the
// keys name both panels; an InputError for a scheme or text that is refused.
[[nodiscard]] PanelConditions GatherPanelConditions(const ConditionOptions& options,
                                                    InputFiles& inputs,
                                                    const Panel* otherwise = nullptr);

}  // namespace shrink::cli
