// The seam between a run and a window: the runs read and write edit boxes by
// their number (编辑框N), so the same code serves the window and the tests.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace shrink {

class Boxes {
 public:
  virtual ~Boxes() = default;
  // The box's text as it shows it; a line break of a multi-line box reads "\r\n".
  virtual std::string Text(int box) const = 0;
  virtual void SetText(int box, std::string_view text) = 0;
};

// Every condition has this form: the current list and the raw box text in,
// the members that pass out, in list order. A condition keeps or drops each
// member by itself, from the member's text and the box's text alone: never
// from its place in the list or from the other members. So a run's result is
// the members that pass every filled box, and the analysis of a panel
// (statistics, check, tolerance) applies each condition once to the full set
// and reads it as a test of every member (see analysis/members_kept.h).
using Condition = std::string (*)(std::string_view list, std::string_view condition);
// A condition bound to what it reads besides its text: a history condition
// carries the draws before the one it predicts (filters/history_sets/).
using ConditionCall = std::function<std::string(std::string_view list, std::string_view condition)>;

// What a condition box can hold: a digit box at most 10 characters on one
// line, a bold-group box one line, a list box many lines (see box_limits.h);
// a value-set condition (更多条件) is not on the main window's form and holds
// the values of its family (filters/value_sets/).
enum class BoxKind { kDigits, kBoldGroup, kList, kValueSet };

// One row of a run: the box (编辑框N), the caption the window shows for it
// (the condition's key in schemes, statistics and the command line), what the
// box holds, and the condition the run applies with its text.
struct PipelineStep {
  int box;
  std::string_view key;
  BoxKind kind;
  Condition apply;
};

// The steps of `first`, then those of `second`: a run's form boxes and the
// conditions that sit off the form.
template <std::size_t kFirst, std::size_t kSecond>
constexpr std::array<PipelineStep, kFirst + kSecond> JoinSteps(
    const std::array<PipelineStep, kFirst>& first,
    const std::array<PipelineStep, kSecond>& second) {
  std::array<PipelineStep, kFirst + kSecond> joined{};
  for (std::size_t i = 0; i < kFirst; ++i) joined[i] = first[i];
  for (std::size_t i = 0; i < kSecond; ++i) joined[kFirst + i] = second[i];
  return joined;
}

// Whether a box of `kind` holding `text` is a filled condition, one that
// takes part in a run, the statistics, tolerance and a saved scheme: any text
// but the empty one on the form (a box of one space takes part, as the user
// left it); for a value set, a text that lists at least one piece, so that
// "," or "\r\n" is an empty condition rather than one that keeps nothing.
[[nodiscard]] bool IsFilled(BoxKind kind, std::string_view text);

// Where a run writes: the box that shows the final list and the box that
// shows its count.
struct RunOutput {
  int result_box;
  int count_box;
};

struct DrawHistory;

// Starts from `full_set`, applies every step whose box IsFilled, writes the
// final list to the result box and "计N注" of the text read back to the count
// box. The history conditions read `history`; without it a filled one throws
// HistoryNeeded and no box is written.
void RunPipeline(Boxes& boxes, std::string full_set, std::span<const PipelineStep> steps,
                 RunOutput output, const DrawHistory* history = nullptr);

}  // namespace shrink
