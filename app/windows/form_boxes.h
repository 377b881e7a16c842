// The engine's Boxes over a built form: box N is the form's edit box named
// "编辑框N", read and written through control_text.h; a value-set box (更多条件)
// is the text the form's window keeps in its ValueSetStore.
#pragma once

#include <QByteArray>
#include <QHash>
#include <string>
#include <string_view>

#include "filters/boxes.h"

class QWidget;

namespace shrink::gui {

class ValueSetStore;
// The object name of the form's edit box for box `box`: "编辑框N", the one
// way every window and tool names a condition's box.
[[nodiscard]] QByteArray BoxObjectName(int box);

class FormBoxes : public shrink::Boxes {
 public:
  // Indexes the edit boxes among `form`'s children and finds its store; the
  // form must outlive this object and keep its boxes.
  explicit FormBoxes(const QWidget* form);

  std::string Text(int box) const override;
  void SetText(int box, std::string_view text) override;

 private:
  // A run naming a box the form lacks is a fault in a table; it stops the
  // program rather than run on with a wrong result.
  QWidget* Box(int box) const;

  QHash<int, QWidget*> boxes_;
  ValueSetStore* value_sets_;
};

}  // namespace shrink::gui
