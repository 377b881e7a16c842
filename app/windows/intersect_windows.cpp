/*
 * Provides the two base-intersection windows, which differ only in form, frame and number width.
 * The constructor builds the form from its table and picks out the four bases, the result and the
 * count by role. Intersect reads the four base texts, passes them to IntersectBases with the
 * width, writes the result, and counts the text the result box then holds.
 */
#include "app/windows/intersect_windows.h"

#include <QLabel>
#include <QPushButton>
#include <string>
#include <string_view>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "forms/intersect_window_forms.h"
#include "numbers/count_label.h"
#include "tools/intersections.h"

namespace shrink::gui {

using forms::ControlRole;
using forms::ControlRow;
using forms::kLastThreeIntersectForm;
using forms::kLastThreeIntersectFrame;
using forms::kLastTwoIntersectForm;
using forms::kLastTwoIntersectFrame;
using forms::WindowFrame;

IntersectWindow::IntersectWindow(std::span<const ControlRow> form, const WindowFrame& frame,
                                 int width)
    : width_(width) {
  BuildForm(this, form);
  SetUpFixedWindow(this, frame);
  for (std::size_t i = 0; i < bases_.size(); ++i) {
    // Base i is the i-th control of role kBase in the table, so A to D follow the table's order.
    bases_[i] = RoleControl(this, form, ControlRole::kBase, i);
  }
  result_ = RoleControl(this, form, ControlRole::kResult);
  // The count sits centred between the two buttons.
  auto* count = RoleControl<QLabel>(this, form, ControlRole::kResultCount);
  count->setAlignment(Qt::AlignCenter);
  count_ = count;

  connect(RoleControl<QPushButton>(this, form, ControlRole::kIntersect), &QPushButton::clicked,
          this, &IntersectWindow::Intersect);
  connect(RoleControl<QPushButton>(this, form, ControlRole::kClearBases), &QPushButton::clicked,
          this, &IntersectWindow::ClearBases);
}

void IntersectWindow::Intersect() {
  // The strings own the texts, so the views in bases stay valid for the whole IntersectBases call.
  std::array<std::string, 4> texts;
  std::array<std::string_view, 4> bases;
  for (std::size_t i = 0; i < bases_.size(); ++i) {
    texts[i] = ControlText(bases_[i]);
    bases[i] = texts[i];
  }
  SetControlText(result_, IntersectBases(bases, width_));
  // The count is of the text as the box shows it.
  SetControlText(count_, CountLabel(ControlText(result_)));
}

void IntersectWindow::ClearBases() {
  // Only the bases are emptied; the result and its count stay until the next 交集.
  for (QWidget* base : bases_) SetControlText(base, "");
}

// Width 3 is passed as the width of the numbers for IntersectBases.
LastThreeIntersectWindow::LastThreeIntersectWindow()
    : IntersectWindow(kLastThreeIntersectForm, kLastThreeIntersectFrame, 3) {}

// Width 2 is passed as the width of the numbers for IntersectBases.
LastTwoIntersectWindow::LastTwoIntersectWindow()
    : IntersectWindow(kLastTwoIntersectForm, kLastTwoIntersectFrame, 2) {}

}  // namespace shrink::gui
