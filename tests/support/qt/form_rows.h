// Checks a built window against the form table it was built from: each row's
// control as the row says, and no numbered control that the table lacks or
// holds twice.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "forms/form_table.h"

namespace shrink::test_support {

// Whether the control is of the widget class the row's kind makes, and for
// an edit box, styled as its kind.
inline bool IsOfItsKind(const QWidget& control, forms::ControlKind kind) {
  const bool styled = control.property("boxKind").toByteArray() == gui::BoxKindName(kind);
  switch (kind) {
    case forms::ControlKind::kGroupBox:
      return qobject_cast<const QGroupBox*>(&control) != nullptr;
    case forms::ControlKind::kLabel:
    case forms::ControlKind::kColumnCaption:
      return qobject_cast<const QLabel*>(&control) != nullptr;
    case forms::ControlKind::kButton:
      return qobject_cast<const QPushButton*>(&control) != nullptr;
    case forms::ControlKind::kDigitBox:
    case forms::ControlKind::kBoldGroupBox:
    case forms::ControlKind::kCountBox:
      return qobject_cast<const QLineEdit*>(&control) != nullptr && styled;
    case forms::ControlKind::kListBox:
    case forms::ControlKind::kResultBox:
    case forms::ControlKind::kInputBox:
    case forms::ControlKind::kToolResultBox:
      return qobject_cast<const QPlainTextEdit*>(&control) != nullptr && styled;
  }
  return false;
}

// What differs between the window's control and its row; empty when nothing
// does, so QCOMPARE(RowMismatch(...), QString()) names the difference.
inline QString RowMismatch(const QWidget* window, const forms::ControlRow& row) {
  const auto* control = window->findChild<const QWidget*>(QString::fromUtf8(row.name));
  if (control == nullptr) return QStringLiteral("missing");
  const QString parent =
      control->parentWidget() == window ? QString() : control->parentWidget()->objectName();
  if (parent != QString::fromUtf8(row.parent)) return QStringLiteral("parent ") + parent;
  if (control->geometry() != QRect(row.x, row.y, row.width, row.height)) {
    const QRect r = control->geometry();
    return QStringLiteral("geometry %1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
  }
  if (gui::ControlText(control) != row.text) {
    return QStringLiteral("text ") + QString::fromStdString(gui::ControlText(control));
  }
  if (!control->isEnabled() || !control->isVisibleTo(window)) {
    return QStringLiteral("hidden or disabled");
  }
  return IsOfItsKind(*control, row.kind) ? QString() : QStringLiteral("not of its kind");
}

// The numbered controls (编辑框N, 标签N, 按钮N, 分组框N) on the window that the
// form has no row for, or that the window holds twice; empty when the
// window holds exactly its table.
inline QStringList ControlsBeyondTheTable(const QWidget* window,
                                          std::span<const forms::ControlRow> form) {
  static const QRegularExpression numbered(QStringLiteral("^(编辑框|标签|按钮|分组框)\\d+$"));
  QSet<QString> rows;
  for (const forms::ControlRow& row : form) rows.insert(QString::fromUtf8(row.name));
  QSet<QString> seen;
  QStringList beyond;
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    const QString name = child->objectName();
    if (!numbered.match(name).hasMatch()) continue;
    if (!rows.contains(name) || seen.contains(name)) beyond << name;
    seen.insert(name);
  }
  return beyond;
}

}  // namespace shrink::test_support
