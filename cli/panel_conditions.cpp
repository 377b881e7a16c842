/*
 * Works out which panel a command uses and which condition texts it gets, from --panel, --set,
 * --set-file, --tick and an optional scheme. Options are split and their keys checked first; a
 * panel is then named by --panel or by keys belonging to one panel. Next the scheme is loaded and
 * each set value is read and checked as its box would read it. Finally, the option texts are laid
 * over the scheme's texts for the chosen panel. A key both panels share needs a named panel, or a
 * scheme holding just one, to settle it.
 */
#include "cli/panel_conditions.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "cli/cli_error.h"
#include "filters/box_limits.h"
#include "filters/box_text.h"
#include "numbers/quoted.h"
#include "schemes/scheme.h"

namespace shrink::cli {
namespace {

// Each panel by the value of --panel that names it.
struct PanelName {
  const Panel* panel;
  std::string_view option;
};

// Searched in order by PanelNamed, which gives nullptr for a name not listed here.
const std::array<PanelName, 2> kPanelNames{{
    {&kLastThreePanel, "three"},
    {&kLastTwoPanel, "two"},
}};

// KEY=VALUE of a --set or --set-file, split at the first "=": a bold group's
// text holds "=" itself. The panel waits for every key to be known.
struct KeyValue {
  std::string_view key;
  std::string_view value;
};

KeyValue SplitKeyValue(std::string_view option, std::string_view argument,
                       std::string_view value_name) {
  // find gives the first "=", so "k=a=b" splits into key "k" and value "a=b".
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(std::string(option) + " " + Quoted(argument) +
                     "：应为 KEY=" + std::string(value_name));
  }
  // Right after the key is taken, PanelsOfKey checks it names a known condition and throws
  // otherwise; the panels it returns are discarded here.
  const std::string_view key = argument.substr(0, equals);
  (void)PanelsOfKey(option, key);
  return {key, argument.substr(equals + 1)};
}

Scheme LoadScheme(const std::string& path, InputFiles& inputs) {
  try {
    // Only "-" goes through InputFiles, so standard input stays read-once across the scheme and
    // every --set-file; a named path is opened by LoadSchemeFile.
    if (path == "-") {
      return ParseScheme(inputs.Read(path, kSchemeFileByteLimit, "不是 numshrink 方案文件"),
                         InputFiles::NameOf(path));
    }
    return LoadSchemeFile(path);
  } catch (const SchemeError& error) {
    throw InputError(error.what());
  }
}

// The panel the options' keys name, or nullptr when they name none;
// `named_panel` is NamedPanel of the options.
const Panel* PanelOfKeys(const std::vector<OptionText>& texts,
                         const std::vector<std::string>& ticks, const Panel* named_panel) {
  std::vector<std::pair<const Panel*, std::string_view>> named;
  for (const OptionText& text : texts) named.emplace_back(text.panel, text.key);
  for (const std::string& tick : ticks) {
    // Ticks carry no panel yet, so each is resolved with the named panel settling shared keys; a
    // shared tick with no named panel throws in PanelOfKey.
    named.emplace_back(&PanelOfKey("--tick", tick, named_panel), tick);
  }
  if (named.empty()) return nullptr;
  for (const auto& [panel, key] : named) {
    // Every key must share the first key's panel, e.g. a --set only on three and a --tick only on
    // two throw, naming both keys.
    if (panel != named.front().first) {
      throw UsageError(Quoted(named.front().second) + " 是" + PanelWords(*named.front().first) +
                       "的条件，" + Quoted(key) + " 是" + PanelWords(*panel) +
                       "的条件：一条命令只处理一个条件栏");
    }
  }
  return named.front().first;
}

// The --set and --set-file options split at "=", each key known and given once.
struct SetOptions {
  std::vector<KeyValue> sets;
  std::vector<KeyValue> set_files;
};

SetOptions SplitSetOptions(const ConditionOptions& options) {
  SetOptions split;
  std::set<std::string_view> keys;
  const auto check_once = [&keys](const KeyValue& given) {
    // One key set spans both option kinds, so the same key given once to --set and once to
    // --set-file is also a duplicate.
    if (!keys.insert(given.key).second) throw UsageError(Quoted(given.key) + " 给出了两次");
  };
  for (const std::string& argument : options.sets) {
    split.sets.push_back(SplitKeyValue("--set", argument, "TEXT"));
    check_once(split.sets.back());
  }
  for (const std::string& argument : options.set_files) {
    split.set_files.push_back(SplitKeyValue("--set-file", argument, "FILE"));
    check_once(split.set_files.back());
  }
  return split;
}

// Each box of `split` read as it reads its text; `named` is NamedPanel of the options.
std::vector<OptionText> ReadSetOptions(const SetOptions& split, const Panel* named,
                                       InputFiles& inputs) {
  std::vector<OptionText> texts;
  for (const KeyValue& set : split.sets) {
    const Panel& panel = PanelOfKey("--set", set.key, named);
    const PipelineStep& step = *FindStep(panel, set.key);
    // The value is first normalised as the box would read it, then StepRefusal judges the
    // normalised text.
    std::string text = AsBoxReads(step.kind, set.value);
    const std::string refusal = StepRefusal(step, text);
    if (!refusal.empty()) {
      // A value set's refusal of its values names the condition itself.
      const std::string key = Quoted(step.key);
      const bool named = refusal.starts_with(key);
      throw InputError((named ? std::string("--set") : "--set " + key) + "：" + refusal);
    }
    texts.push_back({&panel, step.key, std::move(text)});
  }
  for (const KeyValue& set : split.set_files) {
    const Panel& panel = PanelOfKey("--set-file", set.key, named);
    const PipelineStep& step = *FindStep(panel, set.key);
    std::string text = inputs.ReadIntoBox(set.value, step.kind, step.key);
    // The box's limits are checked as it is read; a value set's values only now.
    if (const std::string refusal = StepRefusal(step, text); !refusal.empty()) {
      throw InputError(InputFiles::NameOf(set.value) + "（" + std::string(step.key) + "）：" +
                       refusal);
    }
    texts.push_back({&panel, step.key, std::move(text)});
  }
  return texts;
}

constexpr std::string_view kChoosePanel = "请用 --panel three 或 --panel two 选择一个";

}  // namespace

const Panel* PanelNamed(std::string_view name) {
  for (const PanelName& entry : kPanelNames) {
    if (entry.option == name) return entry.panel;
  }
  return nullptr;
}

std::string PanelWords(const Panel& panel) { return std::string(panel.caption) + "栏"; }

std::vector<const Panel*> PanelsOfKey(std::string_view option, std::string_view key) {
  // No panels means no condition has this key; more than one means the key is shared, and callers
  // settle it with a named panel.
  std::vector<const Panel*> panels = FindPanelsOfKey(key);
  if (panels.empty()) {
    throw UsageError(std::string(option) + "：没有名为 " + Quoted(key) +
                     " 的条件（numshrink-cli --help 列出全部条件）");
  }
  return panels;
}

const Panel* NamedPanel(const ConditionOptions& options) {
  if (!options.panel.empty()) {
    const Panel* chosen = PanelNamed(options.panel);
    if (chosen == nullptr) {
      throw UsageError("--panel " + Quoted(options.panel) + "：" + std::string(kChoosePanel));
    }
    return chosen;
  }
  const Panel* named = nullptr;
  // Returns false only when two keys unique to a panel name different panels; shared keys are
  // skipped. On false, NamedPanel gives nullptr rather than throwing, so it infers no panel.
  const auto name = [&named](std::string_view option, std::string_view key) {
    const std::vector<const Panel*> panels = PanelsOfKey(option, key);
    if (panels.size() != 1) return true;
    if (named != nullptr && named != panels.front()) return false;
    named = panels.front();
    return true;
  };
  for (const std::string& set : options.sets) {
    if (!name("--set", SplitKeyValue("--set", set, "TEXT").key)) return nullptr;
  }
  for (const std::string& set : options.set_files) {
    if (!name("--set-file", SplitKeyValue("--set-file", set, "FILE").key)) return nullptr;
  }
  for (const std::string& tick : options.ticks) {
    if (!name("--tick", tick)) return nullptr;
  }
  return named;
}

// A key on one panel resolves there; a shared key resolves only to `named` when that is one of its
// panels, and throws when `named` is nullptr.
const Panel& PanelOfKey(std::string_view option, std::string_view key, const Panel* named) {
  const std::vector<const Panel*> panels = PanelsOfKey(option, key);
  if (panels.size() == 1) return *panels.front();
  if (named != nullptr && std::find(panels.begin(), panels.end(), named) != panels.end()) {
    return *named;
  }
  throw UsageError(std::string(option) + "：" + Quoted(key) + " 是两个条件栏共有的条件：" +
                   std::string(kChoosePanel) + "，或给出只属于一个条件栏的条件");
}

OptionTexts ReadOptionTexts(const ConditionOptions& options, InputFiles& inputs) {
  const SetOptions sets = SplitSetOptions(options);
  const Panel* const named = NamedPanel(options);
  return {named, ReadSetOptions(sets, named, inputs)};
}

PanelConditions GatherPanelConditions(const ConditionOptions& options, InputFiles& inputs,
                                      const Panel* otherwise) {
  // Every option is checked before any file is read, so that a usage error
  // is told as such whatever the files hold; an unknown --panel first.
  const Panel* named = options.panel.empty() ? nullptr : NamedPanel(options);
  const SetOptions sets = SplitSetOptions(options);
  // Without --panel, the panel is inferred from the keys only after SplitSetOptions has checked
  // them for format and duplicates.
  if (options.panel.empty()) named = NamedPanel(options);

  std::optional<Scheme> scheme;
  // The scheme is the first input read, after every option check above.
  if (!options.scheme.empty()) scheme = LoadScheme(options.scheme, inputs);
  std::vector<const Panel*> held;
  // held lists the panels the scheme has texts for, in kPanels order; with no scheme, or none
  // matching, it falls back to `otherwise`, which may be nullptr.
  for (const Panel* panel : kPanels) {
    if (scheme && scheme->panels.contains(panel->name)) held.push_back(panel);
  }
  if (held.empty() && otherwise != nullptr) held.push_back(otherwise);
  // The panel a key both panels have falls to when no option names one: the
  // scheme's one panel, as --panel's help promises.
  const Panel* settled = named;
  // A single-panel scheme settles shared keys only when no option named a panel.
  if (settled == nullptr && held.size() == 1) settled = held.front();

  std::vector<OptionText> texts = ReadSetOptions(sets, settled, inputs);
  const Panel* chosen = options.panel.empty() ? nullptr : named;
  const Panel* keys_panel = PanelOfKeys(texts, options.ticks, settled);
  if (chosen != nullptr && keys_panel != nullptr && keys_panel != chosen) {
    throw UsageError("--panel " + options.panel + " 是" + PanelWords(*chosen) +
                     "，但给出的条件属于" + PanelWords(*keys_panel));
  }
  // Precedence is --panel, then the panel the keys name, then the scheme's single panel or
  // `otherwise`.
  if (chosen == nullptr) chosen = keys_panel;
  if (chosen == nullptr) {
    // Neither a key, a scheme nor `otherwise` gives a panel here.
    if (held.empty()) throw UsageError("没有条件指明条件栏：" + std::string(kChoosePanel));
    if (held.size() > 1) {
      throw UsageError(InputFiles::NameOf(options.scheme) + " 含有两个条件栏：" +
                       std::string(kChoosePanel));
    }
    chosen = held.front();
  }

  PanelConditions conditions;
  conditions.panel = chosen;
  if (scheme) {
    if (const auto held = scheme->panels.find(chosen->name); held != scheme->panels.end()) {
      // The scheme's texts and tolerance for the chosen panel form the base; a scheme without that
      // panel leaves both at their defaults.
      conditions.texts = held->second.texts;
      conditions.scheme_tolerance = held->second.tolerance;
    }
  }
  for (OptionText& text : texts) {
    // An option text that IsFilled rejects drops the key, removing any text the scheme gave it; a
    // filled one replaces the scheme's text.
    if (!IsFilled(FindStep(*text.panel, text.key)->kind, text.text)) {
      conditions.texts.erase(std::string(text.key));
    } else {
      conditions.texts.insert_or_assign(std::string(text.key), std::move(text.text));
    }
  }
  return conditions;
}

}  // namespace shrink::cli
