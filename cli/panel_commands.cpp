/*
 * Implements the four panel commands on conditions already gathered. Run hands the texts to the
 * panel's boxes and lets RunPanel work on them. Tolerant, stats and check first fill the
 * conditions against the history, then build fail masks for the panel's width, and finally tally,
 * tabulate or look up failures. Each builds its whole output as a string, so a throw leaves
 * nothing printed.
 */
#include "cli/panel_commands.h"

#include <algorithm>
#include <map>

#include "analysis/condition_analysis.h"
#include "analysis/tolerance_histogram.h"
#include "cli/cli_error.h"
#include "cli/result_lines.h"
#include "cli/shown_boxes.h"
#include "cli/tolerance_options.h"
#include "numbers/count_label.h"
#include "numbers/member_places.h"
#include "numbers/quoted.h"

namespace shrink::cli {
namespace {

// An empty line, the header, then for each number of failed conditions a
// line of it and its count, tab-separated.
std::string HistogramLines(const std::vector<std::size_t>& histogram) {
  // The leading newline separates the table from the lines above; index `failed` is the failure
  // count, e.g. histogram {5, 2} prints "0\t5" and "1\t2".
  std::string out = "\n错误数\t注数\n";
  for (std::size_t failed = 0; failed < histogram.size(); ++failed) {
    out += std::to_string(failed) + "\t" + std::to_string(histogram[failed]) + "\n";
  }
  return out;
}

}  // namespace

std::string RunCommand(const PanelConditions& conditions) {
  const Panel& panel = *conditions.panel;
  std::map<int, std::string> texts;
  for (const PipelineStep& step : panel.steps) {
    // Only texts whose key is a step of this panel are placed, keyed by that step's box number;
    // steps without a text get no entry.
    if (const auto text = conditions.texts.find(step.key); text != conditions.texts.end()) {
      texts.emplace(step.box, text->second);
    }
  }
  ShownBoxes boxes(std::move(texts));
  RunPanel(panel, boxes, conditions.History());
  // Both lines are read back from the boxes after RunPanel, so they are what the run left in the
  // result and count boxes.
  return boxes.Text(panel.output.result_box) + "\n" + boxes.Text(panel.output.count_box) + "\n";
}

std::string TolerantCommand(const PanelConditions& conditions,
                            const std::vector<std::string>& ticks, std::optional<int> min,
                            std::optional<int> max, bool histogram) {
  const std::vector<FilledCondition> filled =
      FilledConditions(*conditions.panel, conditions.texts, conditions.History());
  const ToleranceSettings settings = ChooseTolerance(*conditions.panel, conditions.texts, ticks,
                                                     min, max, conditions.scheme_tolerance);
  // One set of masks feeds both TolerantRun and the histogram, so the two are computed from the
  // same failures.
  const FailMasks masks = BuildFailMasks(conditions.panel->width, filled);
  std::string out = ResultLines(TolerantRun(masks, filled, settings), CountLabel);
  if (histogram) out += HistogramLines(ToleranceHistogram(masks, filled, settings));
  return out;
}

std::string StatsCommand(const PanelConditions& conditions) {
  const std::vector<FilledCondition> filled =
      FilledConditions(*conditions.panel, conditions.texts, conditions.History());
  const Statistics statistics =
      ComputeStatistics(BuildFailMasks(conditions.panel->width, filled), filled);
  std::string out = "条件\t单独排除\t顺序排除\t唯一排除\n";
  for (const ConditionCounts& counts : statistics.conditions) {
    out += std::string(counts.key) + "\t" + std::to_string(counts.alone) + "\t" +
           std::to_string(counts.in_order) + "\t" + std::to_string(counts.only) + "\n";
  }
  return out + HistogramLines(statistics.histogram);
}

std::string CheckCommand(const PanelConditions& conditions,
                         const std::vector<std::string>& numbers) {
  const int width = conditions.panel->width;
  std::vector<int> members;
  // Every number is converted before the conditions are filled, so one bad number throws before
  // any filling work.
  for (const std::string& number : numbers) {
    const std::optional<int> member = MemberValue(number, width);
    if (!member) {
      throw InputError(Quoted(number) + " 不是" + PanelWords(*conditions.panel) + "的号码（" +
                       (width == 3 ? "000 到 999" : "00 到 99") + "）");
    }
    members.push_back(*member);
  }
  const std::vector<FilledCondition> filled =
      FilledConditions(*conditions.panel, conditions.texts, conditions.History());
  const FailMasks masks = BuildFailMasks(width, filled);
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // members[i] matches numbers[i] because each number either pushed exactly one member or threw.
    const std::vector<std::string_view> failed = FailedKeys(masks, filled, members[i]);
    out += numbers[i] + "\t" + std::to_string(failed.size()) + "\t";
    for (std::size_t k = 0; k < failed.size(); ++k) {
      if (k > 0) out += ' ';
      out += failed[k];
    }
    out += "\n";
  }
  return out;
}

}  // namespace shrink::cli
