// Draws (开奖数据) in the main window and the history conditions in its runs:
// a run, the statistics and 更多条件 without draws show the engine's message
// and write no box; draws load from the menu, a drop, the recent list, and
// again at the next start, where a file gone or changed is told; a drop
// tells a scheme from draws by content, whatever the file's name.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/draw_store.h"
#include "app/windows/history_window.h"
#include "app/windows/main_window.h"
#include "app/windows/recent_draws.h"
#include "app/windows/value_set_store.h"
#include "filters/history_sets/history_family.h"
#include "filters/panels.h"
#include "history/draw_file.h"
#include "history/draw_history.h"
#include "history/draw_summary.h"
#include "tests/support/map_boxes.h"
#include "tests/support/qt/main_window_boxes.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"
#include "tests/support/qt/written_file.h"

using shrink::gui::ControlText;
using shrink::gui::DrawStore;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::test_support::DropFile;
using shrink::test_support::MainWindowBox;
using shrink::test_support::MainWindowBoxText;
using shrink::test_support::MessageCatcher;
using shrink::test_support::ScratchSettings;
using shrink::test_support::Write;

namespace {

// Five draws: 上期 is 1005 with 012, whose digits 0, 1 and 2 a 重号 of 1 reads.
constexpr char kDraws[] = "期号 号码\n1001 123\n1002 456\n1003 789\n1004 345\n1005 012\n";
constexpr char kSchemeWithRepeats[] =
    R"({"format": "numshrink-scheme", "version": 1, "last_three": {"重号": "1", "定胆码": "0"}})";

const QString kTitle = QStringLiteral("信息：");

QPushButton* Button(const QWidget* window, const char* name) {
  return window->findChild<QPushButton*>(QString::fromUtf8(name));
}

QAction* MenuAction(const QWidget* window, const QString& menu_title, const QString& text) {
  for (QAction* menu : window->findChild<QMenuBar*>()->actions()) {
    if (menu->text() != menu_title) continue;
    for (QAction* action : menu->menu()->actions()) {
      if (action->text() == text) return action;
    }
  }
  return nullptr;
}

// The last-three result as a run with the draws of kDraws gives it.
std::string ExpectedResult(const std::string& draws) {
  const shrink::DrawFile file = shrink::ParseDraws(draws, "test");
  const shrink::DrawHistory history = shrink::HistoryOf(file.draws, 3);
  shrink::test_support::MapBoxes boxes;
  boxes.texts[1] = "0";
  boxes.texts[121] = "1";
  shrink::RunPanel(shrink::kLastThreePanel, boxes, &history);
  return boxes.texts[shrink::kLastThreePanel.output.result_box];
}

}  // namespace

class MainWindowHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ScratchSettings::Clear();
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<MainWindow>();
    window_->SetDrawsPrompt([this](QWidget*, const QString&) { return draws_answer_; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_->close();
    window_.reset();
  }

  // Opened from a scheme, a history condition without draws: 缩水 shows
  // the engine's message and no box changes; the statistics and 更多条件
  // windows open and tell the same instead of figures.
  void runWithoutDraws() {
    const QString scheme = Write(*folder_, QStringLiteral("s.numshrink.json"), kSchemeWithRepeats);
    QVERIFY(window_->OpenScheme(scheme));
    const int result = shrink::kLastThreePanel.output.result_box;
    const int count = shrink::kLastThreePanel.output.count_box;
    SetControlText(MainWindowBox(window_.get(), result), "earlier result");
    SetControlText(MainWindowBox(window_.get(), count), "7");
    const QString message = QString::fromStdString(shrink::HistoryNeededMessage("重号"));
    MessageCatcher catcher;
    Button(window_.get(), "按钮3")->click();
    QVERIFY(catcher.WaitFor(1));
    QCOMPARE(catcher.messages, QStringList{kTitle + u'|' + message});
    QCOMPARE(MainWindowBoxText(window_.get(), result), QStringLiteral("earlier result"));
    QCOMPARE(MainWindowBoxText(window_.get(), count), QStringLiteral("7"));

    window_->findChild<QAction*>(QStringLiteral("条件统计与容错"))->trigger();
    QWidget* statistics = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      statistics = FindWindow(QStringLiteral("后三条件统计与容错"));
      return statistics != nullptr && statistics->isVisible();
    }));
    QVERIFY(LabelSaying(statistics, message) != nullptr);

    window_->findChild<QAction*>(QStringLiteral("更多条件"))->trigger();
    QWidget* more = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      more = FindWindow(QStringLiteral("后三更多条件"));
      return more != nullptr && more->isVisible();
    }));
    QVERIFY(LabelSaying(more, message) != nullptr);
    QVERIFY(catcher.WaitForQueued());
    QCOMPARE(catcher.messages.size(), 1);
  }

  // With draws loaded from the menu the same run keeps what the engine
  // keeps with their history, and the note counts the history condition.
  void runWithDrawsLoadedFromTheMenu() {
    draws_answer_ = Write(*folder_, QStringLiteral("draws.txt"), kDraws);
    QVERIFY(window_->OpenScheme(Write(*folder_, QStringLiteral("s.json"), kSchemeWithRepeats)));
    QAction* load =
        MenuAction(window_.get(), QStringLiteral("工具"), QStringLiteral("载入开奖数据…"));
    QVERIFY(load != nullptr);
    load->trigger();
    QVERIFY(window_->Draws()->File() != nullptr);
    QCOMPARE(window_->Draws()->File()->draws.size(), std::size_t{5});
    Button(window_.get(), "按钮3")->click();
    QCOMPARE(
        MainWindowBoxText(window_.get(), shrink::kLastThreePanel.output.result_box).toStdString(),
        ExpectedResult(kDraws));
    const auto* note = window_->findChild<QLabel*>(QStringLiteral("更多条件提示"));
    QCOMPARE(note->text(), QStringLiteral("更多条件：后三 1 项"));
  }

  // A file's content decides what it opens as, whatever its name.
  void dropTellsSchemeFromDraws_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("scheme");
    QTest::newRow("a scheme named .txt") << "scheme.txt" << QByteArray(kSchemeWithRepeats) << true;
    QTest::newRow("draws named .json") << "draws.json" << QByteArray(kDraws) << false;
    QTest::newRow("draws named .csv") << "draws.csv" << QByteArray(kDraws) << false;
  }
  void dropTellsSchemeFromDraws() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, scheme);
    MessageCatcher catcher;
    DropFile(window_.get(), Write(*folder_, name, bytes));
    QVERIFY(catcher.WaitForQueued());
    QCOMPARE(catcher.messages, QStringList());
    QCOMPARE(window_->ValueSets()->Text(121), scheme ? std::string("1") : std::string());
    QCOMPARE(window_->Draws()->File() != nullptr, !scheme);
  }

  // A file the engine refuses changes nothing and its message is shown.
  void refusedDrawsChangeNothing() {
    QVERIFY(window_->LoadDraws(Write(*folder_, QStringLiteral("draws.txt"), kDraws)));
    const QString refused = Write(*folder_, QStringLiteral("bad.txt"), "no draws here\n");
    MessageCatcher catcher;
    QVERIFY(!window_->LoadDraws(refused));
    QVERIFY(catcher.WaitFor(1));
    QVERIFY(catcher.messages.front().contains(QStringLiteral("bad.txt")));
    QCOMPARE(window_->Draws()->File()->draws.size(), std::size_t{5});
  }

  // The file loaded is read again at the next start; one changed or gone
  // since is told in the note, not in a message over the window.
  void rememberedAtTheNextStart_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("note");
    QTest::newRow("as it was") << "" << 5 << "";
    QTest::newRow("a draw added") << "add" << 6 << "已改变";
    QTest::newRow("gone") << "remove" << 0 << "已不存在";
  }
  void rememberedAtTheNextStart() {
    QFETCH(QString, change);
    QFETCH(int, draws);
    QFETCH(QString, note);
    const QString file = Write(*folder_, QStringLiteral("draws.txt"), kDraws);
    QVERIFY(window_->LoadDraws(file));
    window_->close();
    window_.reset();
    if (change == QStringLiteral("add"))
      Write(*folder_, QStringLiteral("draws.txt"), QByteArray(kDraws) + "1006 999\n");
    if (change == QStringLiteral("remove")) QVERIFY(QFile::remove(file));

    MessageCatcher catcher;
    window_ = std::make_unique<MainWindow>();
    const DrawStore* store = window_->Draws();
    QCOMPARE(store->File() != nullptr ? static_cast<int>(store->File()->draws.size()) : 0, draws);
    QVERIFY(note.isEmpty() ? store->Note().isEmpty() : store->Note().contains(note));
    // Where draws are used, the window tells it.
    shrink::gui::HistoryWindow* history = window_->OpenHistory(0);
    QVERIFY(note.isEmpty() || LabelSaying(history, store->Note()) != nullptr);
    QVERIFY(catcher.WaitForQueued());
    QCOMPARE(catcher.messages, QStringList());
  }

  // 最近开奖文件 lists the files loaded, newest first; one gone leaves it.
  void recentDraws() {
    MessageCatcher catcher;
    const QString first = Write(*folder_, QStringLiteral("a.txt"), kDraws);
    const QString second = Write(*folder_, QStringLiteral("b.txt"), "2024001 111\n2024002 222\n");
    QVERIFY(window_->LoadDraws(first));
    QVERIFY(window_->LoadDraws(second));
    QCOMPARE(shrink::gui::RecentDraws(), (QStringList{second, first}));
    QMenu* recent = nullptr;
    for (QAction* menu : window_->findChild<QMenuBar*>()->actions()) {
      if (menu->text() != QStringLiteral("工具")) continue;
      emit menu->menu()->aboutToShow();
      for (QAction* action : menu->menu()->actions()) {
        if (action->text() == QStringLiteral("最近开奖文件")) recent = action->menu();
      }
    }
    QVERIFY(recent != nullptr);
    QCOMPARE(recent->actions().size(), 2);
    recent->actions().at(1)->trigger();
    QCOMPARE(window_->Draws()->Source(), first);
    QVERIFY(QFile::remove(second));
    recent->actions().at(0)->trigger();
    QVERIFY(catcher.WaitFor(1));
    QCOMPARE(shrink::gui::RecentDraws(), QStringList{first});
  }

 private:
  static QWidget* FindWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowTitle() == title && window->isVisible()) return window;
    }
    return nullptr;
  }
  static QLabel* LabelSaying(const QWidget* window, const QString& text) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text() == text) return label;
    }
    return nullptr;
  }

  ScratchSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> window_;
  QString draws_answer_;
};

NUMSHRINK_UNIT_TEST(MainWindowHistoryTest);
#include "main_window_history_test.moc"
