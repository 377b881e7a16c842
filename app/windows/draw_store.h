// The draws (开奖数据) the main window has loaded, which the history
// conditions, 历史验证 and 更多条件's 历史条件 read. One store per main window,
// found from any of its windows by FindDrawStore; empty until a file or a
// pasted text is loaded. Loading a file remembers it (recent_draws.h).
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "history/draw_file.h"
#include "history/draw_history.h"

class QWidget;

namespace shrink::gui {

class DrawStore : public QObject {
  Q_OBJECT

 public:
  // A child of `window`, found there by FindDrawStore.
  explicit DrawStore(QWidget* window);

  // Reads the draw file `file` and holds it in place of the draws held, and
  // remembers it; a file the engine refuses (DrawFileError) changes nothing
  // and its message is returned. The empty text when loaded.
  [[nodiscard]] QString LoadFile(const QString& file);
  // Reads draws pasted as text, as LoadFile reads a file; not remembered.
  [[nodiscard]] QString LoadText(const QString& text);
  // Reads the file loaded at the last run again, and says in Note() when it
  // has gone or changed since.
  void LoadRemembered();

  // The draws held, or nullptr.
  [[nodiscard]] const shrink::DrawFile* File() const { return file_ ? &*file_ : nullptr; }
  // What the history conditions of a panel of `member_width` (3 or 2) read
  // of every draw held, or nullptr when none is.
  [[nodiscard]] const shrink::DrawHistory* History(int member_width) const;
  // The file the draws came from, or the empty text for pasted ones.
  [[nodiscard]] QString Source() const { return source_; }
  // The line that sums the draws up (DrawFileLine); empty without draws.
  [[nodiscard]] QString Line() const;
  // The first line passed over, for the line's tooltip; empty when none.
  [[nodiscard]] QString SkippedTip() const;
  // What became of the file remembered from the last run, when it has gone
  // or changed; empty otherwise.
  [[nodiscard]] QString Note() const { return note_; }

 signals:
  void drawsChanged();

 private:
  void Hold(shrink::DrawFile file, const QString& source);

  std::optional<shrink::DrawFile> file_;
  // Per member width 3 and 2, the history of every draw held.
  std::array<std::optional<shrink::DrawHistory>, 2> histories_;
  QString source_;
  QString note_;
};

// The store of the window `form` is, or nullptr when it has none.
[[nodiscard]] DrawStore* FindDrawStore(const QWidget* form);

}  // namespace shrink::gui
