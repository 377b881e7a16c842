// What the main window shows of the filled 更多条件 beyond its form: the
// menu entry, the note and its tooltip, by what each panel holds. The form's
// own boxes never count, however many are filled.
#include "app/windows/more_conditions_summary.h"

#include <QTest>
#include <map>
#include <string>

#include "filters/panels.h"
#include "tests/support/map_boxes.h"

using shrink::FindStep;
using shrink::kLastThreePanel;
using shrink::kLastTwoPanel;
using shrink::Panel;
using shrink::test_support::MapBoxes;

// Texts by "panel key" ("后三 和值"), or by form box number ("1").
using Filled = QMap<QString, QString>;

namespace {

// Builds the box texts from a Filled map: a key that parses as an integer is a form box number and
// is stored as is, and any other key is resolved through its panel to that step's box, so "后三 和值"
// lands on the box the last-three panel gives 和值.
MapBoxes BoxesOf(const Filled& filled) {
  MapBoxes boxes;
  for (auto it = filled.begin(); it != filled.end(); ++it) {
    // For "后三 和值" this yields panel_name "后三" and key "和值"; for a plain "19" it yields "19" and an
    // empty key, which the number check below catches first.
    const QString panel_name = it.key().section(u' ', 0, 0);
    const QString key = it.key().section(u' ', 1);
    bool is_box = false;
    const int box = it.key().toInt(&is_box);
    if (is_box) {
      boxes.texts[box] = it.value().toStdString();
      continue;
    }
    // Any panel name other than 后三 falls to the last-two panel.
    const Panel& panel = panel_name == QStringLiteral("后三") ? kLastThreePanel : kLastTwoPanel;
    boxes.texts[FindStep(panel, key.toStdString())->box] = it.value().toStdString();
  }
  return boxes;
}

}  // namespace

class MoreConditionsSummaryTest : public QObject {
  Q_OBJECT

 private slots:
  void summary_data() {
    QTest::addColumn<Filled>("filled");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("tip");
    // Boxes 1, 19 and 42 stand for the form's own boxes: filling them must leave the entry bare
    // and the note and tip empty.
    QTest::newRow("none, the form full") << Filled{{"1", "1"}, {"19", "2"}, {"42", "123"}}
                                         << QStringLiteral("更多条件") << QString() << QString();
    // The expected tip lists 和值, 形态, 奇偶比, not the order the rows were given in, so the summary
    // code sets that order.
    QTest::newRow("three of the last three")
        << Filled{{"后三 奇偶比", "2:1"}, {"后三 和值", "10 11"}, {"后三 形态", "组六"}}
        << QStringLiteral("更多条件（后三 3 项）") << QStringLiteral("更多条件：后三 3 项")
        << QStringLiteral("后三 和值：10 11\n后三 形态：组六\n后三 奇偶比：2:1");
    // Both panels share the key 和值, yet each is counted under its own panel, 后三 before 后二.
    QTest::newRow("both panels, the same key") << Filled{{"后二 和值", "9"}, {"后三 和值", "10"}}
                                               << QStringLiteral("更多条件（后三 1 项，后二 1 项）")
                                               << QStringLiteral("更多条件：后三 1 项，后二 1 项")
                                               << QStringLiteral("后三 和值：10\n后二 和值：9");
    QTest::newRow("the last two alone")
        << Filled{{"后二 012路定位", "00 11"}} << QStringLiteral("更多条件（后二 1 项）")
        << QStringLiteral("更多条件：后二 1 项") << QStringLiteral("后二 012路定位：00 11");
  }
  void summary() {
    QFETCH(Filled, filled);
    QFETCH(QString, entry);
    QFETCH(QString, note);
    QFETCH(QString, tip);
    // The value sets are computed once from the boxes, and the entry, note and tip are all read
    // from that one result.
    const auto value_sets = shrink::gui::FilledValueSets(BoxesOf(filled));
    QCOMPARE(shrink::gui::MoreConditionsEntry(value_sets), entry);
    QCOMPARE(shrink::gui::MoreConditionsNote(value_sets), note);
    QCOMPARE(shrink::gui::MoreConditionsTip(value_sets), tip);
  }
};

QTEST_MAIN(MoreConditionsSummaryTest)
#include "more_conditions_summary_test.moc"
