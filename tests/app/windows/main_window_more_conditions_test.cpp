// 更多条件 in the main window: Ctrl+M and the right-click menu open the
// window of the panel, the entry names what is filled, the chips reach
// 缩水 and the schemes, and the windows go with the main window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "app/windows/more_conditions_window.h"
#include "app/windows/value_set_store.h"
#include "filters/panels.h"
#include "tests/support/qt/main_window_boxes.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"

using shrink::FindStep;
using shrink::kLastThreePanel;
using shrink::kLastTwoPanel;
using shrink::Panel;
using shrink::gui::MainWindow;
using shrink::gui::MoreConditionsWindow;
using shrink::gui::SchemePrompts;
using shrink::test_support::MainWindowBox;
using shrink::test_support::MainWindowBoxText;
using shrink::test_support::RightClick;
using shrink::test_support::ScratchSettings;

// Value sets by "panel key" ("后三 和值") and their texts.
using Filled = QMap<QString, QString>;

namespace {

// Only the name 后三 selects the last-three panel; any other name, 后二 included, gives the last-two
// panel.
const Panel& PanelNamed(const QString& name) {
  return name == QStringLiteral("后三") ? kLastThreePanel : kLastTwoPanel;
}

// Turns a condition key such as 和值 into the box number of its step in the panel. The step FindStep
// returns is read without a check, so the key must name a step the panel has.
int BoxOf(const Panel& panel, const QString& key) {
  return FindStep(panel, key.toStdString())->box;
}

// The windows of this class that are open now.
QList<MoreConditionsWindow*> OpenWindows() {
  QList<MoreConditionsWindow*> open;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* more = qobject_cast<MoreConditionsWindow*>(window);
    // Only visible top-level windows of this class count, so a window that was closed but not yet
    // deleted is left out of the tally.
    if (more != nullptr && more->isVisible()) open << more;
  }
  return open;
}

// A chip is matched by the start of its accessible name, "key value：". For example, key 和值 and
// value 10 give the prefix "和值 10：". Only checkable buttons are looked at, so other buttons are
// skipped even if their names share the prefix. Returns null when nothing matches.
QPushButton* Chip(const QWidget* window, const QString& key, const QString& value) {
  const QString prefix = key + u' ' + value + QStringLiteral("：");
  for (QPushButton* chip : window->findChildren<QPushButton*>()) {
    if (chip->isCheckable() && chip->accessibleName().startsWith(prefix)) return chip;
  }
  return nullptr;
}

// Matches on the start of the text because the entry's text grows with what is filled. For
// example, 更多条件（后三 3 项） still starts with 更多条件. Returns the first match, or null.
QAction* ActionNamed(const QList<QAction*>& actions, const QString& start) {
  for (QAction* action : actions) {
    if (action->text().startsWith(start)) return action;
  }
  return nullptr;
}

}  // namespace

// Before each test, init clears the scratch settings and builds a fresh main window whose save
// prompt answers with save_answer_. After each test, cleanup closes any popup a right-click left
// open and then closes and deletes the window.
class MainWindowMoreConditionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ScratchSettings::Clear();
    folder_ = std::make_unique<QTemporaryDir>();
    // The prompts come from Prompts(), so a Ctrl+S in any test writes to whatever path
    // save_answer_ holds at that moment.
    window_ = std::make_unique<MainWindow>(Prompts());
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    // A right-click menu left open by the test is closed before the main window goes.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    window_->close();
    window_.reset();
  }

  void keysOpenTheFocusedPanels_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("title");
    // Boxes 1 and 42 are expected to open the last-three window, and box 19 the last-two one.
    QTest::newRow("定胆码") << 1 << QStringLiteral("后三更多条件");
    QTest::newRow("保留直选大底") << 42 << QStringLiteral("后三更多条件");
    QTest::newRow("last-two 定十位") << 19 << QStringLiteral("后二更多条件");
  }
  // Ctrl+M opens the window of the panel that holds the focus, once: the
  // second press brings it forward.
  void keysOpenTheFocusedPanels() {
    QFETCH(int, box);
    QFETCH(QString, title);
    QWidget* focus = MainWindowBox(window_.get(), box);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_M, Qt::ControlModifier);
    // One window after the first press, and its parent is the main window;
    // windowsGoWithTheMainWindow relies on that parentage.
    QCOMPARE(OpenWindows().size(), 1);
    QCOMPARE(OpenWindows().front()->windowTitle(), title);
    QCOMPARE(OpenWindows().front()->parentWidget(), window_.get());
    // Focus goes back to the main window so that the second Ctrl+M reaches the box again rather
    // than the window just opened.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_M, Qt::ControlModifier);
    // Still exactly one window: a second press on the same panel does not create another.
    QCOMPARE(OpenWindows().size(), 1);
  }

  // The right-click menu of a box opens its panel's window.
  void menuOpensThePanels() {
    // Box 20 belongs to the panel whose window is titled 后二更多条件, as the check below expects.
    QMenu* menu = RightClick(MainWindowBox(window_.get(), 20));
    QVERIFY(menu != nullptr);
    QAction* more = ActionNamed(menu->actions(), QStringLiteral("更多条件"));
    QVERIFY(more != nullptr);
    // The menu entry carries the same Ctrl+M shortcut that keysOpenTheFocusedPanels presses.
    QCOMPARE(more->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // The menu is closed before the action is triggered, so no popup is left when the window
    // opens.
    menu->close();
    more->trigger();
    QCOMPARE(OpenWindows().size(), 1);
    QCOMPARE(OpenWindows().front()->windowTitle(), QStringLiteral("后二更多条件"));
  }

  void entryNamesWhatIsFilled_data() {
    QTest::addColumn<Filled>("filled");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("tip");
    QTest::newRow("nothing") << Filled{} << QStringLiteral("更多条件") << QString()
                             << QStringLiteral("更多条件");
    QTest::newRow("three of the last three")
        << Filled{{"后三 和值", "10"}, {"后三 形态", "组六"}, {"后三 最大码", "5 6"}}
        << QStringLiteral("更多条件（后三 3 项）") << QStringLiteral("更多条件：后三 3 项")
        << QStringLiteral("后三 和值：10\n后三 形态：组六\n后三 最大码：5 6");
    QTest::newRow("both panels") << Filled{{"后三 和值", "10"}, {"后二 形态", "对子"}}
                                 << QStringLiteral("更多条件（后三 1 项，后二 1 项）")
                                 << QStringLiteral("更多条件：后三 1 项，后二 1 项")
                                 << QStringLiteral("后三 和值：10\n后二 形态：对子");
    // Texts made only of separators, such as "," or a lone CRLF, list no value and do not count.
    // Only 后三 形态 is left, so the entry reads 后三 1 项, and the tooltip lists that one line.
    QTest::newRow("value sets listing no value are not filled")
        << Filled{{"后三 和值", ","}, {"后三 形态", "组六"}, {"后二 形态", "\r\n"}}
        << QStringLiteral("更多条件（后三 1 项）") << QStringLiteral("更多条件：后三 1 项")
        << QStringLiteral("后三 形态：组六");
  }
  // The window's entry, in its right-click menus too, says what is filled;
  // the form shows nothing of it and its boxes stay as they are.
  void entryNamesWhatIsFilled() {
    QFETCH(Filled, filled);
    QFETCH(QString, entry);
    QFETCH(QString, note);
    QFETCH(QString, tip);
    // Box texts, caption, form geometry and window size are recorded before the store is filled,
    // to show afterwards that filling it changes none of them.
    const auto before = shrink::test_support::AllMainWindowBoxTexts(window_.get());
    const QString caption = window_->windowTitle();
    const QWidget* form = window_->findChild<QWidget*>(QStringLiteral("窗体"));
    const QRect form_place = form->geometry();
    const QSize window_size = window_->size();
    shrink::gui::ValueSetStore* store = window_->ValueSets();
    // Each key is split at its space. For example, "后三 和值" gives panel 后三 and key 和值, and BoxOf
    // turns those into the store's box number.
    for (auto it = filled.begin(); it != filled.end(); ++it) {
      const Panel& panel = PanelNamed(it.key().section(u' ', 0, 0));
      store->SetText(BoxOf(panel, it.key().section(u' ', 1)), it.value().toStdString());
    }
    QAction* shortcut = window_->findChild<QAction*>(QStringLiteral("更多条件"));
    QCOMPARE(shortcut->text(), entry);
    QCOMPARE(shortcut->toolTip(), tip);
    // In the menu bar's 工具, and a note at the bar's right end shown only
    // while any is filled.
    const QMenuBar* bar = window_->findChild<QMenuBar*>();
    QMenu* tools = nullptr;
    for (QAction* menu : bar->actions()) {
      if (menu->text() == QStringLiteral("工具")) tools = menu->menu();
    }
    QVERIFY(tools != nullptr);
    QCOMPARE(ActionNamed(tools->actions(), QStringLiteral("更多条件")), shortcut);
    const auto* shown = window_->findChild<QLabel*>(QStringLiteral("更多条件提示"));
    // The note label is the menu bar's top-right corner widget.
    QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), shown);
    // A hidden note counts as empty text, which is what the "nothing" row expects.
    QCOMPARE(shown->isVisible() ? shown->text() : QString(), note);
    if (!note.isEmpty()) QCOMPARE(shown->toolTip(), tip);
    // Wide enough for the whole note, however long it was before.
    if (!note.isEmpty()) QVERIFY(shown->width() >= shown->sizeHint().width());
    QMenu* menu = RightClick(MainWindowBox(window_.get(), 1));
    QVERIFY(ActionNamed(menu->actions(), entry) != nullptr);
    QCOMPARE(ActionNamed(menu->actions(), QStringLiteral("更多条件"))->text(), entry);
    menu->close();
    QCOMPARE(shrink::test_support::AllMainWindowBoxTexts(window_.get()), before);
    QCOMPARE(window_->windowTitle(), caption);
    // Pending events are processed first, so any resize or move the note caused shows up in the
    // geometry compared next.
    QCoreApplication::processEvents();
    QCOMPARE(form->geometry(), form_place);
    QCOMPARE(window_->size(), window_size);
  }

  // Chips turned on, saved in a scheme, loaded into a new main window: its
  // window shows the same chips, and 缩水 keeps 形态=组六 and 和值=10.
  void chipsThroughASchemeAndARun() {
    OpenLastThree();
    MoreConditionsWindow* more = OpenWindows().front();
    for (const auto& [key, value] : {std::pair{QStringLiteral("形态"), QStringLiteral("组六")},
                                     std::pair{QStringLiteral("和值"), QStringLiteral("10")}}) {
      // Turns on 形态=组六 and 和值=10 in the last-three window.
      QTest::mouseClick(Chip(more, key, value), Qt::LeftButton);
    }
    save_answer_ = folder_->filePath(QStringLiteral("组六十.numshrink.json"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(save_answer_));

    // The first window is closed and a new one is built, so the chips seen next can only have come
    // from the saved scheme.
    window_->close();
    window_ = std::make_unique<MainWindow>(Prompts());
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(window_->OpenScheme(save_answer_));
    // Two items, one for each chip turned on before the save.
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("更多条件"))->text(),
             QStringLiteral("更多条件（后三 2 项）"));
    OpenLastThree();
    more = OpenWindows().front();
    QVERIFY(Chip(more, QStringLiteral("形态"), QStringLiteral("组六"))->isChecked());
    QVERIFY(Chip(more, QStringLiteral("和值"), QStringLiteral("10"))->isChecked());
    // A value that was not turned on stays off, so loading ticks only the saved values of a key.
    QVERIFY(!Chip(more, QStringLiteral("和值"), QStringLiteral("11"))->isChecked());

    QTest::mouseClick(shrink::test_support::FindControl(window_.get(), "按钮3"), Qt::LeftButton);
    // With 组六 and a sum of 10, box 47 is expected to read 计48注, and box 46 to start with 019 028
    // 037 046.
    QCOMPARE(MainWindowBoxText(window_.get(), 47), QStringLiteral("计48注"));
    QVERIFY(MainWindowBoxText(window_.get(), 46).startsWith(QStringLiteral("019 028 037 046")));
    // The chips that are on count what the run kept.
    QCOMPARE(Chip(more, QStringLiteral("和值"), QStringLiteral("10"))->text(),
             QStringLiteral("10\n48"));
  }

  void keysOfTheMainWindowStillWork_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("opened with Ctrl+M") << false;
    QTest::newRow("opened from the right-click menu") << true;
  }
  // With a 更多条件 window open, the main window's own keys still work.
  void keysOfTheMainWindowStillWork() {
    QFETCH(bool, fromMenu);
    QWidget* box = MainWindowBox(window_.get(), 24);
    if (fromMenu) {
      QMenu* menu = RightClick(box);
      QAction* more = ActionNamed(menu->actions(), QStringLiteral("更多条件"));
      menu->close();
      more->trigger();
    } else {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_M, Qt::ControlModifier);
    }
    QCOMPARE(OpenWindows().size(), 1);
    // The main window is raised and activated because the 更多条件 window took activation, and Ctrl+S
    // has to reach the main window's shortcut.
    window_->raise();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    save_answer_ = folder_->filePath(QStringLiteral("键.numshrink.json"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    // The file existing shows that the main window's save ran while the other window was open.
    QVERIFY(QFile::exists(save_answer_));
  }

  // Written by hand, as a user edits a scheme: the window shows it
  // canonical, and a save writes what it shows.
  void handWrittenScheme() {
    const QString file = folder_->filePath(QStringLiteral("手写.numshrink.json"));
    QFile write(file);
    QVERIFY(write.open(QIODevice::WriteOnly));
    // 和值 is written with a comma, a range 10-11, a tab and a repeated 12; the window is expected
    // to show it as 10 11 12.
    write.write(R"({"format": "numshrink-scheme", "version": 1,)"
                R"( "last_three": {"和值": "12,10-11\t12", "形态": "组六"}})");
    write.close();
    QVERIFY(window_->OpenScheme(file));
    OpenLastThree();
    QLineEdit* text = nullptr;
    for (QLineEdit* row : OpenWindows().front()->findChildren<QLineEdit*>()) {
      if (row->accessibleName() == QStringLiteral("和值保留的值")) text = row;
    }
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(), QStringLiteral("10 11 12"));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    save_answer_ = folder_->filePath(QStringLiteral("另存.numshrink.json"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QFile saved(save_answer_);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(saved.readAll());
    // The save writes the form the window shows, not the text as written by hand.
    QVERIFY2(written.contains(QStringLiteral("\"和值\": \"10 11 12\"")), qPrintable(written));
  }

  // Both windows open, the main window deleted without being closed first:
  // they go with it.
  void windowsGoWithTheMainWindow() {
    // A QPointer becomes null once its window is deleted, which is how the deletion is observed
    // below.
    QList<QPointer<MoreConditionsWindow>> opened;
    // Box 1 opens the last-three window and box 19 the last-two window, so two windows end up
    // open.
    for (const int box : {1, 19}) {
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
      MainWindowBox(window_.get(), box)->setFocus();
      QTest::keyClick(MainWindowBox(window_.get(), box), Qt::Key_M, Qt::ControlModifier);
    }
    for (MoreConditionsWindow* window : OpenWindows()) opened << window;
    QCOMPARE(opened.size(), 2);
    // reset deletes the main window without a close() first, and the windows opened as its
    // children are expected to be deleted with it.
    window_.reset();
    QVERIFY(opened[0].isNull());
    QVERIFY(opened[1].isNull());
    // A new window is built so that cleanup has one to close.
    window_ = std::make_unique<MainWindow>(Prompts());
  }

 private:
  // The save prompt returns save_answer_ as it is when the prompt runs, so tests set it just
  // before Ctrl+S. The open prompt always returns an empty QString.
  SchemePrompts Prompts() {
    return {[this](QWidget*, const QString&) { return save_answer_; },
            [](QWidget*, const QString&) { return QString(); }};
  }

  // Opens the last-three window from box 1 with Ctrl+M and checks that exactly one window is open,
  // the state the chip tests start from.
  void OpenLastThree() {
    MainWindowBox(window_.get(), 1)->setFocus();
    QTest::keyClick(MainWindowBox(window_.get(), 1), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(OpenWindows().size(), 1);
  }

  // Members are destroyed in reverse order, so settings_ outlives both the window and the
  // temporary folder.
  ScratchSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> window_;
  QString save_answer_;
};

NUMSHRINK_UNIT_TEST(MainWindowMoreConditionsTest);
#include "main_window_more_conditions_test.moc"
