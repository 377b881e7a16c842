/*
 * Tests a panel's conditions against past draws with Backtest and renders the result either as a
 * Chinese text table with its summary figures or as one JSON object. BacktestCommand builds the
 * settings from the options, fills the prize from the panel's default when none is given, and asks
 * for a tolerant run when any tolerance option is present. A std::invalid_argument from Backtest
 * becomes an InputError, so the run ends with exit status 1.
 */
#include "cli/backtest_command.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "analysis/backtest.h"
#include "analysis/backtest_figures.h"
#include "cli/cli_error.h"
#include "cli/tolerance_options.h"

namespace shrink::cli {
namespace {

// ordered_json keeps keys in insertion order, so the JSON fields come out in the order they are
// set here, with the per-draw array last.
std::string JsonReport(const Panel& panel, const BacktestReport& report) {
  nlohmann::ordered_json json;
  json["panel"] = panel.name;
  json["draws_tested"] = report.draws.size();
  json["hits"] = report.hits;
  json["hit_rate"] = report.hit_rate;
  json["hit_rate_low"] = report.hit_rate_low;
  json["hit_rate_high"] = report.hit_rate_high;
  json["expected_hits"] = report.expected_hits;
  json["mean_count"] = report.mean_count;
  json["total_count"] = report.total_count;
  json["cost"] = report.cost;
  json["prize"] = report.prize;
  json["winnings"] = report.winnings;
  // An absent return ratio is written as JSON null rather than being left out, so every report has
  // the same keys.
  json["return_ratio"] =
      report.return_ratio ? nlohmann::ordered_json(*report.return_ratio) : nullptr;
  json["longest_miss_streak"] = report.longest_miss_streak;
  json["current_miss_streak"] = report.current_miss_streak;
  json["p_longest_miss_streak"] = report.p_longest_miss_streak;
  nlohmann::ordered_json draws = nlohmann::ordered_json::array();
  for (const TestedDraw& draw : report.draws) {
    draws.push_back(
        {{"issue", draw.issue}, {"number", draw.number}, {"count", draw.count}, {"hit", draw.hit}});
  }
  json["draws"] = std::move(draws);
  return json.dump(2, ' ', false) + "\n";
}

// The tested-draw table comes first, then the count of tested draws, then one "name：value" line
// per figure.
std::string TextReport(const BacktestReport& report) {
  std::string out = TestedDrawsText(report.draws);
  out += "\n验证期数：" + std::to_string(report.draws.size()) + " 期\n";
  for (const BacktestFigure& figure : BacktestFigures(report)) {
    out += std::string(figure.name) + "：" + figure.value + "\n";
  }
  return out;
}

}  // namespace

std::string BacktestCommand(const PanelConditions& conditions, const DrawFile& draws,
                            const BacktestOptions& options, const std::vector<std::string>& ticks,
                            std::optional<int> min, std::optional<int> max) {
  const Panel& panel = *conditions.panel;
  BacktestSettings settings;
  settings.last = options.last;
  settings.prize = options.prize.value_or(DefaultPrize(panel));
  // Any tick, min or max implies a tolerant run, as --tolerant does; without any of them the
  // settings keep their default tolerance.
  if (options.tolerant || !ticks.empty() || min || max) {
    settings.tolerance =
        ChooseTolerance(panel, conditions.texts, ticks, min, max, conditions.scheme_tolerance);
  }
  BacktestReport report;
  try {
    report = Backtest(panel, conditions.texts, draws.draws, settings);
  } catch (const std::invalid_argument& error) {
    throw InputError(error.what());
  }
  return options.json ? JsonReport(panel, report) : TextReport(report);
}

}  // namespace shrink::cli
