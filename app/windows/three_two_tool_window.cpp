#include "app/windows/three_two_tool_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "app/toolkit/message_box.h"
#include "app/toolkit/piece_counter.h"
#include "app/toolkit/top_level_window.h"
#include "forms/three_two_tool_form.h"
#include "numbers/count_label.h"
#include "tools/extract_last_two.h"
#include "tools/intersections.h"

namespace shrink::gui {

using forms::ControlRole;
using forms::kThreeTwoToolForm;
using forms::kThreeTwoToolFrame;

namespace {

void ShowCount(QWidget* label, const PieceCounter& pieces) {
  SetControlText(label, CountLabelWithColon(pieces.Count()));
}

}  // namespace

ThreeTwoToolWindow::ThreeTwoToolWindow() {
  BuildForm(this, kThreeTwoToolForm);
  SetUpFixedWindow(this, kThreeTwoToolFrame);
  auto* three = RoleControl<QPlainTextEdit>(this, kThreeTwoToolForm, ControlRole::kLastThreeInput);
  auto* two = RoleControl<QPlainTextEdit>(this, kThreeTwoToolForm, ControlRole::kLastTwoInput);
  three_ = three;
  two_ = two;
  result_ = RoleControl(this, kThreeTwoToolForm, ControlRole::kResult);
  three_count_ = RoleControl(this, kThreeTwoToolForm, ControlRole::kLastThreeCount);
  two_count_ = RoleControl(this, kThreeTwoToolForm, ControlRole::kLastTwoCount);
  result_count_ = RoleControl(this, kThreeTwoToolForm, ControlRole::kResultCount);
  three_pieces_ = new PieceCounter(three);
  two_pieces_ = new PieceCounter(two);

  // Counting is the only work done per keystroke, and it reads only the
  // lines the keystroke changed.
  connect(three, &QPlainTextEdit::textChanged, this,
          [this] { ShowCount(three_count_, *three_pieces_); });
  connect(two, &QPlainTextEdit::textChanged, this, [this] { ShowCount(two_count_, *two_pieces_); });
  connect(RoleControl<QPushButton>(this, kThreeTwoToolForm, ControlRole::kIntersect),
          &QPushButton::clicked, this, &ThreeTwoToolWindow::Intersect);
  connect(RoleControl<QPushButton>(this, kThreeTwoToolForm, ControlRole::kExtract),
          &QPushButton::clicked, this, &ThreeTwoToolWindow::ExtractLastTwo);
}

void ThreeTwoToolWindow::Intersect() {
  SetControlText(result_, IntersectThreeWithTwo(ControlText(three_), ControlText(two_)));
  SetControlText(result_count_, CountLabelWithColon(ControlText(result_)));
}

void ThreeTwoToolWindow::ExtractLastTwo() {
  const std::string input = ControlText(three_);
  const Extraction extraction = shrink::ExtractLastTwo(input);
  // The user sees the base rewritten on one line. Writing a base of tens of
  // thousands of numbers costs more than all the rest, so an input that is
  // already in that form is left as it is, with its cursor and undo history.
  // Its count shows as if it was written all the same: an empty base that
  // was never typed into then shows 计：0注 too.
  if (extraction.rewritten_input != input) {
    SetControlText(three_, extraction.rewritten_input);
  } else {
    ShowCount(three_count_, *three_pieces_);
  }
  if (extraction.input_missing) {
    ShowMessage(this, "信息：", forms::kNoBaseMessage);
    SetControlText(result_, "");
  } else {
    SetControlText(result_, extraction.result);
  }
  SetControlText(result_count_, CountLabelWithColon(ControlText(result_)));
}

}  // namespace shrink::gui
