// The recent schemes (最近方案): newest first, each file once, at most eight,
// kept in the user's settings.
#include "app/windows/recent_schemes.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::ForgetScheme;
using shrink::gui::RecentSchemes;
using shrink::gui::RememberScheme;
using shrink::test_support::ScratchSettings;

class RecentSchemesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test function and data row starts from emptied scratch settings, so a list remembered by
  // one test never leaks into the next.
  void init() { ScratchSettings::Clear(); }

  // Each row replays `used` through RememberScheme in order, then compares the whole list that
  // RecentSchemes returns.
  void remembered_data() {
    QTest::addColumn<QStringList>("used");  // oldest first
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("newest first") << QStringList{"/s/a.json", "/s/b.json", "/s/c.json"}
                                  << QStringList{"/s/c.json", "/s/b.json", "/s/a.json"};
    QTest::newRow("used again moves to the front, listed once")
        << QStringList{"/s/a.json", "/s/b.json", "/s/a.json"}
        << QStringList{"/s/a.json", "/s/b.json"};
    // "/s/x/../b.json" and "/s/./a.json" must reduce to the plain paths. Only then does the third
    // use count as a repeat of the first and move it to the front, instead of adding a third
    // entry.
    QTest::newRow("the same file by another spelling")
        << QStringList{"/s/a.json", "/s/x/../b.json", "/s/./a.json"}
        << QStringList{"/s/a.json", "/s/b.json"};
    QTest::newRow("eight kept") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}
                                << QStringList{"/8", "/7", "/6", "/5", "/4", "/3", "/2", "/1"};
    QTest::newRow("the ninth drops the oldest")
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}
        << QStringList{"/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"};
    // Trace: after /1 to /8 the list is 8..1. Using /1 again moves it to the front, giving
    // 1,8,7,…,2. Then /9 goes in front and the oldest entry, /2, drops off, leaving 9,1,8,…,3.
    QTest::newRow("an old one used again stays")
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/1", "/9"}
        << QStringList{"/9", "/1", "/8", "/7", "/6", "/5", "/4", "/3"};
  }
  void remembered() {
    QFETCH(QStringList, used);
    QFETCH(QStringList, listed);
    for (const QString& file : used) RememberScheme(file);
    QCOMPARE(RecentSchemes(), listed);
  }

  void relativePathsAreMadeAbsolute() {
    RememberScheme(QStringLiteral("a.numshrink.json"));
    // The relative name is resolved against the process's current directory at the time of the
    // call.
    QCOMPARE(RecentSchemes(), QStringList{QDir::current().absoluteFilePath("a.numshrink.json")});
  }

  void forgotten() {
    for (const char* file : {"/s/a.json", "/s/b.json", "/s/c.json"}) RememberScheme(file);
    ForgetScheme(QStringLiteral("/s/b.json"));
    QCOMPARE(RecentSchemes(), (QStringList{"/s/c.json", "/s/a.json"}));
    // Forgetting a file that was never remembered leaves the list as it was.
    ForgetScheme(QStringLiteral("/s/never.json"));
    QCOMPARE(RecentSchemes(), (QStringList{"/s/c.json", "/s/a.json"}));
  }

  void keptInTheSettingsFile() {
    RememberScheme(QStringLiteral("/s/方案 1.numshrink.json"));
    QSettings settings(QStringLiteral("numshrink"), QStringLiteral("numshrink"));
    // Settings opened with the same organization and application names must land under the scratch
    // folder. The non-ASCII name with a space must come back unchanged.
    QVERIFY(settings.fileName().startsWith(settings_.Folder()));
    QCOMPARE(settings.value("recentSchemes").toStringList(),
             QStringList{"/s/方案 1.numshrink.json"});
  }

  // Twelve entries are written straight into the settings, bypassing RememberScheme. Reading keeps
  // only the first eight, in stored order.
  void aLongerListInTheSettingsReadsAsEight() {
    QStringList files;
    for (int i = 1; i <= 12; ++i) files << QStringLiteral("/%1").arg(i);
    QSettings(QStringLiteral("numshrink"), QStringLiteral("numshrink"))
        .setValue("recentSchemes", files);
    QCOMPARE(RecentSchemes(), files.mid(0, 8));
  }

 private:
  // Its Folder() is where keptInTheSettingsFile expects the settings file to live.
  ScratchSettings settings_;
};

NUMSHRINK_UNIT_TEST(RecentSchemesTest);
#include "recent_schemes_test.moc"
