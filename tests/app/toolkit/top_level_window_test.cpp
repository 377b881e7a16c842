// Top-level windows: fixed outer size, title-bar buttons, centred, and tool
// windows opened once and brought forward after.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/toolkit/form_builder.h"
#include "app/toolkit/top_level_window.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::forms::WindowFrame;

namespace {

// A 424×496 group box at (8, 0) and a 424×24 label below it at (8, 496). Their far edges reach x =
// 432 and y = 520.
constexpr ControlRow kForm[] = {
    {ControlKind::kGroupBox, "分组框1", "", 8, 0, 424, 496, "后三缩水条件栏"},
    {ControlKind::kLabel, "标签41", "", 8, 496, 424, 24, "提示"},
};

// Counts its constructions in made, so the test can tell whether OpenToolWindow built a new window
// or reused the open one.
class ToolWindow : public QWidget {
 public:
  ToolWindow() { ++made; }
  // Shared by all instances and reset at the start of the test.
  static inline int made = 0;
};

}  // namespace

class TopLevelWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void fixedSizeAndTitleBar_data() {
    QTest::addColumn<bool>("minimise");
    QTest::newRow("with a minimise button") << true;
    QTest::newRow("without a minimise button") << false;
  }
  void fixedSizeAndTitleBar() {
    QFETCH(bool, minimise);
    QWidget window;
    shrink::gui::BuildForm(&window, kForm);
    shrink::gui::SetUpFixedWindow(&window, WindowFrame{"后三交集工具", {740, 548}, minimise});

    QCOMPARE(window.windowTitle(), QStringLiteral("后三交集工具"));
    // Without a window manager's frame the client gets the whole outer size.
    QCOMPARE(window.minimumSize(), QSize(740, 548));
    // Equal minimum and maximum pin the window to one size.
    QCOMPARE(window.maximumSize(), QSize(740, 548));
    QCOMPARE(bool(window.windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
  }

  void clientHoldsEveryControl() {
    QWidget window;
    shrink::gui::BuildForm(&window, kForm);
    shrink::gui::SetUpFixedWindow(&window, WindowFrame{"", {400, 500}, true});
    // The requested 400×500 is too small for the controls, which reach 8 + 424 = 432 and 496 + 24
    // = 520, so the window grows to 432×520.
    QCOMPARE(window.size(), QSize(432, 520));
  }

  void opensCentred() {
    QWidget window;
    shrink::gui::SetUpFixedWindow(&window, WindowFrame{"", {300, 200}, true});
    shrink::gui::ShowCentred(&window);
    const QPoint screen_centre = window.screen()->availableGeometry().center();
    // A tolerance of 2 pixels allows for halving odd sizes when centring.
    QVERIFY((window.frameGeometry().center() - screen_centre).manhattanLength() <= 2);
  }

  void toolWindowOpensOnce() {
    ToolWindow::made = 0;
    // The QPointer becomes null once the window is deleted. OpenToolWindow receives it by
    // reference to find or replace the open window.
    QPointer<ToolWindow> open;
    shrink::gui::OpenToolWindow(open);
    QVERIFY(open);
    QVERIFY(open->isVisible());
    QCOMPARE(open->parentWidget(), nullptr);
    QVERIFY(!open->isModal());

    shrink::gui::OpenToolWindow(open);
    // A second call must reuse the open window rather than build another.
    QCOMPARE(ToolWindow::made, 1);

    open->showMinimized();
    QVERIFY(open->isMinimized());
    shrink::gui::OpenToolWindow(open);
    QCOMPARE(ToolWindow::made, 1);
    // Opening a minimised window again must restore it instead of making a new one.
    QVERIFY(!open->isMinimized());
    QVERIFY(open->isVisible());

    // Closed, it is gone; the next open makes a new one.
    open->close();
    // Deletion happens later, through the event loop, so QTRY_VERIFY keeps processing events until
    // the pointer clears.
    QTRY_VERIFY(open.isNull());
    shrink::gui::OpenToolWindow(open);
    QCOMPARE(ToolWindow::made, 2);
    // This last window is still open and has no parent, so the test deletes it itself.
    delete open;
  }
};

NUMSHRINK_UNIT_TEST(TopLevelWindowTest);
#include "top_level_window_test.moc"
