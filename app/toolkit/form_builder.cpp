#include "app/toolkit/form_builder.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QWidget>

#include "app/toolkit/box_actions.h"
#include "app/toolkit/box_limits.h"
#include "app/toolkit/control_text.h"
#include "app/toolkit/digit_key_filter.h"
#include "app/toolkit/double_click_filter.h"
#include "app/toolkit/text_box.h"
#include "app/toolkit/wrapping_button.h"
#include "filters/box_limits.h"

namespace shrink::gui {

using forms::ControlKind;
using forms::ControlRow;
using forms::ControlTraits;
using forms::DoubleClick;
using forms::TraitsOf;

namespace {

QWidget* ParentOf(QWidget* window, const ControlRow& row) {
  if (*row.parent == '\0') return window;
  auto* parent = window->findChild<QWidget*>(QString::fromUtf8(row.parent));
  if (parent == nullptr) {
    qFatal("form row %s: parent %s is not an earlier row", row.name, row.parent);
  }
  return parent;
}

QLabel* MakeLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  // A caption of several lines starts at the top, as its blank lines place
  // the words; a one-line caption sits level with the box beside it.
  const bool several_lines = QString::fromUtf8(text).contains(u'\n');
  label->setAlignment(Qt::AlignLeft | (several_lines ? Qt::AlignTop : Qt::AlignVCenter));
  return label;
}

// Micro Hei Mono is Micro Hei with Latin letters and the space 0.6 of a
// Chinese character wide; Noto's mono CJK face, in the other font package
// the program may come with, has them at half. Only the family is set: the
// size follows the window's font.
QLabel* MakeColumnCaption(QWidget* parent, const char* text) {
  QLabel* caption = MakeLabel(parent, text);
  QFont font;
  font.setFamilies(
      {QStringLiteral("WenQuanYi Micro Hei Mono"), QStringLiteral("Noto Sans Mono CJK SC")});
  caption->setFont(font);
  return caption;
}

// The settings of the single-line kinds that have their own.
void SetUpLineBox(QLineEdit* box, ControlKind kind) {
  if (kind == ControlKind::kDigitBox) {
    box->setMaxLength(static_cast<int>(kDigitBoxCharacterLimit));
    DigitKeyFilter::Install(box);
  } else if (kind == ControlKind::kBoldGroupBox) {
    box->setMaxLength(static_cast<int>(kBoldGroupCharacterLimit));
    // Told once the paste or the keystroke that met the limit is done.
    const auto tell_full = [box] { TellBoldGroupBoxFull(box); };
    QObject::connect(box, &QLineEdit::inputRejected, box, tell_full, Qt::QueuedConnection);
  } else if (kind == ControlKind::kCountBox) {
    box->setAlignment(Qt::AlignCenter);
  }
}

// The settings every multi-line box shares.
TextBox* MakeTextBox(QWidget* parent) {
  auto* box = new TextBox(parent);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setTabChangesFocus(true);
  return box;
}

// An edit box as the traits of its kind (forms/form_table.h) say: one line
// or several, read-only or not, what a double-click does.
QWidget* MakeBox(QWidget* parent, ControlKind kind) {
  const ControlTraits traits = TraitsOf(kind);
  QWidget* box = nullptr;
  if (traits.multi_line) {
    TextBox* text_box = MakeTextBox(parent);
    if (traits.read_only) text_box->setReadOnly(true);
    box = text_box;
  } else {
    auto* line_box = new QLineEdit(parent);
    if (traits.read_only) line_box->setReadOnly(true);
    SetUpLineBox(line_box, kind);
    box = line_box;
  }
  switch (traits.double_click) {
    case DoubleClick::kNothing:
      break;
    case DoubleClick::kEmpties:
      DoubleClickFilter::Install(box, [box] { ClearBoxOnDoubleClick(box); });
      break;
    case DoubleClick::kCopies:
      DoubleClickFilter::Install(box, [box] { CopyBoxOnDoubleClick(box); });
      break;
  }
  return box;
}

// Every kind is listed and none falls to a default, so a new kind is a
// compiler warning (-Wswitch) here until it is given its widget.
QWidget* MakeControl(QWidget* parent, const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::kGroupBox:
      return new QGroupBox(parent);
    case ControlKind::kLabel:
      return MakeLabel(parent, row.text);
    case ControlKind::kColumnCaption:
      return MakeColumnCaption(parent, row.text);
    case ControlKind::kButton:
      return new WrappingButton(parent);
    case ControlKind::kDigitBox:
    case ControlKind::kBoldGroupBox:
    case ControlKind::kListBox:
    case ControlKind::kResultBox:
    case ControlKind::kCountBox:
    case ControlKind::kInputBox:
    case ControlKind::kToolResultBox:
      return MakeBox(parent, row.kind);
  }
  Q_UNREACHABLE();
}

}  // namespace

const char* BoxKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kDigitBox:
      return "digit";
    case ControlKind::kBoldGroupBox:
      return "boldGroup";
    case ControlKind::kListBox:
      return "list";
    case ControlKind::kResultBox:
      return "result";
    case ControlKind::kCountBox:
      return "count";
    case ControlKind::kInputBox:
      return "input";
    case ControlKind::kToolResultBox:
      return "toolResult";
    case ControlKind::kGroupBox:
    case ControlKind::kLabel:
    case ControlKind::kColumnCaption:
    case ControlKind::kButton:
      break;
  }
  return "";
}

void BuildForm(QWidget* window, std::span<const ControlRow> form) {
  for (const ControlRow& row : form) {
    QWidget* control = MakeControl(ParentOf(window, row), row);
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(row.x, row.y, row.width, row.height);
    if (TraitsOf(row.kind).box) control->setProperty("boxKind", BoxKindName(row.kind));
    if (*row.accessible_name != '\0') {
      control->setAccessibleName(QString::fromUtf8(row.accessible_name));
    }
    if (*row.text != '\0') SetControlText(control, row.text);
  }
}

void SetTabOrder(QWidget* window, const QStringList& names) {
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    auto* control = window->findChild<QWidget*>(name);
    if (control == nullptr) qFatal("tab order: no control %s", qUtf8Printable(name));
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace shrink::gui
