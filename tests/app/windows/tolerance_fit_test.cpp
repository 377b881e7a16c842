// Tolerance settings brought into line with the conditions filled now: what
// a save writes and a reopened statistics window ticks.
#include "app/windows/tolerance_fit.h"

#include <QTest>
#include <string>
#include <vector>

using shrink::ConditionTexts;
using shrink::ToleranceSettings;
using shrink::gui::FitTolerance;

using Keys = std::vector<std::string>;
// Lets these types serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(ConditionTexts)

namespace {

// Renders the settings as one string, so a failure shows ticks and bounds together. For example,
// ticks {"定胆码", "胆组①"} with bounds 1 and 2 give "[定胆码 胆组①] 1-2".
QString Show(const ToleranceSettings& settings) {
  QStringList keys;
  for (const std::string& key : settings.ticked) keys << QString::fromStdString(key);
  return QStringLiteral("[%1] %2-%3").arg(keys.join(u' ')).arg(settings.min).arg(settings.max);
}

}  // namespace

class ToleranceFitTest : public QObject {
  Q_OBJECT

 private slots:
  // The ticks keep only keys whose box in texts is filled, once each and in texts' order. Bounds
  // are raised to 0, max is capped at the number of kept ticks, and min is capped at max. So the
  // key ticked twice caps 0-2 at 0-1, and min 2 over max 1 becomes 1-1.
  void fitted_data() {
    QTest::addColumn<ConditionTexts>("texts");
    QTest::addColumn<Keys>("ticked");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("fitted");
    const ConditionTexts three{{"定胆码", "1"}, {"杀百位", "2"}, {"胆组①", "123=1"}};
    QTest::newRow("nothing ticked") << three << Keys{} << 0 << 0 << "[] 0-0";
    QTest::newRow("as they are") << three << Keys{"定胆码", "胆组①"} << 1 << 2
                                 << "[定胆码 胆组①] 1-2";
    QTest::newRow("ticked in another order come in run order")
        << three << Keys{"胆组①", "杀百位", "定胆码"} << 0 << 3 << "[定胆码 杀百位 胆组①] 0-3";
    QTest::newRow("a key ticked twice counts once")
        << three << Keys{"定胆码", "定胆码"} << 0 << 2 << "[定胆码] 0-1";
    QTest::newRow("an emptied box loses its tick, max follows")
        << ConditionTexts{{"定胆码", "1"}, {"杀百位", ""}} << Keys{"定胆码", "杀百位"} << 2 << 2
        << "[定胆码] 1-1";
    QTest::newRow("a box absent loses its tick") << three << Keys{"定十位"} << 0 << 1 << "[] 0-0";
    QTest::newRow("a key of the other panel")
        << three << Keys{"保留胆码", "定胆码"} << 0 << 1 << "[定胆码] 0-1";
    QTest::newRow("min above max comes down to it")
        << three << Keys{"定胆码", "杀百位"} << 2 << 1 << "[定胆码 杀百位] 1-1";
    QTest::newRow("negative bounds become 0")
        << three << Keys{"定胆码"} << -3 << -1 << "[定胆码] 0-0";
  }
  void fitted() {
    QFETCH(ConditionTexts, texts);
    QFETCH(Keys, ticked);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, fitted);
    const ToleranceSettings settings{ticked, min, max};

    const ToleranceSettings result = FitTolerance(shrink::kLastThreePanel, texts, settings);

    QCOMPARE(Show(result), fitted);
    const std::vector<shrink::FilledCondition> filled =
        shrink::FilledConditions(shrink::kLastThreePanel, texts);
    // Every fitted result must also pass ToleranceError for the same filled conditions, which
    // returns an empty string when it reports no error.
    QCOMPARE(shrink::ToleranceError(filled, result), std::string());
  }
};

QTEST_MAIN(ToleranceFitTest)
#include "tolerance_fit_test.moc"
