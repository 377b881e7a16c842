// Scheme files (方案) in the main window: saved with Ctrl+S and opened with
// Ctrl+O through the same code the file dialogs use, from the recent list,
// by a drop on the window; a refused file changes nothing; Ctrl+Z takes back
// what a load wrote into a box.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "app/windows/recent_schemes.h"
#include "app/windows/statistics_window.h"
#include "app/windows/value_set_store.h"
#include "tests/support/failing_disk.h"
#include "tests/support/qt/main_window_boxes.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::ControlText;
using shrink::gui::MainWindow;
using shrink::gui::RecentSchemes;
using shrink::gui::SchemePrompts;
using shrink::gui::SetControlText;
using shrink::test_support::AllMainWindowBoxTexts;
using shrink::test_support::DropFile;
using shrink::test_support::FileSizeLimit;
using shrink::test_support::FillEveryMainWindowBox;
using shrink::test_support::MainWindowBox;
using shrink::test_support::MainWindowBoxText;
using shrink::test_support::MainWindowConditionBoxes;
using shrink::test_support::MessageCatcher;
using shrink::test_support::MouseTarget;
using shrink::test_support::RightClick;
using shrink::test_support::ScratchSettings;
using shrink::test_support::WithoutPermissionOverride;

// Condition boxes and their texts.
using Conditions = std::map<int, QString>;
// Registers the std::map so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Conditions)

namespace {

// The format and version pair that SchemeJson puts at the front of every scheme it builds.
constexpr char kHeader[] = R"("format": "numshrink-scheme", "version": 1)";

// A scheme saved before, which a failed save must leave byte for byte.
const QByteArray kEarlierScheme =
    R"({"format": "numshrink-scheme", "version": 1, "last_three": {"定胆码": "9"}})"
    "\n";

// Adds the comma only for a non-empty body. SchemeJson("") gives the header alone in braces; a
// body of "last_two": {} gives {header, "last_two": {}}.
QByteArray SchemeJson(const char* body) {
  return QByteArray("{") + kHeader + (*body != '\0' ? ", " : "") + body + "}";
}

// Returns an empty object when the file cannot be opened or does not hold a JSON object, so a save
// that wrote nothing shows up as missing keys.
QJsonObject ReadJson(const QString& file) {
  QFile read(file);
  if (!read.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(read.readAll()).object();
}

// Only actions that carry a submenu count, and the whole title must match; returns null when no
// such submenu exists.
QMenu* Submenu(const QMenu& menu, const QString& title) {
  for (const QAction* action : menu.actions()) {
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  }
  return nullptr;
}

}  // namespace

// Before each test, init builds a window whose save and open prompts record what they are offered
// in proposed_ and folders_. The prompts answer with save_answer_ and open_answer_, both cleared
// in init.
class MainWindowSchemesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ScratchSettings::Clear();
    folder_ = std::make_unique<QTemporaryDir>();
    save_answer_.clear();
    open_answer_.clear();
    proposed_.clear();
    folders_.clear();
    // The lambdas read the members at call time, so a test sets the answer just before its key
    // press.
    SchemePrompts prompts{[this](QWidget*, const QString& proposed) {
                            proposed_ << proposed;
                            return save_answer_;
                          },
                          [this](QWidget*, const QString& folder) {
                            folders_ << folder;
                            return open_answer_;
                          }};
    window_ = std::make_unique<MainWindow>(prompts);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Closed first, as the user closes it: the windows it opened close with it.
    window_->close();
    window_.reset();
  }

  void roundTrip_data() {
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<QJsonObject>("lastThree");
    QTest::addColumn<QJsonObject>("lastTwo");
    QTest::newRow("nothing filled") << Conditions{} << QJsonObject{} << QJsonObject{};
    // Box numbers map to scheme keys as this row shows. In last_three: 1 is 定胆码, 35 is 胆组①, 42 is
    // 保留直选大底. In last_two: 19 is 保留胆码, 31 is 保留组选单式.
    QTest::newRow("one box of each kind in both panels")
        << Conditions{{1, "1"},
                      {35, "123456=123"},
                      {42, "001\r\n102 103\r\n199"},
                      {19, "1"},
                      {31, "12"}}
        << QJsonObject{{"定胆码", "1"},
                       {"胆组①", "123456=123"},
                       {"保留直选大底", "001\r\n102 103\r\n199"}}
        << QJsonObject{{"保留胆码", "1"}, {"保留组选单式", "12"}};
    // Whitespace is kept as it is: a single space and a lone CRLF are saved exactly as written.
    QTest::newRow("a space and a lone line break take part as they are")
        << Conditions{{2, " "}, {43, "\r\n"}, {30, "\r\n"}}
        << QJsonObject{{"通杀码", " "}, {"删除直选大底", "\r\n"}}
        << QJsonObject{{"删除直选单式", "\r\n"}};
    // Box 45 and box 32 are checked so that the end of each panel's range is covered.
    QTest::newRow("the last box of each panel")
        << Conditions{{45, "99"}, {32, "00"}} << QJsonObject{{"删除后三两码", "99"}}
        << QJsonObject{{"删除组选单式", "00"}};
  }
  void roundTrip() {
    QFETCH(Conditions, conditions);
    QFETCH(QJsonObject, lastThree);
    QFETCH(QJsonObject, lastTwo);
    for (const auto& [box, text] : conditions) SetControlText(Box(box), text.toStdString());
    // 按钮3 and 按钮1 fill boxes beyond the conditions. The snapshot includes those boxes, and the
    // same two clicks after the reload must give them back.
    Click("按钮3");
    Click("按钮1");
    const std::map<int, QString> before = AllMainWindowBoxTexts(window_.get());
    save_answer_ = folder_->filePath("方案 1.numshrink.json");

    // Ctrl+S pressed while a box has the focus still saves the scheme.
    QTest::keyClick(Box(1), Qt::Key_S, Qt::ControlModifier);

    const QJsonObject saved = ReadJson(save_answer_);
    QCOMPARE(saved.value("format").toString(), QStringLiteral("numshrink-scheme"));
    QCOMPARE(saved.value("last_three").toObject(), lastThree);
    QCOMPARE(saved.value("last_two").toObject(), lastTwo);

    // Every box is overwritten first, so the open has to write each condition box itself, empty
    // ones included.
    FillEveryMainWindowBox(window_.get());
    open_answer_ = save_answer_;
    QTest::keyClick(Box(19), Qt::Key_O, Qt::ControlModifier);
    // Condition boxes must match straight after the open; the other boxes are compared only after
    // the two clicks are repeated.
    for (const int box : MainWindowConditionBoxes()) QCOMPARE(Text(box), before.at(box));
    Click("按钮3");
    Click("按钮1");
    QCOMPARE(AllMainWindowBoxTexts(window_.get()), before);
    // The path appears once, even though it was both saved and opened.
    QCOMPARE(RecentSchemes(), QStringList{save_answer_});
  }

  void loadSetsOnlyThePanelsItHolds_data() {
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<Conditions>("changed");  // every other box keeps its text
    Conditions three_emptied;
    for (const int box : MainWindowConditionBoxes()) {
      // Condition boxes below 19 or above 32 belong to the last-three panel; boxes 19 to 32 are
      // the last-two panel.
      if (box < 19 || box > 32) three_emptied[box] = "";
    }
    Conditions two_emptied;
    for (int box = 19; box <= 32; ++box) two_emptied[box] = "";
    Conditions three_set = three_emptied;
    // 定百位 goes into box 3, and 保留后三两码 goes into box 44 with its CRLF kept.
    three_set[3] = "5";
    three_set[44] = "12\r\n34";
    QTest::newRow("last-three")
        << SchemeJson(R"("last_three": {"定百位": "5", "保留后三两码": "12\r\n34"})") << three_set;
    QTest::newRow("last-three, empty") << SchemeJson(R"("last_three": {})") << three_emptied;
    Conditions two_set = two_emptied;
    two_set[28] = "0";
    QTest::newRow("last-two") << SchemeJson(R"("last_two": {"删除跨度": "0"})") << two_set;
    Conditions both = three_emptied;
    both.insert(two_emptied.begin(), two_emptied.end());
    both[1] = "7";
    QTest::newRow("both") << SchemeJson(R"("last_three": {"定胆码": "7"}, "last_two": {})") << both;
    // A scheme with neither panel changes no box at all.
    QTest::newRow("neither") << SchemeJson("") << Conditions{};
  }
  void loadSetsOnlyThePanelsItHolds() {
    QFETCH(QByteArray, scheme);
    QFETCH(Conditions, changed);
    FillEveryMainWindowBox(window_.get());
    // Starts from the filled texts and applies the row's changes, so every box outside the changes
    // must keep its text.
    std::map<int, QString> expected = AllMainWindowBoxTexts(window_.get());
    for (const auto& [box, text] : changed) expected[box] = text;
    MessageCatcher catcher;

    QVERIFY(window_->OpenScheme(Write("a.numshrink.json", scheme)));

    QCOMPARE(AllMainWindowBoxTexts(window_.get()), expected);
    QCOMPARE(catcher.messages, QStringList());
  }

  void refusedSchemeChangesNothing_data() {
    QTest::addColumn<QByteArray>("scheme");  // null: no file at all
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("not JSON") << QByteArray(R"({"format": "numshrink-scheme", "version": 1,)");
    QTest::newRow("not UTF-8") << SchemeJson("\"last_three\": {\"定胆码\": \"\xff\"}");
    QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})");
    QTest::newRow("a newer version")
        << QByteArray(R"({"format": "numshrink-scheme", "version": 3})");
    QTest::newRow("a misspelt key") << SchemeJson(R"("last_three": {"定胆吗": "1"})");
    QTest::newRow("a key of the other panel") << SchemeJson(R"("last_two": {"定胆码": "1"})");
    QTest::newRow("a number for a text") << SchemeJson(R"("last_two": {"保留胆码": 5})");
    // The value has eleven digits, one past the ten characters the row name gives.
    QTest::newRow("a digit box past ten characters")
        << SchemeJson(R"("last_three": {"定胆码": "12345678901"})");
    QTest::newRow("a line break in a one-line box")
        << SchemeJson(R"("last_three": {"胆组①": "123=1\r\n"})");
    // 通杀码 is ticked for tolerance while the scheme gives it no text.
    QTest::newRow("a tick of an empty condition") << SchemeJson(
        R"("last_three": {"定胆码": "1"}, )"
        R"("tolerance": {"last_three": {"conditions": ["通杀码"], "min": 0, "max": 1}})");
    // The last_three part is valid on its own, but the unknown key x in last_two must stop
    // last_three from loading as well.
    QTest::newRow("first panel right, second wrong: nothing half-loaded")
        << SchemeJson(R"("last_three": {"定胆码": "1"}, "last_two": {"保留胆码": "1", "x": "2"})");
  }
  void refusedSchemeChangesNothing() {
    QFETCH(QByteArray, scheme);
    // A null row uses a path that is never written.
    const QString file = scheme.isNull() ? folder_->filePath("gone.numshrink.json")
                                         : Write("bad.numshrink.json", scheme);
    // A recent entry made earlier; after the refused open it must still be the only entry.
    shrink::gui::RememberScheme(QStringLiteral("/earlier.numshrink.json"));
    FillEveryMainWindowBox(window_.get());
    const std::map<int, QString> before = AllMainWindowBoxTexts(window_.get());
    open_answer_ = file;
    MessageCatcher catcher;

    // Ctrl+O goes through the open prompt, which answers with open_answer_.
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(AllMainWindowBoxTexts(window_.get()), before);
    QCOMPARE(catcher.messages.size(), 1);
    // Caught messages read as the title, a bar and then the text, so 信息：| comes first.
    QVERIFY2(catcher.messages.front().startsWith(QStringLiteral("信息：|")),
             qPrintable(catcher.messages.front()));
    QVERIFY2(catcher.messages.front().contains(QFileInfo(file).fileName()),
             qPrintable(catcher.messages.front()));
    // The system's reason in the words of the message around it.
    if (scheme.isNull()) {
      // For the missing file, the message ends with the system's reason in Chinese after a
      // full-width colon.
      QVERIFY2(catcher.messages.front().endsWith(QStringLiteral("：文件或文件夹不存在")),
               qPrintable(catcher.messages.front()));
    }
    QCOMPARE(RecentSchemes(), QStringList{"/earlier.numshrink.json"});
    // The boxes still undo only what the user did before.
    QTest::keyClick(Box(1), Qt::Key_Z, Qt::ControlModifier);
    // Box 1 keeps its filled text after Ctrl+Z, so the refused open left nothing for undo to take
    // back.
    QCOMPARE(Text(1), before.at(1));
  }

  void ctrlZTakesBackWhatALoadWrote_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("undone");
    // Before the load, box 1 holds typed 12, box 5 typed 7, and boxes 42 and 29 pasted text. The
    // scheme writes 3, 12=1 and 999 and empties the other boxes of both panels. Each row undoes
    // one box back to that earlier state.
    QTest::newRow("typed digits replaced") << 1 << "3"
                                           << "12";
    QTest::newRow("a pasted base replaced") << 42 << "999"
                                            << "001\r\n002";
    QTest::newRow("an empty box filled") << 36 << "12=1"
                                         << "";
    QTest::newRow("a box the scheme lacks emptied") << 5 << ""
                                                    << "7";
    QTest::newRow("a last-two box") << 29 << ""
                                    << "05 50";
  }
  void ctrlZTakesBackWhatALoadWrote() {
    QFETCH(int, box);
    QFETCH(QString, loaded);
    QFETCH(QString, undone);
    QTest::keyClicks(Box(1), "12");
    QTest::keyClicks(Box(5), "7");
    // The pasted \n is expected back as \r\n, as the undone text 001\r\n002 of the row shows.
    Paste(42, "001\n002");
    Paste(29, "05 50");
    // The empty last_two object makes the load empty every last-two box, box 29 included.
    const QString scheme =
        Write("a.numshrink.json",
              SchemeJson(R"("last_three": {"定胆码": "3", "胆组②": "12=1", "保留直选大底": "999"},)"
                         R"( "last_two": {})"));

    QVERIFY(window_->OpenScheme(scheme));
    QCOMPARE(Text(box), loaded);
    QTest::keyClick(Box(box), Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(Text(box), undone);
  }

  void aBoxTheLoadLeavesAsItWasKeepsItsUndo() {
    // The scheme writes 4 into box 2, which already holds 4. The box keeps its undo history, so
    // Ctrl+Z takes back the typing and leaves it empty.
    QTest::keyClicks(Box(2), "4");
    QVERIFY(window_->OpenScheme(
        Write("a.numshrink.json", SchemeJson(R"("last_three": {"通杀码": "4"})"))));
    QTest::keyClick(Box(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(2), QString());
  }

  void toleranceOfALoadedSchemeIsSavedAgain() {
    // The file lists 杀百位 before 定胆码, but the save writes 定胆码 (box 1) first and 杀百位 (box 4) second.
    const QString scheme = Write(
        "a.numshrink.json",
        SchemeJson(
            R"("last_three": {"定胆码": "1", "杀百位": "2"}, )"
            R"("tolerance": {"last_three": {"conditions": ["杀百位", "定胆码"], "min": 1, "max": 2}})"));
    QVERIFY(window_->OpenScheme(scheme));
    save_answer_ = folder_->filePath("b.numshrink.json");

    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadJson(save_answer_).value("tolerance").toObject().value("last_three").toObject(),
             (QJsonObject{{"conditions", QJsonArray{"定胆码", "杀百位"}}, {"min", 1}, {"max", 2}}));

    // An emptied box loses its tick, and max follows the number ticked.
    SetControlText(Box(4), "");
    // Emptying box 4 drops 杀百位 from the ticks; with one tick left, max falls from 2 to 1 while min
    // stays 1.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadJson(save_answer_).value("tolerance").toObject().value("last_three").toObject(),
             (QJsonObject{{"conditions", QJsonArray{"定胆码"}}, {"min", 1}, {"max", 1}}));

    // A scheme of the other panel leaves this panel's tolerance alone; one of
    // this panel without tolerance takes it away.
    QVERIFY(window_->OpenScheme(Write("c.numshrink.json", SchemeJson(R"("last_two": {})"))));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ReadJson(save_answer_).value("tolerance").toObject().contains("last_three"));
    QVERIFY(window_->OpenScheme(
        Write("d.numshrink.json", SchemeJson(R"("last_three": {"定胆码": "1"})"))));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!ReadJson(save_answer_).value("tolerance").toObject().contains("last_three"));
  }

  // The tolerance of the last-three panel through the statistics window:
  // what a scheme brings shows there, what is set there is saved, and it
  // outlasts the window being closed.
  void toleranceGoesThroughTheStatisticsWindow() {
    constexpr char kTexts[] = R"("last_three": {"定胆码": "1", "杀百位": "2", "胆组①": "123=1"})";
    // kTexts is concatenated with a tolerance of ticks 定胆码 and 杀百位, min 0 and max 1.
    QVERIFY(window_->OpenScheme(
        Write("a.numshrink.json",
              SchemeJson((std::string(kTexts) +
                          R"(, "tolerance": {"last_three": )"
                          R"({"conditions": ["定胆码", "杀百位"], "min": 0, "max": 1}})")
                             .c_str()))));
    // Ctrl+T on a box opens the statistics window, which OpenStatisticsWindow then finds.
    QTest::keyClick(Box(1), Qt::Key_T, Qt::ControlModifier);
    shrink::gui::StatisticsWindow* statistics = OpenStatisticsWindow();
    QVERIFY(statistics != nullptr);
    QCOMPARE(Show(statistics->Tolerance()), QStringLiteral("[定胆码 杀百位] 0-1"));

    // Ticks 胆组① alone, with min 1 and max 1, set directly in the window.
    statistics->SetTolerance({{"胆组①"}, 1, 1});
    // The main window is activated again because the statistics window holds activation, and
    // Ctrl+S belongs to the main window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    save_answer_ = folder_->filePath("saved.numshrink.json");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    const QJsonObject ticked_bold_group{
        {"conditions", QJsonArray{"胆组①"}}, {"min", 1}, {"max", 1}};
    QCOMPARE(SavedTolerance(), ticked_bold_group);

    statistics->close();
    QTRY_VERIFY(OpenStatisticsWindow() == nullptr);
    // The file is removed so the next save has to write it again from the tolerance kept after the
    // window closed.
    QFile::remove(save_answer_);
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(SavedTolerance(), ticked_bold_group);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The reopened window shows the ticks the main window kept while no statistics window was
    // open.
    QTest::keyClick(Box(1), Qt::Key_T, Qt::ControlModifier);
    statistics = OpenStatisticsWindow();
    QVERIFY(statistics != nullptr);
    QCOMPARE(Show(statistics->Tolerance()), QStringLiteral("[胆组①] 1-1"));

    // Loaded while the window is open: the scheme's settings, or none.
    QVERIFY(window_->OpenScheme(Write(
        "b.numshrink.json",
        SchemeJson((std::string(kTexts) + R"(, "tolerance": {"last_three": )"
                                          R"({"conditions": ["定胆码"], "min": 0, "max": 1}})")
                       .c_str()))));
    QCOMPARE(Show(statistics->Tolerance()), QStringLiteral("[定胆码] 0-1"));
    QVERIFY(window_->OpenScheme(Write("c.numshrink.json", SchemeJson(kTexts))));
    // Without tolerance in the scheme, the open window shows nothing ticked and 0-0.
    QCOMPARE(Show(statistics->Tolerance()), QStringLiteral("[] 0-0"));
  }

  // A scheme's value sets (更多条件) live off the form, in the window's
  // store: 缩水 applies them, 条件统计与容错 lists and ticks them, a save
  // writes them back, and a scheme without them empties them.
  void valueSetsOfASchemeRunAndSave() {
    QVERIFY(window_->OpenScheme(Write(
        "a.numshrink.json",
        SchemeJson(
            R"("last_three": {"形态": "组六", "和值": "10"}, )"
            R"("tolerance": {"last_three": {"conditions": ["和值"], "min": 0, "max": 1}})"))));
    // The value sets land in the store under 102 for 形态 and 101 for 和值, not in form boxes.
    QCOMPARE(window_->ValueSets()->Text(102), std::string("组六"));
    QCOMPARE(window_->ValueSets()->Text(101), std::string("10"));

    Click("按钮3");
    // 组六 with a sum of 10 is expected to keep 48 numbers, the same as in
    // chipsThroughASchemeAndARun.
    QCOMPARE(Text(47), QStringLiteral("计48注"));
    QVERIFY(Text(46).startsWith(QStringLiteral("019 028 037")));

    QTest::keyClick(Box(1), Qt::Key_T, Qt::ControlModifier);
    shrink::gui::StatisticsWindow* statistics = OpenStatisticsWindow();
    QVERIFY(statistics != nullptr);
    QCOMPARE(Show(statistics->Tolerance()), QStringLiteral("[和值] 0-1"));
    auto* table = statistics->findChild<QTableView*>();
    QVERIFY(table != nullptr);
    // Two rows here, for 形态 and 和值; after the later load of 定胆码 alone there is one.
    QCOMPARE(table->model()->rowCount(), 2);

    save_answer_ = folder_->filePath("saved.numshrink.json");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadJson(save_answer_).value("last_three").toObject(),
             (QJsonObject{{"和值", "10"}, {"形态", "组六"}}));
    QCOMPARE(SavedTolerance(),
             (QJsonObject{{"conditions", QJsonArray{"和值"}}, {"min", 0}, {"max", 1}}));

    // 清空 leaves them; a scheme of the panel without them empties them, and
    // the statistics window follows.
    Click("按钮4");
    QCOMPARE(window_->ValueSets()->Text(102), std::string("组六"));
    QVERIFY(window_->OpenScheme(
        Write("b.numshrink.json", SchemeJson(R"("last_three": {"定胆码": "1"})"))));
    QCOMPARE(window_->ValueSets()->Text(102), std::string());
    // QTRY_COMPARE retries until the table shows the single row left.
    QTRY_COMPARE(table->model()->rowCount(), 1);
    Click("按钮3");
    // With only 定胆码 1 left, the run is expected to keep 271.
    QCOMPARE(Text(47), QStringLiteral("计271注"));
  }

  void saveProposesAPathAndOpenAFolder() {
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    // With nothing saved or opened yet, save proposes 方案.numshrink.json in the home folder and
    // open starts in the home folder.
    QCOMPARE(proposed_, QStringList{QDir::home().filePath("方案.numshrink.json")});
    QCOMPARE(folders_, QStringList{QDir::homePath()});
    QCOMPARE(RecentSchemes(), QStringList());  // both cancelled

    save_answer_ = folder_->filePath("mine.numshrink.json");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    // Two saves: the second's proposal is the path the first one wrote.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(proposed_.back(), save_answer_);
    QCOMPARE(folders_.back(), folder_->path());

    // A new window starts in the folder of the newest recent file.
    MainWindow another(SchemePrompts{nullptr, [this](QWidget*, const QString& folder) {
                                       folders_ << folder;
                                       return QString();
                                     }});
    another.show();
    QVERIFY(QTest::qWaitForWindowActive(&another));
    QTest::keyClick(&another, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(folders_.back(), folder_->path());
  }

  // The folder of the last scheme is proposed while it exists; once it has
  // gone, the home folder with the bare file name.
  void aFolderThatHasGoneIsNotProposed() {
    // The scheme is saved into a subfolder, which is then removed with everything in it.
    QVERIFY(QDir(folder_->path()).mkdir("gone"));
    save_answer_ = folder_->filePath("gone/mine.numshrink.json");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(save_answer_));
    save_answer_.clear();
    QVERIFY(QDir(folder_->filePath("gone")).removeRecursively());

    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    // The save proposal keeps the bare file name but moves it to the home folder.
    QCOMPARE(proposed_.back(), QDir::home().filePath("mine.numshrink.json"));
    QCOMPARE(folders_.back(), QDir::homePath());

    // A new window, with only the recent list to go by.
    MainWindow another(SchemePrompts{[this](QWidget*, const QString& proposed) {
                                       proposed_ << proposed;
                                       return QString();
                                     },
                                     [this](QWidget*, const QString& folder) {
                                       folders_ << folder;
                                       return QString();
                                     }});
    another.show();
    QVERIFY(QTest::qWaitForWindowActive(&another));
    QTest::keyClick(&another, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&another, Qt::Key_O, Qt::ControlModifier);
    // A new window proposes the default name in the home folder, because the newest recent file's
    // folder no longer exists.
    QCOMPARE(proposed_.back(), QDir::home().filePath("方案.numshrink.json"));
    QCOMPARE(folders_.back(), QDir::homePath());
  }

  void aSaveIntoAMissingFolderIsToldAndChangesNothing() {
    // An empty earlier means no file existed, so none may appear at the target.
    ExpectFailedSave(folder_->filePath("no such folder/a.numshrink.json"), {},
                     QStringLiteral("文件或文件夹不存在"));
  }

  void aSaveIntoAReadOnlyFolderKeepsTheEarlierFile() {
    const QString earlier = Write("a.numshrink.json", kEarlierScheme);
    // The owner keeps read and enter permission but loses write.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
    {
      const WithoutPermissionOverride as_a_user;
      // If a probe file can still be written, read-only cannot be tested in this process; the
      // folder is restored and the test skipped.
      if (QFile probe(folder_->filePath("probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        RestoreFolder();
        QSKIP("this process writes into a read-only folder all the same");
      }
      ExpectFailedSave(earlier, kEarlierScheme, QStringLiteral("没有权限"));
    }
    // Write permission is given back so the temporary folder can be removed.
    RestoreFolder();
  }

  // The scheme (some 20 kB) is larger than the room left: the write stops
  // part-way.
  void aSaveOntoAFullDiskKeepsTheEarlierFile() {
    const QString earlier = Write("a.numshrink.json", kEarlierScheme);
    // With the size limit of 4096, the scheme padded to over 20,000 characters cannot be written
    // whole, and the message must end with 文件过大.
    const FileSizeLimit full_disk(4096);
    QVERIFY(full_disk.Set());
    ExpectFailedSave(earlier, kEarlierScheme, QStringLiteral("文件过大"));
  }

  // On Linux a file another program holds open does not stop the save: the
  // new scheme takes its name, and the holder goes on reading the earlier
  // file whole, never a half-written one.
  void aSaveOverAFileHeldOpenLeavesTheHolderItsFile() {
    const QString target = Write("a.numshrink.json", kEarlierScheme);
    QFile held(target);
    // The earlier file is held open for reading across the save.
    QVERIFY(held.open(QIODevice::ReadOnly));
    SetControlText(Box(1), "5");
    save_answer_ = target;
    MessageCatcher catcher;

    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(catcher.messages, QStringList{});
    // The holder still reads the earlier bytes whole, while the path now holds the new scheme with
    // 定胆码 5.
    QCOMPARE(held.readAll(), kEarlierScheme);
    QCOMPARE(ReadJson(target)["last_three"].toObject()["定胆码"].toString(), QStringLiteral("5"));
    // Only a.numshrink.json remains in the folder, so the save leaves no other file beside it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"a.numshrink.json"});
    QCOMPARE(RecentSchemes(), QStringList{target});
  }

  void recentMenuOpensAndForgetsGoneFiles() {
    const QString kept =
        Write("kept.numshrink.json", SchemeJson(R"("last_three": {"定胆码": "8"})"));
    const QString gone =
        Write("gone.numshrink.json", SchemeJson(R"("last_three": {"定胆码": "9"})"));
    QVERIFY(window_->OpenScheme(kept));
    QVERIFY(window_->OpenScheme(gone));
    QVERIFY(QFile::remove(gone));
    SetControlText(Box(1), "1");

    QMenu* recent = Submenu(*RightClick(Box(1)), QStringLiteral("最近方案"));
    QVERIFY(recent != nullptr);
    // Newest first, each with an &n prefix: gone was opened last.
    QCOMPARE(ActionTexts(*recent), (QStringList{"&1 " + gone, "&2 " + kept}));
    MessageCatcher catcher;
    // Triggering the gone file shows the message, leaves box 1 at 1 and drops the file from the
    // list.
    recent->actions().at(0)->trigger();
    QCOMPARE(catcher.messages,
             QStringList{"信息：|方案文件已不存在，已从最近方案中移除：\n" + gone});
    QCOMPARE(Text(1), QStringLiteral("1"));
    QCOMPARE(RecentSchemes(), QStringList{kept});
    // The message box has closed the menu, as any modal window does.
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    recent = Submenu(*RightClick(Box(1)), QStringLiteral("最近方案"));
    QCOMPARE(ActionTexts(*recent), QStringList{"&1 " + kept});
    recent->actions().at(0)->trigger();
    // Opening kept writes its 定胆码 8 into box 1.
    QCOMPARE(Text(1), QStringLiteral("8"));
  }

  void recentMenuShowsEightAndNamesAsTheyAre() {
    // Nine files are remembered; the menu shows the eight newest, 9 down to 2. Each & in a name is
    // doubled so it shows as written, after the &n prefix.
    for (int i = 1; i <= 9; ++i) shrink::gui::RememberScheme(QStringLiteral("/s/%1&a.json").arg(i));
    QMenu* menu = RightClick(Box(46));
    QVERIFY(menu != nullptr);
    QMenu* recent = Submenu(*menu, QStringLiteral("最近方案"));
    QCOMPARE(recent->actions().size(), 8);
    QCOMPARE(recent->actions().front()->text(), QStringLiteral("&1 /s/9&&a.json"));
    QCOMPARE(recent->actions().back()->text(), QStringLiteral("&8 /s/2&&a.json"));
    QVERIFY(recent->isEnabled());
  }

  void emptyRecentListIsShownDisabled() {
    // The group box also offers the menu; with an empty recent list, the submenu is there but
    // disabled.
    QMenu* recent = Submenu(*RightClick(FindWidget("分组框2")), QStringLiteral("最近方案"));
    QVERIFY(recent != nullptr);
    QVERIFY(!recent->isEnabled());
  }

  // Opening a FIFO would wait for a writer. A writer comes within two
  // seconds with a scheme, so a window that waited fails the test instead of
  // hanging it; the window refuses the FIFO without reading it.
  void aFifoOrADeviceIsRefusedUnread_data() {
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("device");
    QTest::newRow("a FIFO") << true << QString();
    QTest::newRow("a character device") << false << QStringLiteral("/dev/null");
  }
  void aFifoOrADeviceIsRefusedUnread() {
    QFETCH(bool, fifo);
    QFETCH(QString, device);
    const QString file = fifo ? folder_->filePath("pipe.numshrink.json") : device;
    // Creates the FIFO, readable and writable by the owner only.
    if (fifo) QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    std::thread writer;
    if (fifo) {
      // Tries every 10 ms, up to 200 times, about two seconds in all. Each try is a non-blocking
      // open for writing, which fails until a reader has the FIFO open, so the scheme is written
      // only if the window opened the FIFO.
      writer = std::thread([path = QFile::encodeName(file)] {
        const QByteArray scheme = SchemeJson(R"("last_three": {"定胆码": "5"})");
        for (int tries = 0; tries < 200; ++tries) {
          // Only succeeds once a reader has the FIFO open.
          const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            (void)!::write(fd, scheme.constData(), static_cast<std::size_t>(scheme.size()));
            ::close(fd);
            return;
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      });
    }
    SetControlText(Box(1), "1");
    MessageCatcher catcher;

    const bool opened = window_->OpenScheme(file);
    // Joined before the checks; the thread ends either by writing or after its last try.
    if (writer.joinable()) writer.join();

    QVERIFY(!opened);
    // The refusal names the path and gives 不是普通文件 as the reason; box 1 and the recent list stay
    // unchanged.
    QCOMPARE(catcher.messages, QStringList{"信息：|无法读取方案文件 “" + file + "”：不是普通文件"});
    QCOMPARE(Text(1), QStringLiteral("1"));
    QCOMPARE(RecentSchemes(), QStringList());
  }

  void dropOpensASchemeFile_data() {
    QTest::addColumn<QByteArray>("target");
    // Each row drops on a different kind of widget; the caption is expected to pass the drop on to
    // the window.
    QTest::newRow("a caption, passed on to the window") << QByteArray("标签1");
    QTest::newRow("a digit box") << QByteArray("编辑框3");
    QTest::newRow("a list box") << QByteArray("编辑框42");
    QTest::newRow("a result box") << QByteArray("编辑框33");
    QTest::newRow("a button") << QByteArray("按钮8");
  }
  void dropOpensASchemeFile() {
    QFETCH(QByteArray, target);
    const QString scheme =
        Write("dropped.numshrink.json", SchemeJson(R"("last_two": {"保留个位": "6"})"));
    FillEveryMainWindowBox(window_.get());
    std::map<int, QString> expected = AllMainWindowBoxTexts(window_.get());
    // The last_two scheme empties boxes 19 to 32, except box 23 (保留个位), which gets 6.
    for (int box = 19; box <= 32; ++box) expected[box] = box == 23 ? "6" : "";

    DropFile(MouseTarget(FindWidget(target.constData())), scheme);

    // QTRY_COMPARE retries until the boxes show the dropped scheme.
    QTRY_COMPARE(AllMainWindowBoxTexts(window_.get()), expected);
    QCOMPARE(RecentSchemes(), QStringList{scheme});
  }

  void droppedFileRefusedOrOfAnotherKind() {
    FillEveryMainWindowBox(window_.get());
    const std::map<int, QString> before = AllMainWindowBoxTexts(window_.get());
    MessageCatcher catcher;

    // Not a scheme by its content: read as draws, which it is not either.
    DropFile(FindWidget("标签1"), Write("base.txt", "001 002"));
    DropFile(FindWidget("标签1"), Write("bad.json", "{"));

    // Two messages, one per file, and the boxes are untouched.
    QTRY_COMPARE(catcher.messages.size(), 2);
    const QString both = catcher.messages.join(u'\n');
    QVERIFY(both.contains(QStringLiteral("base.txt：没有开奖号码行")));
    QVERIFY(both.contains(QStringLiteral("bad.json")));
    QCOMPARE(AllMainWindowBoxTexts(window_.get()), before);
  }

 private:
  QWidget* Box(int box) const { return MainWindowBox(window_.get(), box); }
  QString Text(int box) const { return MainWindowBoxText(window_.get(), box); }
  QWidget* FindWidget(const char* name) const {
    return window_->findChild<QWidget*>(QString::fromUtf8(name));
  }
  // Clicks the widget found by object name.
  void Click(const char* button) { QTest::mouseClick(FindWidget(button), Qt::LeftButton); }

  // As a user pastes a base; the paste is an edit Ctrl+Z can take back.
  void Paste(int box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(Box(box), Qt::Key_V, Qt::ControlModifier);
  }

  // Ctrl+S into `target` fails: one message names the file, and nothing
  // changes, not the boxes, not the recent list, not the earlier file
  // (`earlier`, or none when null); no other file appears beside it. The
  // message ends with the system's `reason`, in Chinese.
  void ExpectFailedSave(const QString& target, const QByteArray& earlier, const QString& reason) {
    shrink::gui::RememberScheme(QStringLiteral("/earlier.numshrink.json"));
    FillEveryMainWindowBox(window_.get());
    // Appends 20,000 sevens to box 42, making the scheme about 20 kB, well past the 4096 limit of
    // the full-disk test.
    SetControlText(Box(42), ControlText(Box(42)) + std::string(20'000, '7'));
    const std::map<int, QString> before = AllMainWindowBoxTexts(window_.get());
    // The files beside the target are recorded before the save, so any file left behind shows up
    // in the comparison.
    const QStringList files = QDir(QFileInfo(target).path()).entryList(QDir::Files);
    save_answer_ = target;
    MessageCatcher catcher;

    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(catcher.messages.size(), 1);
    QVERIFY2(catcher.messages.front().startsWith(QStringLiteral("信息：|无法保存方案文件")),
             qPrintable(catcher.messages.front()));
    QVERIFY2(catcher.messages.front().contains(QFileInfo(target).fileName()),
             qPrintable(catcher.messages.front()));
    QVERIFY2(catcher.messages.front().endsWith(QStringLiteral("：") + reason),
             qPrintable(catcher.messages.front()));
    if (earlier.isNull()) {
      QVERIFY(!QFileInfo::exists(target));
    } else {
      QFile file(target);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), earlier);
    }
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files), files);
    QCOMPARE(AllMainWindowBoxTexts(window_.get()), before);
    QCOMPARE(RecentSchemes(), QStringList{"/earlier.numshrink.json"});
  }

  void RestoreFolder() {
    // Gives back owner read, write and enter permission.
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Write(const char* name, const QByteArray& bytes) {
    const QString file = folder_->filePath(QString::fromUtf8(name));
    QFile write(file);
    // Returns an empty QString when the file cannot be opened or the write comes up short.
    if (!write.open(QIODevice::WriteOnly) || write.write(bytes) != bytes.size()) return {};
    return file;
  }

  // Only visible statistics windows count, so a closed one reads as null, which QTRY_VERIFY waits
  // for.
  static shrink::gui::StatisticsWindow* OpenStatisticsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* statistics = qobject_cast<shrink::gui::StatisticsWindow*>(window);
      if (statistics != nullptr && statistics->isVisible()) return statistics;
    }
    return nullptr;
  }

  // "[keys] min-max".
  static QString Show(const shrink::ToleranceSettings& settings) {
    // For example, ticks 定胆码 and 杀百位 with min 0 and max 1 give [定胆码 杀百位] 0-1, and nothing ticked
    // gives [] 0-0.
    QStringList keys;
    for (const std::string& key : settings.ticked) keys << QString::fromStdString(key);
    return QStringLiteral("[%1] %2-%3").arg(keys.join(u' ')).arg(settings.min).arg(settings.max);
  }

  QJsonObject SavedTolerance() const {
    // Reads save_answer_ when called; a missing file or key gives an empty object.
    return ReadJson(save_answer_).value("tolerance").toObject().value("last_three").toObject();
  }

  static QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    // Texts as shown in the menu, with the &n prefixes and the doubled ampersands.
    for (const QAction* action : menu.actions()) texts << action->text();
    return texts;
  }

  // Declared first, so it is destroyed after the window and the temporary folder.
  ScratchSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> window_;
  QString save_answer_;
  QString open_answer_;
  QStringList proposed_;
  QStringList folders_;
};

NUMSHRINK_UNIT_TEST(MainWindowSchemesTest);
#include "main_window_schemes_test.moc"
