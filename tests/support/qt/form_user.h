// What the Qt tests do to a built form, as a user would, and how they read it
// back: controls found by object name ("编辑框46"), texts read as the engine
// reads them, pastes through the clipboard, clicks and double-clicks.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include "app/toolkit/control_text.h"

namespace shrink::test_support {

// The object name of a numbered edit box: "编辑框46" for 46.
inline QByteArray BoxName(int box) { return "编辑框" + QByteArray::number(box); }

// The control named `name` on `form` if it is a `Control`, else null.
template <class Control = QWidget>
Control* FindControl(const QWidget* form, const QByteArray& name) {
  return form->findChild<Control*>(QString::fromUtf8(name));
}

// The text as the edit box itself holds it, before any reading convention
// (a multi-line box keeps its line breaks as U+2029): a rewrite of the box,
// even into a text that reads the same, shows here.
inline QString HeldText(const QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  return qobject_cast<const QPlainTextEdit*>(box)->document()->toRawText();
}

// Every number of a width, ascending and one space apart ("00 01 ... 99"),
// written out here rather than taken from the engine.
inline QString FullSet(int width) {
  QStringList members;
  const int count = width == 3 ? 1000 : 100;
  for (int n = 0; n < count; ++n) members << QStringLiteral("%1").arg(n, width, 10, QChar(u'0'));
  return members.join(u' ');
}

// A user at one built form. A control named in an action but missing from
// the form is a fault in the test and stops it.
class FormUser {
 public:
  explicit FormUser(const QWidget* form = nullptr) : form_(form) {}

  // The control named `name`, or null when the form has none.
  [[nodiscard]] QWidget* Control(const QByteArray& name) const { return FindControl(form_, name); }

  // The control's text as the engine reads it (control_text.h).
  [[nodiscard]] QString Text(const QByteArray& name) const {
    return QString::fromStdString(gui::ControlText(Required(name)));
  }

  // Puts `text` into the box with Ctrl+V; the clipboard then holds again
  // what it held before, so a later copy shows. An empty text pastes nothing.
  void Paste(const QByteArray& box, const QString& text) const {
    if (text.isEmpty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString before = clipboard->text();
    clipboard->setText(text);
    QTest::keyClick(Required(box), Qt::Key_V, Qt::ControlModifier);
    clipboard->setText(before);
  }

  void Click(const QByteArray& button) const {
    QTest::mouseClick(Required(button), Qt::LeftButton);
  }

  // A multi-line box takes the mouse in its viewport.
  void DoubleClick(const QByteArray& box) const {
    QWidget* target = Required(box);
    if (auto* area = qobject_cast<QPlainTextEdit*>(target)) target = area->viewport();
    QTest::mouseDClick(target, Qt::LeftButton);
  }

 private:
  QWidget* Required(const QByteArray& name) const {
    QWidget* control = Control(name);
    if (control == nullptr) qFatal("the form has no control %s", name.constData());
    return control;
  }

  const QWidget* form_;
};

}  // namespace shrink::test_support
