// The main window under what users paste from chat windows and web pages:
// 16 MB at once, 100,000 line breaks, NUL and other control characters, line
// breaks of every kind, bidirectional marks, emoji and combining marks, and a
// clipboard without text. The window answers, its results are those worked
// out for the texts its boxes show, and no run changes a condition the user
// typed.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <span>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "tests/support/peak_memory.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/refused_paste.h"
#include "tests/support/qt/unit_tests.h"

using namespace Qt::StringLiterals;
using shrink::gui::ControlText;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::test_support::AllowedMegabytes;
using shrink::test_support::BoxName;
using shrink::test_support::FormUser;
using shrink::test_support::FullSet;
using shrink::test_support::HeldText;
using shrink::test_support::MessageCatcher;
using shrink::test_support::PasteExpectingRefusal;
using shrink::test_support::PeakMemory;
using shrink::test_support::ThreeDigitNumbers;

namespace {

// The last-three panel holds boxes 1-18 and 35-47, the last-two panel 19-34.
bool InLastThreePanel(int box) { return box <= 18 || box >= 35; }

// What a panel shows after "缩水" with a text in one of its condition boxes
// alone: how many numbers, and where they are one or two, which.
struct Shown {
  int box;
  int count;
  const char* result = nullptr;
};

// Each hostile text of everyConditionBoxTakesHostileText in each condition
// box, worked out by hand from the reading rules: a digit box keeps the
// first ten characters (UTF-16 units) of a paste and lists the digits 0-9 among
// them; a bold group counts the hits of the digits before its first "=" and
// accepts the counts after it; a list box reads each line break it shows as
// "\r\n" and cuts entries at spaces, commas, tabs and line breaks only.
constexpr Shown kNulAndControlCharacters[] = {
    {1, 657},    {2, 343},  {3, 300},    {4, 700},    {5, 300},    {6, 700},   {7, 300},
    {8, 700},    {9, 300},  {10, 700},   {11, 276},   {12, 724},   {13, 656},  {14, 344},
    {15, 840},   {16, 908}, {17, 160},   {18, 92},    {19, 51},    {20, 49},   {21, 30},
    {22, 70},    {23, 30},  {24, 70},    {25, 30},    {26, 70},    {27, 48},   {28, 52},
    {29, 0, ""}, {30, 100}, {31, 0, ""}, {32, 100},   {35, 343},   {36, 343},  {37, 343},
    {38, 343},   {39, 343}, {40, 343},   {41, 0, ""}, {42, 0, ""}, {43, 1000}, {44, 0, ""},
    {45, 1000},
};

constexpr Shown kLineBreaksOfEveryKind[] = {
    {1, 875},    {2, 125},    {3, 500},    {4, 500},    {5, 500},    {6, 500},    {7, 500},
    {8, 500},    {9, 500},    {10, 500},   {11, 570},   {12, 430},   {13, 874},   {14, 126},
    {15, 930},   {16, 967},   {17, 70},    {18, 33},    {19, 75},    {20, 25},    {21, 50},
    {22, 50},    {23, 50},    {24, 50},    {25, 50},    {26, 50},    {27, 70},    {28, 30},
    {29, 0, ""}, {30, 100},   {31, 0, ""}, {32, 100},   {35, 0, ""}, {36, 0, ""}, {37, 0, ""},
    {38, 0, ""}, {39, 0, ""}, {40, 0, ""}, {41, 0, ""}, {42, 0, ""}, {43, 1000},  {44, 0, ""},
    {45, 1000},
};

constexpr Shown kBidirectionalMarks[] = {
    {1, 784},      {2, 216},  {3, 400},         {4, 600},  {5, 400},    {6, 600},   {7, 400},
    {8, 600},      {9, 400},  {10, 600},        {11, 420}, {12, 580},   {13, 784},  {14, 216},
    {15, 900},     {16, 961}, {17, 100},        {18, 39},  {19, 64},    {20, 36},   {21, 40},
    {22, 60},      {23, 40},  {24, 60},         {25, 40},  {26, 60},    {27, 60},   {28, 40},
    {29, 1, "56"}, {30, 99},  {31, 2, "56 65"}, {32, 98},  {35, 343},   {36, 343},  {37, 343},
    {38, 343},     {39, 343}, {40, 343},        {41, 12},  {42, 0, ""}, {43, 1000}, {44, 10},
    {45, 990},
};

constexpr Shown kEmoji[] = {
    {1, 657},    {2, 343},  {3, 300},    {4, 700},    {5, 300},    {6, 700},   {7, 300},
    {8, 700},    {9, 300},  {10, 700},   {11, 276},   {12, 724},   {13, 656},  {14, 344},
    {15, 840},   {16, 908}, {17, 160},   {18, 92},    {19, 51},    {20, 49},   {21, 30},
    {22, 70},    {23, 30},  {24, 70},    {25, 30},    {26, 70},    {27, 48},   {28, 52},
    {29, 0, ""}, {30, 100}, {31, 0, ""}, {32, 100},   {35, 343},   {36, 343},  {37, 343},
    {38, 343},   {39, 343}, {40, 343},   {41, 0, ""}, {42, 0, ""}, {43, 1000}, {44, 0, ""},
    {45, 1000},
};

constexpr Shown kCombiningMarks[] = {
    {1, 657},      {2, 343},  {3, 300},         {4, 700},  {5, 300},    {6, 700},   {7, 300},
    {8, 700},      {9, 300},  {10, 700},        {11, 276}, {12, 724},   {13, 656},  {14, 344},
    {15, 840},     {16, 908}, {17, 160},        {18, 92},  {19, 51},    {20, 49},   {21, 30},
    {22, 70},      {23, 30},  {24, 70},         {25, 30},  {26, 70},    {27, 48},   {28, 52},
    {29, 1, "45"}, {30, 99},  {31, 2, "45 54"}, {32, 98},  {35, 520},   {36, 520},  {37, 520},
    {38, 520},     {39, 520}, {40, 520},        {41, 9},   {42, 0, ""}, {43, 1000}, {44, 10},
    {45, 990},
};

constexpr Shown kSpacesOfEveryKind[] = {
    {1, 875},    {2, 125},    {3, 500},    {4, 500},    {5, 500},    {6, 500},    {7, 500},
    {8, 500},    {9, 500},    {10, 500},   {11, 570},   {12, 430},   {13, 874},   {14, 126},
    {15, 930},   {16, 967},   {17, 70},    {18, 33},    {19, 75},    {20, 25},    {21, 50},
    {22, 50},    {23, 50},    {24, 50},    {25, 50},    {26, 50},    {27, 70},    {28, 30},
    {29, 0, ""}, {30, 100},   {31, 0, ""}, {32, 100},   {35, 0, ""}, {36, 0, ""}, {37, 0, ""},
    {38, 0, ""}, {39, 0, ""}, {40, 0, ""}, {41, 0, ""}, {42, 0, ""}, {43, 1000},  {44, 0, ""},
    {45, 1000},
};

constexpr Shown kFullWidthDigitsAndSigns[] = {
    {1, 488},    {2, 512},    {3, 200},    {4, 800},    {5, 200},    {6, 800},    {7, 200},
    {8, 800},    {9, 200},    {10, 800},   {11, 294},   {12, 706},   {13, 488},   {14, 512},
    {15, 438},   {16, 686},   {17, 562},   {18, 314},   {19, 36},    {20, 64},    {21, 20},
    {22, 80},    {23, 20},    {24, 80},    {25, 20},    {26, 80},    {27, 18},    {28, 82},
    {29, 0, ""}, {30, 100},   {31, 0, ""}, {32, 100},   {35, 0, ""}, {36, 0, ""}, {37, 0, ""},
    {38, 0, ""}, {39, 0, ""}, {40, 0, ""}, {41, 0, ""}, {42, 0, ""}, {43, 1000},  {44, 0, ""},
    {45, 1000},
};

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = std::make_unique<MainWindow>();
    user_ = FormUser(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void init() {
    for (int box = 1; box <= 47; ++box) SetControlText(Box(box), "");
  }
  void cleanupTestCase() { window_.reset(); }

  // A list box reads every line break it shows as "\r\n" and every other
  // character as it came, so an entry is cut where the user sees it cut.
  void listBoxesReadWhatTheUserSees_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::newRow("后三, a lone CR") << 42 << "123\r456"
                                     << "123 456";
    QTest::newRow("后三, a lone LF") << 42 << "123\n456"
                                     << "123 456";
    QTest::newRow("后三, U+2028") << 42 << u"123\u2028456"_s << "123 456";
    QTest::newRow("后三, U+2029") << 42 << u"123\u2029456"_s << "123 456";
    QTest::newRow("后三, a no-break space joins") << 42 << u"123\u00a0456"_s << "";
    QTest::newRow("后三, a full-width space joins") << 42 << u"123\u3000456"_s << "";
    QTest::newRow("后三, NUL belongs to its entry")
        << 42 << QString::fromUtf8("123\0 456", 8) << "456";
    QTest::newRow("后三, a right-to-left mark") << 42 << u"\u200f123 456\u202c 789"_s << "789";
    QTest::newRow("后三, emoji") << 42 << u"123\U0001F600 456 😀789"_s << "456";
    QTest::newRow("后三, a combining mark") << 42 << u"123\u0301 456 e\u0301"_s << "456";
    QTest::newRow("后三, full-width digits") << 42 << u"１２３ 456"_s << "456";
    QTest::newRow("后三, half a line") << 42 << "123 45"
                                       << "123";
    QTest::newRow("后二, U+2028") << 29 << u"12\u202834"_s << "12 34";
    QTest::newRow("后二, a no-break space joins") << 29 << u"12\u00a034"_s << "";
    QTest::newRow("后二, NUL belongs to its entry")
        << 29 << QString::fromUtf8("12\0\r\n34", 7) << "34";
  }
  void listBoxesReadWhatTheUserSees() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    user_.Paste(BoxName(box), pasted);
    const QString held = HeldText(Box(box));

    user_.Click("按钮3");
    user_.Click("按钮1");

    CheckPanels(box, result.isEmpty() ? 0 : static_cast<int>(result.count(u' ')) + 1, result);
    QCOMPARE(HeldText(Box(box)), held);
  }

  // Each hostile text pasted into each condition box alone: both runs give
  // what was worked out for the box, and leave the pasted text as it was.
  void everyConditionBoxTakesHostileText_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");  // null: only the count is checked
    AddHostileRows("NUL and control characters", u"1\0 2\x01\x1b[3m=\u007f4"_s,
                   kNulAndControlCharacters);
    AddHostileRows("line breaks of every kind", u"1\r2\n3\r\n4\u20285\u20296\r\r\n7"_s,
                   kLineBreaksOfEveryKind);
    AddHostileRows("bidirectional marks", u"\u200f1\u202e23\u202c=\u200e4 56"_s,
                   kBidirectionalMarks);
    AddHostileRows("emoji", u"😀1 2👍🏽3=4 👨‍👩‍👧56"_s, kEmoji);
    AddHostileRows("combining marks", u"1\u03012\u0302\u0303=3 e\u0301 45"_s, kCombiningMarks);
    AddHostileRows("spaces of every kind", u"1\u00a02\u30003\t4 5,6=7"_s, kSpacesOfEveryKind);
    AddHostileRows("full-width digits and signs", u"１２３＝４ 5－6"_s, kFullWidthDigitsAndSigns);
  }
  void everyConditionBoxTakesHostileText() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(int, count);
    QFETCH(QString, result);
    user_.Paste(BoxName(box), pasted);
    const QString held = HeldText(Box(box));

    user_.Click("按钮3");
    user_.Click("按钮1");

    CheckPanels(box, count, result);
    QCOMPARE(HeldText(Box(box)), held);
  }

  // 16 MB in one paste would leave the window unanswering for a minute and
  // take a gigabyte; the box refuses it, says so, and the window goes on.
  void sixteenMegabytesAreRefused_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("count");  // of the box's run on "007 07"
    QTest::addColumn<QString>("result");
    QTest::newRow("后三 base, one number a line")
        << 42 << ThreeDigitNumbers(4 << 20, u"\n"_s) << 1 << "007";
    QTest::newRow("删除 base, one line")
        << 43 << ThreeDigitNumbers(4 << 20, u" "_s) << 999 << QString();
    QTest::newRow("后二 base, CRLF lines")
        << 29 << ThreeDigitNumbers((16 << 20) / 5, u"\r\n"_s) << 1 << "07";
  }
  void sixteenMegabytesAreRefused() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(int, count);
    QFETCH(QString, result);
    user_.Paste(BoxName(box), "007 07");
    PasteExpectingRefusal(Box(box), pasted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(ControlText(Box(box)), std::string("007 07"));
    // The window answers, with the box as the user left it.
    user_.Click("按钮3");
    user_.Click("按钮1");
    CheckPanels(box, count, result);
  }

  // 100,000 line breaks, in each form a box takes one: they read as
  // "\r\n", the runs are the engine's, and the box empties and comes back.
  void hundredThousandLineBreaks_data() {
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("LF") << u"\n"_s;
    QTest::newRow("CRLF") << u"\r\n"_s;
    QTest::newRow("CR") << u"\r"_s;
    QTest::newRow("U+2028") << u"\u2028"_s;
  }
  void hundredThousandLineBreaks() {
    QFETCH(QString, lineBreak);
    const QString pasted = "123" + lineBreak.repeated(100'000) + "456";
    QGuiApplication::clipboard()->setText(pasted);
    PeakMemory memory;
    QElapsedTimer clock;
    clock.start();

    QTest::keyClick(Box(42), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    window_->repaint();

    const long rise = memory.RiseMegabytes();
    qInfo("100,000 line breaks pasted and shown in %lld ms; memory rose %ld MB", clock.elapsed(),
          rise);
    QVERIFY2(rise < AllowedMegabytes(64), "memory rose past the bound (64 MB in a plain build)");
    std::string read;
    for (int i = 0; i < 100'000; ++i) read += "\r\n";
    QCOMPARE(ControlText(Box(42)), "123" + read + "456");
    const QString held = HeldText(Box(42));
    user_.Click("按钮3");
    user_.Click("按钮1");
    CheckPanels(42, 2, u"123 456"_s);
    QCOMPARE(HeldText(Box(42)), held);

    user_.DoubleClick(BoxName(42));
    QCOMPARE(ControlText(Box(42)), std::string());
    QTest::keyClick(Box(42), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(HeldText(Box(42)), held);
  }

  // A clipboard that holds no text (emptied, its owner gone, or a picture or
  // markup only) pastes nothing and says nothing, in every kind of box.
  void clipboardWithoutText_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("held");  // "picture" or "markup", else nothing
    for (const int box : {1, 35, 42}) {
      for (const char* held : {"nothing", "picture", "markup"}) {
        QTest::addRow("%s, %s", BoxName(box).constData(), held) << box << QString::fromUtf8(held);
      }
    }
  }
  void clipboardWithoutText() {
    QFETCH(int, box);
    QFETCH(QString, held);
    user_.Paste(BoxName(box), "12");
    auto* data = new QMimeData;
    if (held == u"picture") data->setImageData(QImage(8, 8, QImage::Format_RGB32));
    if (held == u"markup") data->setHtml(u"<p></p>"_s);
    QGuiApplication::clipboard()->setMimeData(data);
    if (held == u"nothing") QGuiApplication::clipboard()->clear();
    MessageCatcher catcher;

    QTest::keyClick(Box(box), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(catcher.WaitForQueued());

    QCOMPARE(ControlText(Box(box)), std::string("12"));
    QCOMPARE(catcher.messages, QStringList());
    // A copy still lands on the clipboard.
    user_.Click("按钮3");
    user_.DoubleClick(BoxName(46));
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), ControlText(Box(46)));
  }

 private:
  QWidget* Box(int box) const { return user_.Control(BoxName(box)); }

  static void AddHostileRows(const char* name, const QString& pasted,
                             std::span<const Shown> boxes) {
    for (const Shown& shown : boxes) {
      QTest::addRow("%s into 编辑框%d", name, shown.box)
          << shown.box << pasted << shown.count
          << (shown.result == nullptr ? QString() : QString::fromUtf8(shown.result));
    }
  }

  // After both runs, with a text in `box` alone: its panel shows `count`
  // numbers (and `result`, unless null), the other panel its full set.
  void CheckPanels(int box, int count, const QString& result) {
    const bool last_three = InLastThreePanel(box);
    const int result_box = last_three ? 46 : 33;
    const int other_box = last_three ? 33 : 46;
    QCOMPARE(user_.Text(BoxName(result_box + 1)), u"计%1注"_s.arg(count));
    if (!result.isNull()) QCOMPARE(user_.Text(BoxName(result_box)), result);
    QCOMPARE(user_.Text(BoxName(other_box)), FullSet(last_three ? 2 : 3));
    QCOMPARE(user_.Text(BoxName(other_box + 1)), last_three ? u"计100注"_s : u"计1000注"_s);
  }

  std::unique_ptr<MainWindow> window_;
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(HostileInputTest);
#include "hostile_input_test.moc"
