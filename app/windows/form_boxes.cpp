/*
 * Indexes a form's edit boxes by the number after their name prefix, once at construction, and
 * routes each read or write either to the window's value-set store, for a box of a value-set
 * family when there is a store, or to the widget itself.
 */
#include "app/windows/form_boxes.h"

#include <QWidget>

#include "app/toolkit/control_text.h"
#include "app/windows/value_set_store.h"
#include "filters/step_families.h"
#include "filters/value_sets/value_set_steps.h"

namespace shrink::gui {
namespace {

const QString kBoxPrefix = QStringLiteral("编辑框");

}  // namespace

QByteArray BoxObjectName(int box) { return (kBoxPrefix + QString::number(box)).toUtf8(); }

FormBoxes::FormBoxes(const QWidget* form) : value_sets_(FindValueSetStore(form)) {
  // findChildren searches the whole tree, so nested boxes count; a prefix followed by no number is
  // skipped.
  for (QWidget* child : form->findChildren<QWidget*>()) {
    const QString name = child->objectName();
    if (!name.startsWith(kBoxPrefix)) continue;
    bool is_number = false;
    const int number = name.mid(kBoxPrefix.size()).toInt(&is_number);
    if (is_number) boxes_.insert(number, child);
  }
}

std::string FormBoxes::Text(int box) const {
  if (value_sets_ != nullptr && FindValueSetFamily(box) != nullptr) return value_sets_->Text(box);
  return ControlText(Box(box));
}

void FormBoxes::SetText(int box, std::string_view text) {
  if (value_sets_ != nullptr && FindValueSetFamily(box) != nullptr) {
    value_sets_->SetText(box, text);
    return;
  }
  SetControlText(Box(box), text);
}

QWidget* FormBoxes::Box(int box) const {
  QWidget* found = boxes_.value(box);
  if (found == nullptr) qFatal("the form has no edit box 编辑框%d", box);
  return found;
}

}  // namespace shrink::gui
