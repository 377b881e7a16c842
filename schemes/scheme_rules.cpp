/*
 * Checks a scheme panel by panel and returns the first reason a user reads, or the empty text.
 * SchemeProblem checks the name's UTF-8 first. It then finds each panel by name, checks each of
 * its condition texts through ConditionProblem and only then its tolerance through
 * ToleranceProblem, so that order decides which reason is shown. NotAConditionReason gives the
 * same wording for an unknown key whether it came from the texts or from the ticked tolerance
 * keys.
 */
#include "schemes/scheme_rules.h"

#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/box_limits.h"
#include "numbers/utf8.h"

namespace shrink::schemes {

std::string NotAConditionReason(const Panel& panel, std::string_view where, std::string_view key) {
  std::string reason = Quoted(where) + " 中有未知的条件 " + Quoted(key);
  // Only a key of the other panel alone gets here: a shared key is the panel's own.
  for (const Panel* other : FindPanelsOfKey(key)) {
    if (other != &panel) reason += "，它是 " + Quoted(other->name) + " 的条件";
  }
  return reason;
}

std::string ConditionProblem(const Panel& panel, std::string_view key, std::string_view text) {
  const PipelineStep* step = FindStep(panel, key);
  // The panel's own name stands as the object the unknown key was found in.
  if (step == nullptr) return NotAConditionReason(panel, panel.name, key);
  const std::string refusal = StepRefusal(*step, text);
  if (refusal.empty()) return {};
  // A value set's refusal names its key itself: said once.
  const std::string named = Quoted(key);
  // substr clamps to the refusal's length, so a refusal shorter than the quoted key just compares
  // unequal and gets the key prefixed.
  const bool names_key = std::string_view(refusal).substr(0, named.size()) == named;
  return Quoted(panel.name) + " 中 " + (names_key ? "" : named + " 的值：") + refusal;
}

std::string ToleranceProblem(const Panel& panel, const PanelScheme& panel_scheme) {
  if (!panel_scheme.tolerance) return {};
  const std::string where = "tolerance." + std::string(panel.name);
  for (const std::string& key : panel_scheme.tolerance->ticked) {
    // Unknown ticked keys are reported before ToleranceError runs, so every key it receives names
    // a step of the panel.
    if (FindStep(panel, key) == nullptr) return NotAConditionReason(panel, where, key);
  }
  // Filled without draw history: a tolerance check compares settings and texts, not draws.
  const std::vector<FilledCondition> filled = FilledConditions(panel, panel_scheme.texts);
  if (const std::string error = ToleranceError(filled, *panel_scheme.tolerance); !error.empty()) {
    return Quoted(where) + "：" + error;
  }
  return {};
}

std::string SchemeProblem(const Scheme& scheme) {
  if (FirstInvalidUtf8(scheme.name) != std::string_view::npos) {
    return Quoted("name") + " 不是有效的 UTF-8 文本";
  }
  for (const auto& [name, panel_scheme] : scheme.panels) {
    const Panel* panel = FindPanel(name);
    if (panel == nullptr) return Quoted(name) + " 不是条件栏的名字";
    for (const auto& [key, text] : panel_scheme.texts) {
      if (std::string problem = ConditionProblem(*panel, key, text); !problem.empty()) {
        return problem;
      }
    }
    if (std::string problem = ToleranceProblem(*panel, panel_scheme); !problem.empty()) {
      return problem;
    }
  }
  return {};
}

}  // namespace shrink::schemes
