// The main window's value-set conditions (更多条件). They are not on its form,
// so the window keeps their texts here, by box number, and FormBoxes answers
// their boxes from it: runs, statistics, tolerance and schemes then take them
// as any other box. Empty until a scheme or the 更多条件 window fills them.
#pragma once

#include <QObject>
#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace shrink::gui {

class ValueSetStore : public QObject {
  Q_OBJECT

 public:
  // A child of `window`, found there by FindValueSetStore.
  explicit ValueSetStore(QWidget* window);

  // The text of the value-set box `box`; empty when never set.
  [[nodiscard]] std::string Text(int box) const;
  // Sets the text, and tells textChanged when it differs from the one held;
  // a text that lists no value (",", "\r\n") is held as the empty text.
  void SetText(int box, std::string_view text);

 signals:
  void textChanged(int box);

 private:
  std::map<int, std::string> texts_;
};

// The store of the window `form` is, or nullptr when it has none.
[[nodiscard]] ValueSetStore* FindValueSetStore(const QWidget* form);

}  // namespace shrink::gui
