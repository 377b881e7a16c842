#include "app/windows/value_set_store.h"

#include <QWidget>

#include "filters/boxes.h"

namespace shrink::gui {

ValueSetStore::ValueSetStore(QWidget* window) : QObject(window) {
  setObjectName(QStringLiteral("更多条件"));
}

std::string ValueSetStore::Text(int box) const {
  const auto text = texts_.find(box);
  return text == texts_.end() ? std::string() : text->second;
}

void ValueSetStore::SetText(int box, std::string_view text) {
  // A text that lists no value is an empty condition, held as the empty text.
  if (!IsFilled(BoxKind::kValueSet, text)) text = {};
  std::string& held = texts_[box];
  if (held == text) return;
  held = std::string(text);
  emit textChanged(box);
}

ValueSetStore* FindValueSetStore(const QWidget* form) {
  return form->findChild<ValueSetStore*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace shrink::gui
