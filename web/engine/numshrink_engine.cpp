// The engine as the web page's worker calls it: each function converts
// JavaScript values to the engine's texts, calls the engine as a desktop
// window's slot would, and converts the answer back. No rule lives here.
// The draws and 历史验证 have their calls in draws_bindings.cpp.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/condition_analysis.h"
#include "analysis/member_check.h"
#include "analysis/tolerance_fit.h"
#include "analysis/what_if_counts.h"
#include "filters/box_limits.h"
#include "filters/box_text.h"
#include "filters/history_sets/history_family.h"
#include "filters/panels.h"
#include "filters/three/last_three_run.h"
#include "filters/two/last_two_run.h"
#include "filters/value_sets/value_set_family.h"
#include "filters/value_sets/value_set_summary.h"
#include "forms/history_window_texts.h"
#include "forms/intersect_window_forms.h"
#include "forms/main_window_form.h"
#include "forms/more_conditions_texts.h"
#include "forms/three_two_tool_form.h"
#include "history/draw_file.h"
#include "history/draw_history.h"
#include "history/draw_summary.h"
#include "numbers/count_label.h"
#include "numbers/number_list.h"
#include "schemes/scheme.h"
#include "tools/extract_last_two.h"
#include "tools/intersections.h"
#include "web/engine/page_text.h"
#include "web/engine/page_values.h"

namespace shrink::web {
namespace {

using emscripten::val;

// Names the page uses for the kinds; the order follows the enums.
constexpr const char* kBoxKindNames[] = {"digits", "boldGroup", "list", "valueSet"};
constexpr const char* kControlKindNames[] = {
    "groupBox", "label",     "columnCaption", "button",   "digitBox",      "boldGroupBox",
    "listBox",  "resultBox", "countBox",      "inputBox", "toolResultBox",
};
// forms::DoubleClick by the page's name for each.
constexpr const char* kDoubleClickNames[] = {"", "empties", "copies"};
// forms::ControlRole by the page's name for each.
constexpr const char* kControlRoleNames[] = {
    "",       "base",        "lastThreeInput", "lastThreeCount", "lastTwoInput", "lastTwoCount",
    "result", "resultCount", "intersect",      "clearBases",     "extract",
};
static_assert(std::size(kControlRoleNames) ==
              static_cast<std::size_t>(forms::ControlRole::kExtract) + 1);

BoxKind BoxKindNamed(const std::string& name) {
  for (int kind = 0; kind < static_cast<int>(std::size(kBoxKindNames)); ++kind) {
    if (name == kBoxKindNames[kind]) return static_cast<BoxKind>(kind);
  }
  throw std::invalid_argument("no box kind " + name);
}

const ValueSetFamily& FamilyNamed(const Panel& panel, const std::string& key) {
  for (const ValueSetFamily* family : RunOrderFamilies(panel)) {
    if (family->key == key) return *family;
  }
  throw std::invalid_argument("no value set " + key);
}

val ObjectOf(const ConditionTexts& texts) {
  val object = val::object();
  for (const auto& [key, text] : texts) object.set(key, JsTextOf(text));
  return object;
}

// The boxes of one run, by number, holding the texts the page read.
class PageBoxes : public Boxes {
 public:
  std::string Text(int box) const override {
    const auto text = texts_.find(box);
    return text == texts_.end() ? std::string() : text->second;
  }
  void SetText(int box, std::string_view text) override { texts_[box] = std::string(text); }

 private:
  std::map<int, std::string> texts_;
};

// What the panel's history conditions read: the history of every draw
// loaded, or none, when a filled one refuses to run.
class PageHistory {
 public:
  PageHistory(const Panel& panel, const val& draws) {
    if (const std::optional<DrawFile> file = DrawsOf(draws)) {
      history_ = HistoryOf(file->draws, panel.width);
    }
  }
  const DrawHistory* get() const { return history_ ? &*history_ : nullptr; }

 private:
  std::optional<DrawHistory> history_;
};

val ResultAndCount(std::string_view result, std::string count) {
  val answer = val::object();
  answer.set("result", JsTextOf(result));
  answer.set("count", std::move(count));
  return answer;
}

val FamilyDescription(const ValueSetFamily& family) {
  val row = val::object();
  row.set("key", std::string(family.key));
  row.set("numeric", family.numeric);
  row.set("values",
          ArrayOf(family.values, [](std::string_view value) { return val(std::string(value)); }));
  return row;
}

val PanelDescription(const Panel& panel) {
  val description = val::object();
  description.set("name", std::string(panel.name));
  description.set("caption", std::string(panel.caption));
  description.set("width", panel.width);
  description.set("checkPlaceholder", CheckPlaceholder(panel.width));
  description.set("steps", ArrayOf(panel.steps, [](const PipelineStep& step) {
                    val row = val::object();
                    row.set("box", step.box);
                    row.set("key", std::string(step.key));
                    row.set("kind", std::string(kBoxKindNames[static_cast<int>(step.kind)]));
                    return row;
                  }));
  description.set("valueSets", ArrayOf(panel.value_sets, FamilyDescription));
  description.set("historySets", ArrayOf(panel.history_sets, [](const HistoryFamily& family) {
                    return FamilyDescription(family.set);
                  }));
  description.set("defaultPrize", DefaultPrize(panel));
  description.set("highestPrize", kHighestPrize);
  description.set("resultBox", panel.output.result_box);
  description.set("countBox", panel.output.count_box);
  return description;
}

val FormDescription(const forms::WindowFrame& frame, std::span<const forms::ControlRow> rows) {
  val form = val::object();
  form.set("caption", std::string(frame.caption));
  form.set("width", frame.outer_size.width);
  form.set("height", frame.outer_size.height);
  form.set("rows", ArrayOf(rows, [](const forms::ControlRow& row) {
             val control = val::object();
             control.set("kind", std::string(kControlKindNames[static_cast<int>(row.kind)]));
             control.set("name", std::string(row.name));
             control.set("parent", std::string(row.parent));
             control.set("x", row.x);
             control.set("y", row.y);
             control.set("width", row.width);
             control.set("height", row.height);
             control.set("text", std::string(row.text));
             control.set("accessibleName", std::string(row.accessible_name));
             control.set("role", std::string(kControlRoleNames[static_cast<int>(row.role)]));
             const forms::ControlTraits traits = forms::TraitsOf(row.kind);
             control.set("box", traits.box);
             control.set("multiLine", traits.multi_line);
             control.set("readOnly", traits.read_only);
             control.set("doubleClick",
                         std::string(kDoubleClickNames[static_cast<int>(traits.double_click)]));
             return control;
           }));
  return form;
}

// The panels, with each step's box, key and kind, in run order, and the
// value-set families (更多条件) with their values in order.
val Panels() {
  return ArrayOf(kPanels, [](const Panel* panel) { return PanelDescription(*panel); });
}

// The boxes each panel's "清空" (last three) or "全部清空" (last two) empties.
val ClearedBoxes() {
  const auto numbers = [](const auto& boxes) {
    return ArrayOf(boxes, [](int box) { return val(box); });
  };
  val cleared = val::object();
  cleared.set(std::string(kLastThreePanel.name), numbers(kLastThreeClearedBoxes));
  cleared.set(std::string(kLastTwoPanel.name), numbers(kLastTwoClearedBoxes));
  return cleared;
}

// The texts of 更多条件, by the page's name for each; %1 ... as the table says.
val MoreConditionsTexts() {
  const forms::MoreConditionsTexts& texts = forms::kMoreConditionsTexts;
  val object = val::object();
  object.set("title", std::string(texts.title));
  object.set("hint", std::string(texts.hint));
  object.set("totalName", std::string(texts.total_name));
  object.set("clearAll", std::string(texts.clear_all));
  object.set("clearAllName", std::string(texts.clear_all_name));
  object.set("clearRow", std::string(texts.clear_row));
  object.set("clearRowName", std::string(texts.clear_row_name));
  object.set("rowTextName", std::string(texts.row_text_name));
  object.set("chipName", std::string(texts.chip_name));
  object.set("historyTitle", std::string(texts.history_title));
  object.set("historyNoDraws", std::string(texts.history_no_draws));
  object.set("loadDraws", std::string(texts.load_draws));
  return object;
}

// The texts of 历史验证, by the page's name for each; %1 as the table says.
val HistoryWindowTexts() {
  const forms::HistoryWindowTexts& texts = forms::kHistoryWindowTexts;
  val object = val::object();
  object.set("title", std::string(texts.title));
  object.set("drawsName", std::string(texts.draws_name));
  object.set("noDraws", std::string(texts.no_draws));
  object.set("loadDraws", std::string(texts.load_draws));
  object.set("loadDrawsName", std::string(texts.load_draws_name));
  object.set("pasteName", std::string(texts.paste_name));
  object.set("pasteHint", std::string(texts.paste_hint));
  object.set("pastedDraws", std::string(texts.pasted_draws));
  object.set("addPasted", std::string(texts.add_pasted));
  object.set("addPastedTip", std::string(texts.add_pasted_tip));
  object.set("replacePasted", std::string(texts.replace_pasted));
  object.set("replacePastedTip", std::string(texts.replace_pasted_tip));
  object.set("undoDraws", std::string(texts.undo_draws));
  object.set("undoDrawsTip", std::string(texts.undo_draws_tip));
  object.set("width", std::string(texts.width));
  object.set("widthTip", std::string(texts.width_tip));
  object.set("widthAuto", std::string(texts.width_auto));
  object.set("widthThree", std::string(texts.width_three));
  object.set("widthFive", std::string(texts.width_five));
  object.set("last", std::string(texts.last));
  object.set("lastTip", std::string(texts.last_tip));
  object.set("tolerant", std::string(texts.tolerant));
  object.set("tolerantTip", std::string(texts.tolerant_tip));
  object.set("prize", std::string(texts.prize));
  object.set("prizeUnit", std::string(texts.prize_unit));
  object.set("prizeTip", std::string(texts.prize_tip));
  object.set("resultsName", std::string(texts.results_name));
  object.set("testedName", std::string(texts.tested_name));
  object.set("copy", std::string(texts.copy));
  object.set("copyName", std::string(texts.copy_name));
  object.set("copyTip", std::string(texts.copy_tip));
  object.set("omissionsName", std::string(texts.omissions_name));
  object.set("omissionsHeading", std::string(texts.omissions_heading));
  object.set("omissionsCorner", std::string(texts.omissions_corner));
  object.set("drawsLoaded", std::string(texts.draws_loaded));
  object.set("drawsMerged", std::string(texts.draws_merged));
  object.set("drawsUndone", std::string(texts.draws_undone));
  object.set("drawsNotRestored", std::string(texts.draws_not_restored));
  object.set("drawsNotKept", std::string(texts.draws_not_kept));
  return object;
}

// The four windows' forms, by the page's name for each, and the texts of
// 更多条件 and 历史验证.
val Forms() {
  val all = val::object();
  all.set("main", FormDescription(forms::kMainWindowFrame, forms::kMainWindowForm));
  all.set("lastThreeIntersect",
          FormDescription(forms::kLastThreeIntersectFrame, forms::kLastThreeIntersectForm));
  all.set("lastTwoIntersect",
          FormDescription(forms::kLastTwoIntersectFrame, forms::kLastTwoIntersectForm));
  val three_two = FormDescription(forms::kThreeTwoToolFrame, forms::kThreeTwoToolForm);
  three_two.set("noBaseMessage", std::string(forms::kNoBaseMessage));
  all.set("threeTwoTool", three_two);
  all.set("moreConditions", MoreConditionsTexts());
  all.set("history", HistoryWindowTexts());
  return all;
}

val BoxLimits() {
  val limits = val::object();
  limits.set("digitCharacters", static_cast<double>(kDigitBoxCharacterLimit));
  limits.set("boldGroupCharacters", static_cast<double>(kBoldGroupCharacterLimit));
  limits.set("listCharacters", static_cast<double>(kListBoxCharacterLimit));
  limits.set("listLines", static_cast<double>(kListBoxLineLimit));
  limits.set("pasteRefused", PasteRefusedMessage());
  limits.set("boldGroupCut", BoldGroupCutMessage());
  return limits;
}

std::string Refusal(const std::string& kind, const val& text) {
  return BoxRefusal(BoxKindNamed(kind), Utf8Of(text));
}

// Why the panel's condition `key` cannot take `text`, a text the page did not
// type itself (one it kept in the browser's storage); the empty text when it can.
std::string ConditionRefusal(const std::string& panel_name, const std::string& key,
                             const val& text) {
  const Panel& panel = PanelNamed(panel_name);
  for (const PipelineStep& step : panel.steps) {
    if (step.key == key) return StepRefusal(step, AsBoxReads(step.kind, Utf8Of(text)));
  }
  throw std::invalid_argument("no condition " + key);
}

// How many lines a multi-line box shows for `text`: one more than its line breaks.
double ShownLines(const val& text) {
  return static_cast<double>(SizeAsShown(Utf8Of(text)).line_breaks + 1);
}

// The canonical text of a value set whose chips `listed` (a boolean per value) are on.
std::string ValueSetOf(const std::string& panel_name, const std::string& key, const val& listed) {
  return ValueSetText(FamilyNamed(PanelNamed(panel_name), key),
                      emscripten::vecFromJSArray<bool>(listed));
}

// 更多条件 of the panel: {count: "计N注" of the run, valueSets: per family in
// run order {key, counts (the what-if count of each value), listed (a
// boolean per value), text (the canonical text), refusal (why the text as it
// stands cannot be taken, or the empty text)}}.
val PanelWhatIfCounts(const std::string& panel_name, const val& texts, const val& draws) {
  const Panel& panel = PanelNamed(panel_name);
  const ConditionTexts by_key = PanelTextsOf(panel, texts);
  const PageHistory history(panel, draws);
  const std::vector<FilledCondition> filled = FilledConditions(panel, by_key, history.get());
  FailMasks masks;
  try {
    masks = BuildFailMasks(panel.width, filled);
  } catch (const HistoryNeeded& error) {
    return ErrorAnswer(error);
  }
  const auto kept = std::count(masks.masks.begin(), masks.masks.end(), FailMask{0});
  val answer = val::object();
  answer.set("count", CountLabel(static_cast<std::size_t>(kept)));
  if (history.get() != nullptr) answer.set("heading", LastDrawHeading(*history.get()));
  answer.set(
      "valueSets",
      ArrayOf(WhatIfCounts(panel, masks, filled, history.get()), [&by_key](
                                                                     const ValueSetCounts& counts) {
        const auto text = by_key.find(counts.family->key);
        const std::vector<bool> listed =
            ListedValues(*counts.family, text == by_key.end() ? std::string_view() : text->second);
        val row = val::object();
        row.set("key", std::string(counts.family->key));
        row.set("counts", ArrayOf(counts.counts, [](std::size_t count) {
                  return val(static_cast<double>(count));
                }));
        row.set("listed", ArrayOf(listed, [](bool on) { return val(on); }));
        row.set("text", ValueSetText(*counts.family, listed));
        row.set("refusal", text == by_key.end() ? std::string()
                                                : ValueSetRefusal(*counts.family, text->second));
        return row;
      }));
  return answer;
}

// What the page shows of the filled 更多条件 beyond its form, from each
// panel's texts by panel name: {entry: "更多条件（后三 3 项）", tip}.
val MoreConditionsSummary(const val& texts_by_panel) {
  PageBoxes boxes;
  for (const Panel* panel : kPanels) {
    const val texts = texts_by_panel[std::string(panel->name)];
    if (texts.isUndefined()) continue;
    const ConditionTexts by_key = PanelTextsOf(*panel, texts);
    for (const ValueSetFamily& family : panel->value_sets) {
      if (const auto text = by_key.find(family.key); text != by_key.end()) {
        boxes.SetText(family.box, text->second);
      }
    }
  }
  const std::array<ConditionTexts, 2> filled = FilledValueSets(boxes);
  val answer = val::object();
  answer.set("entry", MoreConditionsEntry(filled));
  answer.set("tip", MoreConditionsTip(filled));
  return answer;
}

// "缩水" of the panel: {result, count}, or {error} when a history condition
// is filled and no draws are loaded.
val RunPanel(const std::string& panel_name, const val& texts, const val& draws) {
  const Panel& panel = PanelNamed(panel_name);
  const ConditionTexts by_key = PanelTextsOf(panel, texts);
  PageBoxes boxes;
  for (const PipelineStep& step : panel.steps) {
    if (const auto text = by_key.find(step.key); text != by_key.end()) {
      boxes.SetText(step.box, text->second);
    }
  }
  try {
    RunPipeline(boxes, MakeFullSet(panel.width), panel.steps, panel.output,
                PageHistory(panel, draws).get());
  } catch (const HistoryNeeded& error) {
    return ErrorAnswer(error);
  }
  return ResultAndCount(boxes.Text(panel.output.result_box), boxes.Text(panel.output.count_box));
}

// 单独排除, 顺序排除, 唯一排除 of each filled condition, the histogram, and the
// 容错 settings `tolerance` fitted to the conditions filled (FitTolerance), as
// the desktop's statistics window keeps them; {error} when a history
// condition is filled and no draws are loaded.
val PanelStatistics(const std::string& panel_name, const val& texts, const val& tolerance,
                    const val& draws) {
  const Panel& panel = PanelNamed(panel_name);
  const ConditionTexts by_key = PanelTextsOf(panel, texts);
  const PageHistory history(panel, draws);
  const std::vector<FilledCondition> filled = FilledConditions(panel, by_key, history.get());
  Statistics statistics;
  try {
    statistics = ComputeStatistics(BuildFailMasks(panel.width, filled), filled);
  } catch (const HistoryNeeded& error) {
    return ErrorAnswer(error);
  }
  val answer = val::object();
  answer.set("conditions", ArrayOf(statistics.conditions, [](const ConditionCounts& counts) {
               val row = val::object();
               row.set("key", std::string(counts.key));
               row.set("alone", static_cast<double>(counts.alone));
               row.set("inOrder", static_cast<double>(counts.in_order));
               row.set("only", static_cast<double>(counts.only));
               return row;
             }));
  answer.set("histogram", ArrayOf(statistics.histogram, [](std::size_t count) {
               return val(static_cast<double>(count));
             }));
  answer.set("tolerance", ToleranceObject(FitTolerance(panel, by_key, ToleranceOf(tolerance))));
  return answer;
}

// 查号: the answer to the text typed in its box, as the desktop words it.
std::string CheckMember(const std::string& panel_name, const val& texts, const std::string& typed,
                        const val& draws) {
  const Panel& panel = PanelNamed(panel_name);
  const PageHistory history(panel, draws);
  const std::vector<FilledCondition> filled =
      FilledConditions(panel, PanelTextsOf(panel, texts), history.get());
  try {
    return CheckAnswer(typed, BuildFailMasks(panel.width, filled), filled);
  } catch (const HistoryNeeded& error) {
    return error.what();
  }
}

// 容错: {result, count}, or {error} when the settings do not apply.
val TolerantPanelRun(const std::string& panel_name, const val& texts, const val& ticked, int min,
                     int max, const val& draws) {
  const Panel& panel = PanelNamed(panel_name);
  const PageHistory history(panel, draws);
  const std::vector<FilledCondition> filled =
      FilledConditions(panel, PanelTextsOf(panel, texts), history.get());
  const ToleranceSettings settings{StringsOf(ticked), min, max};
  if (std::string error = ToleranceError(filled, settings); !error.empty()) {
    val answer = val::object();
    answer.set("error", std::move(error));
    return answer;
  }
  std::string result;
  try {
    result = TolerantRun(BuildFailMasks(panel.width, filled), filled, settings);
  } catch (const HistoryNeeded& error) {
    return ErrorAnswer(error);
  }
  return ResultAndCount(result, CountLabel(result));
}

// "交集" of the bases of width 3 or 2.
val Intersect(const val& bases, int width) {
  std::vector<std::string> texts;
  for (int i = 0; i < bases["length"].as<int>(); ++i) {
    texts.push_back(AsMultiLineBoxReads(Utf8Of(bases[i])));
  }
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  const std::string result = IntersectBases(views, width);
  return ResultAndCount(result, CountLabel(result));
}

// "后三后二交集".
val ThreeWithTwo(const val& three_base, const val& two_base) {
  const std::string result = IntersectThreeWithTwo(AsMultiLineBoxReads(Utf8Of(three_base)),
                                                   AsMultiLineBoxReads(Utf8Of(two_base)));
  return ResultAndCount(result, CountLabelWithColon(result));
}

// "提取后三后两位号码".
val Extract(const val& input) {
  const Extraction extraction = ExtractLastTwo(AsMultiLineBoxReads(Utf8Of(input)));
  val answer = ResultAndCount(extraction.result, CountLabelWithColon(extraction.result));
  answer.set("rewrittenInput", JsTextOf(extraction.rewritten_input));
  answer.set("inputMissing", extraction.input_missing);
  return answer;
}

// The count label of a tool input: "计：N注".
std::string InputCount(const val& text) {
  return CountLabelWithColon(AsMultiLineBoxReads(Utf8Of(text)));
}

// What a scheme saves of the 容错 settings {ticked, min, max} kept for the
// panel, with the conditions `texts` fill now: the settings, or null.
val SavedPanelTolerance(const std::string& panel_name, const val& texts, const val& tolerance) {
  const Panel& panel = PanelNamed(panel_name);
  const std::optional<ToleranceSettings> saved =
      SavedTolerance(panel, PanelTextsOf(panel, texts), ToleranceOf(tolerance));
  return saved ? ToleranceObject(*saved) : val::null();
}

val SchemeObject(const Scheme& scheme) {
  val panels = val::object();
  for (const auto& [name, panel] : scheme.panels) {
    val entry = val::object();
    entry.set("texts", ObjectOf(panel.texts));
    if (panel.tolerance) entry.set("tolerance", ToleranceObject(*panel.tolerance));
    panels.set(name, entry);
  }
  val object = val::object();
  object.set("name", scheme.name);
  object.set("panels", panels);
  return object;
}

Scheme SchemeOf(const val& object) {
  Scheme scheme;
  scheme.name = object["name"].as<std::string>();
  const val panels = object["panels"];
  for (const std::string& name : StringsOf(val::global("Object").call<val>("keys", panels))) {
    const val entry = panels[name];
    const Panel* known = FindPanel(name);
    PanelScheme panel{known ? PanelTextsOf(*known, entry["texts"]) : TextsOf(entry["texts"]),
                      std::nullopt};
    if (const val tolerance = entry["tolerance"]; !tolerance.isUndefined()) {
      panel.tolerance = ToleranceOf(tolerance);
    }
    scheme.panels.emplace(name, std::move(panel));
  }
  return scheme;
}

// A scheme file's bytes read: {scheme} or {error}, the error naming the file.
val ReadScheme(const val& bytes, const std::string& file_name) {
  val answer = val::object();
  try {
    answer.set("scheme", SchemeObject(ParseScheme(Utf8Of(bytes), file_name)));
  } catch (const SchemeError& error) {
    answer.set("error", std::string(error.what()));
  }
  return answer;
}

// A scheme as the file's text: {text} or {error}.
val WriteScheme(const val& scheme) {
  val answer = val::object();
  try {
    answer.set("text", JsTextOf(FormatScheme(SchemeOf(scheme))));
  } catch (const SchemeError& error) {
    answer.set("error", std::string(error.what()));
  }
  return answer;
}

// Whether a file dropped on the page holds a scheme rather than draws.
bool LooksLikeSchemeFile(const val& bytes) { return LooksLikeScheme(Utf8Of(bytes)); }

}  // namespace

EMSCRIPTEN_BINDINGS(numshrink_engine) {
  emscripten::function("panels", &Panels);
  emscripten::function("clearedBoxes", &ClearedBoxes);
  emscripten::function("forms", &Forms);
  emscripten::function("boxLimits", &BoxLimits);
  emscripten::function("boxRefusal", &Refusal);
  emscripten::function("conditionRefusal", &ConditionRefusal);
  emscripten::function("shownLines", &ShownLines);
  emscripten::function("valueSetText", &ValueSetOf);
  emscripten::function("whatIfCounts", &PanelWhatIfCounts);
  emscripten::function("moreConditionsSummary", &MoreConditionsSummary);
  emscripten::function("runPanel", &RunPanel);
  emscripten::function("statistics", &PanelStatistics);
  emscripten::function("check", &CheckMember);
  emscripten::function("tolerantRun", &TolerantPanelRun);
  emscripten::function("savedTolerance", &SavedPanelTolerance);
  emscripten::function("intersect", &Intersect);
  emscripten::function("threeWithTwo", &ThreeWithTwo);
  emscripten::function("extract", &Extract);
  emscripten::function("inputCount", &InputCount);
  emscripten::function("readScheme", &ReadScheme);
  emscripten::function("writeScheme", &WriteScheme);
  emscripten::function("looksLikeScheme", &LooksLikeSchemeFile);
}

}  // namespace shrink::web
