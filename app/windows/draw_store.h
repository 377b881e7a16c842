// The draws (开奖数据) the main window has loaded, which the history
// conditions, 历史验证 and 更多条件's 历史条件 read. One store per main window,
// found from any of its windows by FindDrawStore; empty until a file or a
// pasted text is loaded. What it holds is remembered for the next start
// (recent_draws.h): the file, the draws pasted since and the 位数 chosen.
// The last load of any kind can be undone.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "history/draw_file.h"
#include "history/draw_history.h"

class QWidget;

namespace shrink::gui {

// What a load of pasted draws did: `loaded` false leaves the draws as they
// were and `text` says why; true gives the merge's note (MergeNote).
struct DrawsAnswer {
  bool loaded = false;
  QString text;
};

class DrawStore : public QObject {
  Q_OBJECT

 public:
  // A child of `window`, found there by FindDrawStore.
  explicit DrawStore(QWidget* window);

  // Reads the draw file `file` with the 位数 chosen and holds it in place of
  // the draws held, and remembers it; a file the engine refuses
  // (DrawFileError) changes nothing and its message is returned. The empty
  // text when loaded.
  [[nodiscard]] QString LoadFile(const QString& file);
  // Adds draws pasted as text to those held, merged by 期号 (MergeDraws),
  // read with the held draws' 位数; the file stays remembered with them.
  [[nodiscard]] DrawsAnswer AddText(const QString& text);
  // Holds draws pasted as text in place of those held, read as LoadFile reads a file.
  [[nodiscard]] DrawsAnswer ReplaceWithText(const QString& text);
  // Reads the draws remembered from the last run again, and says in Note()
  // when their file has gone or changed since.
  void LoadRemembered();

  // The 位数 chosen: 0 lets each file decide, 3 or 5 sets it.
  [[nodiscard]] int Width() const { return held_.width; }
  // Chooses the 位数 and reads the held draws again with it; draws the
  // engine refuses with it change nothing, and its message is returned.
  [[nodiscard]] QString SetWidth(int width);

  // Whether a load can be undone.
  [[nodiscard]] bool CanUndo() const { return before_.has_value(); }
  // Brings back the draws held before the last load, and remembers them.
  void Undo();

  // The draws held, or nullptr.
  [[nodiscard]] const shrink::DrawFile* File() const { return held_.file.get(); }
  // The same draws, shared with work that may outlive the next load.
  [[nodiscard]] std::shared_ptr<const shrink::DrawFile> SharedFile() const { return held_.file; }
  // What the history conditions of a panel of `member_width` (3 or 2) read
  // of every draw held, or nullptr when none is.
  [[nodiscard]] const shrink::DrawHistory* History(int member_width) const;
  // The file the draws came from, or the empty text for pasted ones.
  [[nodiscard]] QString Source() const { return held_.source; }
  // The line that sums the draws up (DrawFileLine); empty without draws.
  [[nodiscard]] QString Line() const;
  // The first line passed over, for the line's tooltip; empty when none.
  [[nodiscard]] QString SkippedTip() const;
  // What became of the file remembered from the last run, when it has gone
  // or changed; empty otherwise.
  [[nodiscard]] QString Note() const { return note_; }

 signals:
  // The draws, or the 位数 chosen, changed.
  void drawsChanged();

 private:
  struct Held {
    std::shared_ptr<const shrink::DrawFile> file;
    // Per member width 3 and 2, the history of every draw held.
    std::shared_ptr<const std::array<shrink::DrawHistory, 2>> histories;
    QString source;      // the file read; empty when the draws were all pasted
    std::string pasted;  // the draws pasted since, as DrawsText
    int width = 0;       // the 位数 chosen
  };

  [[nodiscard]] static Held Make(shrink::DrawFile file, QString source, std::string pasted,
                                 int width);
  // Reads the draws of `source` and `pasted` with `width`. Throws DrawFileError.
  [[nodiscard]] static Held Read(const QString& source, const std::string& pasted, int width);
  // Holds `held`, keeping what it replaces for Undo, and remembers it.
  void Load(Held held);
  void Remember() const;

  Held held_;
  std::optional<Held> before_;
  QString note_;
};

// The store of the window `form` is, or nullptr when it has none.
[[nodiscard]] DrawStore* FindDrawStore(const QWidget* form);

}  // namespace shrink::gui
