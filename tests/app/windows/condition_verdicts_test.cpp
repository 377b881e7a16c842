// The verdicts kept per box: after any sequence of box changes they are
// what the engine gives for the boxes as they read at the end, all at once.
#include "app/windows/condition_verdicts.h"

#include <QTest>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::ConditionVerdicts;
using shrink::gui::StepText;

// Box reads in order: the step index and the text; each list is one Update.
using Reads = QList<QList<QPair<int, QString>>>;

// Feeds box reads to ConditionVerdicts one Update at a time, then checks Filled and Masks against
// what FilledConditions and BuildFailMasks compute from the final texts in one call.
class ConditionVerdictsTest : public QObject {
  Q_OBJECT

 private slots:
  void afterChanges_data() {
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QStringList>("keys");
    // Only the return value of the final Update is compared.
    QTest::addColumn<bool>("changed");  // by the last Update
    // Steps 0 定胆码, 3 杀百位, 8 定合尾, 25 保留直选大底.
    QTest::newRow("filled in run order")
        << Reads{{{0, "1"}, {3, "0"}}} << QStringList{"定胆码", "杀百位"} << true;
    // Boxes read out of step order still come out of Filled in step order: 定胆码, 杀百位, 定合尾.
    QTest::newRow("a box before the others") << Reads{{{3, "0"}}, {{8, "3"}}, {{0, "1"}}}
                                             << QStringList{"定胆码", "杀百位", "定合尾"} << true;
    // Emptying box 3 drops 杀百位 and keeps the boxes on both sides of it.
    QTest::newRow("a middle box emptied") << Reads{{{0, "1"}, {3, "0"}, {8, "3"}}, {{3, ""}}}
                                          << QStringList{"定胆码", "定合尾"} << true;
    QTest::newRow("a text changed")
        << Reads{{{0, "1"}, {3, "0"}}, {{3, "05"}}} << QStringList{"定胆码", "杀百位"} << true;
    QTest::newRow("emptied and filled again")
        << Reads{{{25, "123\r\n456"}}, {{25, ""}}, {{25, "789"}}} << QStringList{"保留直选大底"}
        << true;
    // Reading the same text a second time makes the last Update return false.
    QTest::newRow("the same text again")
        << Reads{{{0, "1"}}, {{0, "1"}}} << QStringList{"定胆码"} << false;
    // Reading empty a box that was never filled is not a change either.
    QTest::newRow("an empty box read empty")
        << Reads{{{0, "1"}}, {{3, ""}}} << QStringList{"定胆码"} << false;
    // A box holding only a space still counts as filled.
    QTest::newRow("a box of one space takes part")
        << Reads{{{3, " "}}} << QStringList{"杀百位"} << true;
  }
  void afterChanges() {
    QFETCH(Reads, reads);
    QFETCH(QStringList, keys);
    QFETCH(bool, changed);
    ConditionVerdicts verdicts(shrink::kLastThreePanel);
    // Keeps the latest text of every box read, empty ones included, keyed by step key, as input
    // for the all-at-once reference.
    shrink::ConditionTexts texts;
    bool last = false;
    for (const auto& update : reads) {
      std::vector<StepText> read;
      for (const auto& [step, text] : update) {
        // The step index doubles as the StepText index into kLastThreePanel.steps, and the text is
        // passed as UTF-8.
        read.push_back({static_cast<std::size_t>(step), text.toStdString()});
        texts[std::string(shrink::kLastThreePanel.steps[step].key)] = text.toStdString();
      }
      last = verdicts.Update(std::move(read));
    }
    QCOMPARE(last, changed);
    QStringList filled;
    for (const shrink::FilledCondition& condition : verdicts.Filled()) {
      filled << QString::fromUtf8(condition.key.data(), condition.key.size());
    }
    QCOMPARE(filled, keys);

    // The reference sees only the end state, so any difference means Update's incremental
    // bookkeeping went wrong.
    const std::vector<shrink::FilledCondition> all_at_once =
        shrink::FilledConditions(shrink::kLastThreePanel, texts);
    QCOMPARE(verdicts.Filled().size(), all_at_once.size());
    for (std::size_t i = 0; i < all_at_once.size(); ++i) {
      QCOMPARE(verdicts.Filled()[i].text, all_at_once[i].text);
    }
    QCOMPARE(verdicts.Masks().width, 3);
    // The masks must equal those built from scratch at width 3 from the reference conditions.
    QVERIFY(verdicts.Masks().masks == shrink::BuildFailMasks(3, all_at_once).masks);
  }
};

NUMSHRINK_UNIT_TEST(ConditionVerdictsTest);
#include "condition_verdicts_test.moc"
