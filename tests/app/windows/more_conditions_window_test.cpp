// 更多条件 as the user meets it, beside a main window's form and the store
// of its value sets: chips that write the canonical text and show what the
// store holds, 清 and 全部清空, the what-if counts on each chip and their
// names for a screen reader, following the panel's boxes as the user types.
#include "app/windows/more_conditions_window.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "app/windows/panel_follower.h"
#include "app/windows/value_set_store.h"
#include "filters/panels.h"
#include "filters/value_sets/value_set_steps.h"
#include "forms/main_window_form.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/unit_tests.h"

using shrink::FindStep;
using shrink::kLastThreePanel;
using shrink::kLastTwoPanel;
using shrink::Panel;
using shrink::forms::kMainWindowForm;
using shrink::gui::BuildForm;
using shrink::gui::MoreConditionsWindow;
using shrink::gui::SetControlText;
using shrink::gui::ValueSetStore;
using shrink::test_support::BoxName;
using shrink::test_support::FindControl;

Q_DECLARE_METATYPE(const Panel*)

namespace {

const Panel& PanelOfWidth(int width) { return width == 3 ? kLastThreePanel : kLastTwoPanel; }

int BoxOf(const Panel& panel, const QString& key) {
  return FindStep(panel, key.toStdString())->box;
}

// The chip a screen reader calls "key value：N注", found by its key and value.
QPushButton* Chip(const QWidget* window, const QString& key, const QString& value) {
  const QString prefix = key + u' ' + value + QStringLiteral("：");
  for (QPushButton* chip : window->findChildren<QPushButton*>()) {
    if (chip->isCheckable() && chip->accessibleName().startsWith(prefix)) return chip;
  }
  return nullptr;
}

// The values whose chips are on in the row of `key`, in the row's order.
QStringList OnChips(const QWidget* window, const QString& key) {
  QStringList on;
  for (QPushButton* chip : window->findChildren<QPushButton*>()) {
    const QString name = chip->accessibleName();
    if (chip->isCheckable() && chip->isChecked() && name.startsWith(key + u' ')) {
      on << name.mid(key.size() + 1).section(QStringLiteral("："), 0, 0);
    }
  }
  return on;
}

// The count a chip shows under its value, as its name says it too.
int ChipCount(const QWidget* window, const QString& key, const QString& value) {
  const QPushButton* chip = Chip(window, key, value);
  const QString shown = chip->text().section(u'\n', 1);
  const QString named = chip->accessibleName().section(QStringLiteral("："), 1).chopped(1);
  return shown == named ? shown.toInt() : -1;
}

template <class Control>
Control* Named(const QWidget* window, const QString& name) {
  for (Control* control : window->findChildren<Control*>()) {
    if (control->accessibleName() == name) return control;
  }
  return nullptr;
}

}  // namespace

class MoreConditionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<QWidget>();
    BuildForm(form_.get(), kMainWindowForm);
    store_ = new ValueSetStore(form_.get());
  }
  void cleanup() {
    window_.reset();
    form_.reset();
  }

  void titleAndRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("chips");
    // The value sets', then the history conditions'.
    QTest::newRow("last three") << 3 << QStringLiteral("后三更多条件") << 152 + 105;
    QTest::newRow("last two") << 2 << QStringLiteral("后二更多条件") << 42 + 71;
  }
  // One chip per value of every family, off, and one 清 and text per row.
  void titleAndRows() {
    QFETCH(int, width);
    QFETCH(QString, title);
    QFETCH(int, chips);
    Open(width);
    QCOMPARE(window_->windowTitle(), title);
    int checkable = 0;
    for (const QPushButton* chip : window_->findChildren<QPushButton*>()) {
      if (!chip->isCheckable()) continue;
      ++checkable;
      QVERIFY2(!chip->isChecked(), qPrintable(chip->accessibleName()));
    }
    QCOMPARE(checkable, chips);
    for (const shrink::ValueSetFamily& family : PanelOfWidth(width).value_sets) {
      const QString key = QString::fromUtf8(family.key.data(), family.key.size());
      QVERIFY2(Named<QPushButton>(window_.get(), QStringLiteral("清空") + key), qPrintable(key));
      auto* text = Named<QLineEdit>(window_.get(), key + QStringLiteral("保留的值"));
      QVERIFY2(text != nullptr && text->isReadOnly(), qPrintable(key));
    }
  }

  void chipsWriteTheCanonicalText_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("text");
    QTest::newRow("sums in the order of the family")
        << 3 << QStringLiteral("和值") << QStringList{"18", "10", "12"}
        << QStringLiteral("10 12 18");
    QTest::newRow("a second click turns a chip off")
        << 3 << QStringLiteral("和值") << QStringList{"18", "10", "18"} << QStringLiteral("10");
    QTest::newRow("every chip off empties the row")
        << 3 << QStringLiteral("形态") << QStringList{"组六", "组六"} << QString();
    QTest::newRow("patterns") << 3 << QStringLiteral("形态") << QStringList{"组六", "豹子"}
                              << QStringLiteral("豹子 组六");
    QTest::newRow("second line of 012路定位")
        << 3 << QStringLiteral("012路定位") << QStringList{"222", "000"}
        << QStringLiteral("000 222");
    QTest::newRow("last two") << 2 << QStringLiteral("奇偶定位") << QStringList{"偶偶", "奇奇"}
                              << QStringLiteral("奇奇 偶偶");
  }
  void chipsWriteTheCanonicalText() {
    QFETCH(int, width);
    QFETCH(QString, key);
    QFETCH(QStringList, clicks);
    QFETCH(QString, text);
    Open(width);
    for (const QString& value : clicks) {
      QPushButton* chip = Chip(window_.get(), key, value);
      QVERIFY2(chip != nullptr, qPrintable(value));
      QTest::mouseClick(chip, Qt::LeftButton);
    }
    const int box = BoxOf(PanelOfWidth(width), key);
    QCOMPARE(QString::fromStdString(store_->Text(box)), text);
    QCOMPARE(Named<QLineEdit>(window_.get(), key + QStringLiteral("保留的值"))->text(), text);
  }

  void chipsShowTheStore_data() {
    QTest::addColumn<bool>("storedFirst");  // before the window opens, or after
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QString>("text");  // the row's text, and what the store then holds
    QTest::addColumn<QString>("why");   // the row's tooltip
    for (const bool first : {false, true}) {
      const char* when = first ? ", stored before the window opens" : "";
      QTest::addRow("range and number%s", when)
          << first << QStringLiteral("和值") << QStringLiteral("10-12,18 10")
          << QStringList{"10", "11", "12", "18"} << QStringLiteral("10 11 12 18") << QString();
      QTest::addRow("leading zero%s", when)
          << first << QStringLiteral("最大码") << QStringLiteral("05") << QStringList{"5"}
          << QStringLiteral("5") << QString();
      QTest::addRow("line breaks and tabs%s", when)
          << first << QStringLiteral("形态") << QStringLiteral("组六\r\n\t豹子")
          << QStringList{"豹子", "组六"} << QStringLiteral("豹子 组六") << QString();
      QTest::addRow("no value listed%s", when)
          << first << QStringLiteral("和值") << QStringLiteral(" ,\r\n") << QStringList{}
          << QString() << QString();
      QTest::addRow("a value the family lacks%s", when)
          << first << QStringLiteral("和值") << QStringLiteral("12,30") << QStringList{"12"}
          << QStringLiteral("12,30") << QStringLiteral("“和值”中没有 “30” 这个值（可取 0 至 27）");
    }
  }
  // A scheme loaded or a box written elsewhere shows at once, canonical, and
  // the store then holds what the row shows, so that a save writes it; a text
  // the family refuses stays as it is, and the row says why.
  void chipsShowTheStore() {
    QFETCH(bool, storedFirst);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QStringList, on);
    QFETCH(QString, text);
    QFETCH(QString, why);
    const int box = BoxOf(kLastThreePanel, key);
    if (storedFirst) store_->SetText(box, stored.toStdString());
    Open(3);
    if (!storedFirst) store_->SetText(box, stored.toStdString());
    QCOMPARE(OnChips(window_.get(), key), on);
    const auto* row = Named<QLineEdit>(window_.get(), key + QStringLiteral("保留的值"));
    QCOMPARE(row->text(), text);
    QCOMPARE(QString::fromStdString(store_->Text(box)), text);
    QCOMPARE(row->toolTip(), why);
  }

  // 清 empties its row alone; 全部清空 every row of the panel and no other.
  void clearing() {
    const int sum = BoxOf(kLastThreePanel, QStringLiteral("和值"));
    const int pattern = BoxOf(kLastThreePanel, QStringLiteral("形态"));
    const int two_sum = BoxOf(kLastTwoPanel, QStringLiteral("和值"));
    store_->SetText(sum, "10");
    store_->SetText(pattern, "组六");
    store_->SetText(two_sum, "9");
    Open(3);
    QTest::mouseClick(Named<QPushButton>(window_.get(), QStringLiteral("清空和值")),
                      Qt::LeftButton);
    QCOMPARE(store_->Text(sum), "");
    QCOMPARE(store_->Text(pattern), "组六");
    QCOMPARE(OnChips(window_.get(), QStringLiteral("和值")), QStringList());
    QTest::mouseClick(Named<QPushButton>(window_.get(), QStringLiteral("全部清空更多条件")),
                      Qt::LeftButton);
    QCOMPARE(store_->Text(pattern), "");
    QCOMPARE(OnChips(window_.get(), QStringLiteral("形态")), QStringList());
    QCOMPARE(store_->Text(two_sum), "9");
  }

  void whatIfCounts_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("sums");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("total");
    // 1tg: the sum 1 + t + g takes t + g from 0 to 18.
    QTest::newRow("sums beside 定百位=1")
        << QString() << QString() << QStringLiteral("和值")
        << QStringList{"0", "1", "2", "10", "19", "20", "27"} << QList<int>{0, 1, 2, 10, 1, 0, 0}
        << QStringLiteral("计100注");
    // The row's own values do not count against it.
    QTest::newRow("sums filled") << QString() << QStringLiteral("10 11") << QStringLiteral("和值")
                                 << QStringList{"10", "11", "12"} << QList<int>{10, 9, 8}
                                 << QStringLiteral("计19注");
    // 109 118 127 … 190: 118 and 181 repeat a digit.
    QTest::newRow("patterns of the sum 10")
        << QString() << QStringLiteral("10") << QStringLiteral("形态")
        << QStringList{"豹子", "组三", "组六"} << QList<int>{0, 2, 8} << QStringLiteral("计10注");
    QTest::newRow("sums of 组三") << QStringLiteral("组三") << QString() << QStringLiteral("和值")
                                  << QStringList{"1", "2", "3", "4", "10", "21"}
                                  << QList<int>{1, 2, 0, 2, 2, 0} << QStringLiteral("计27注");
  }
  // Each chip counts what its value alone would keep in its row, beside
  // 定百位=1 and the rows filled.
  void whatIfCounts() {
    QFETCH(QString, pattern);
    QFETCH(QString, sums);
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, counts);
    QFETCH(QString, total);
    SetControlText(FindControl(form_.get(), BoxName(3)), "1");
    store_->SetText(BoxOf(kLastThreePanel, QStringLiteral("形态")), pattern.toStdString());
    store_->SetText(BoxOf(kLastThreePanel, QStringLiteral("和值")), sums.toStdString());
    Open(3);
    for (qsizetype i = 0; i < values.size(); ++i) {
      QCOMPARE(ChipCount(window_.get(), key, values[i]), counts[i]);
    }
    QCOMPARE(Named<QLabel>(window_.get(), QStringLiteral("后三缩水的注数"))->text(), total);
  }

  // With a row filled, its chips that are on add up to the panel's count,
  // whatever else is filled; a click answers at once.
  void countsOfARowAddUp() {
    SetControlText(FindControl(form_.get(), BoxName(1)), "35");
    Open(3);
    const auto* total = Named<QLabel>(window_.get(), QStringLiteral("后三缩水的注数"));
    for (const QString& value : {QStringLiteral("小中大"), QStringLiteral("大大大")}) {
      QTest::mouseClick(Chip(window_.get(), QStringLiteral("大中小"), value), Qt::LeftButton);
    }
    QTest::mouseClick(Chip(window_.get(), QStringLiteral("奇偶比"), QStringLiteral("2:1")),
                      Qt::LeftButton);
    const int sum = ChipCount(window_.get(), QStringLiteral("大中小"), QStringLiteral("小中大")) +
                    ChipCount(window_.get(), QStringLiteral("大中小"), QStringLiteral("大大大"));
    QVERIFY(sum > 0);
    QCOMPARE(total->text(), QStringLiteral("计%1注").arg(sum));
    QCOMPARE(ChipCount(window_.get(), QStringLiteral("奇偶比"), QStringLiteral("2:1")), sum);
  }

  // Typing into the panel's boxes shows in the counts after a pause, only
  // while the window is open; the other panel's boxes change nothing.
  void followsTyping() {
    Open(3);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(ChipCount(window_.get(), QStringLiteral("和值"), QStringLiteral("0")), 1);
    auto* hundreds = qobject_cast<QLineEdit*>(FindControl(form_.get(), BoxName(3)));
    QTest::keyClicks(hundreds, QStringLiteral("1"));
    QTRY_COMPARE(ChipCount(window_.get(), QStringLiteral("和值"), QStringLiteral("0")), 0);
    QCOMPARE(ChipCount(window_.get(), QStringLiteral("和值"), QStringLiteral("1")), 1);
    window_->hide();
    QTest::keyClick(hundreds, Qt::Key_Backspace);
    // Hidden, the window waits for no pause: nothing will be read until it shows.
    QVERIFY(window_->findChild<shrink::gui::PanelFollower*>()->Idle());
    QCOMPARE(ChipCount(window_.get(), QStringLiteral("和值"), QStringLiteral("0")), 0);
    window_->show();
    QCOMPARE(ChipCount(window_.get(), QStringLiteral("和值"), QStringLiteral("0")), 1);
  }

  // Through the accessibility interface, as a screen reader reads them: each
  // chip says its row, value and count and whether it is on; the window's
  // count gives its figure.
  void screenReaderHearsEveryFigure() {
    SetControlText(FindControl(form_.get(), BoxName(3)), "1");
    store_->SetText(BoxOf(kLastThreePanel, QStringLiteral("形态")), "组三");
    Open(3);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int chips = 0;
    for (QPushButton* chip : window_->findChildren<QPushButton*>()) {
      if (!chip->isCheckable()) continue;
      ++chips;
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(chip);
      const QString value = chip->text().section(u'\n', 0, 0);
      const QString count = chip->text().section(u'\n', 1);
      const QString name = read->text(QAccessible::Name);
      // Without draws a history condition's value has no count to tell.
      QVERIFY2(count.isEmpty() ? name.endsWith(u' ' + value)
                               : name.contains(u' ' + value + QStringLiteral("：") + count +
                                               QStringLiteral("注")),
               qPrintable(name));
      QCOMPARE(read->state().checkable, true);
      QCOMPARE(read->state().checked, chip->isChecked());
    }
    QCOMPARE(chips, 152 + 105);
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(
        Chip(window_.get(), QStringLiteral("形态"), QStringLiteral("组三")));
    QCOMPARE(chip->text(QAccessible::Name), QStringLiteral("形态 组三：27注"));
    QVERIFY(chip->state().checked);
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(
        Named<QLabel>(window_.get(), QStringLiteral("后三缩水的注数")));
    QCOMPARE(total->text(QAccessible::Name) + u' ' + total->text(QAccessible::Description),
             QStringLiteral("后三缩水的注数 计27注"));
  }

  // A window with a parent is a window of its own that goes with it.
  void goesWithItsParent() {
    auto* window = new MoreConditionsWindow(kLastThreePanel, form_.get(), form_.get());
    const QPointer<MoreConditionsWindow> watched(window);
    QVERIFY(window->isWindow());
    form_.reset();
    QVERIFY(watched.isNull());
  }

 private:
  void Open(int width) {
    window_ = std::make_unique<MoreConditionsWindow>(PanelOfWidth(width), form_.get());
  }

  std::unique_ptr<QWidget> form_;
  ValueSetStore* store_ = nullptr;
  std::unique_ptr<MoreConditionsWindow> window_;
};

NUMSHRINK_UNIT_TEST(MoreConditionsWindowTest);
#include "more_conditions_window_test.moc"
