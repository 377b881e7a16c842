// Right-click menus with a window's own actions: an edit box's usual menu
// with the actions below a separator, the actions alone elsewhere, made
// afresh at every right-click.
#include "app/toolkit/context_menu_filter.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <memory>

#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::ContextMenuFilter;
using shrink::test_support::RightClick;

namespace {

// The texts of a menu's actions, "-" for a separator.
QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    // Separators come out as "-", so a test can check that a separator sits just before the
    // window's own actions.
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return texts;
}

}  // namespace

// Each test gets a new window from init() and loses it in cleanup(); made_ counts how many times
// the window's actions were built.
class ContextMenuFilterTest : public QObject {
  Q_OBJECT

 private slots:
  // The filter is installed on the panel, the one-line box and the multi-line box, but not on the
  // label, so a right-click on the label has to reach the panel's menu.
  void init() {
    window_ = std::make_unique<QWidget>();
    panel_ = new QGroupBox(QStringLiteral("panel"), window_.get());
    panel_->setGeometry(0, 0, 300, 300);
    line_ = new QLineEdit(panel_);
    line_->setGeometry(10, 20, 100, 24);
    text_ = new QPlainTextEdit(panel_);
    text_->setGeometry(10, 50, 200, 100);
    label_ = new QLabel(QStringLiteral("caption"), panel_);
    label_->setGeometry(10, 160, 100, 24);
    // Reset here so each test counts only the menus its own clicks build.
    made_ = 0;
    // Runs once per menu built: it counts the call in made_ and adds two actions, the second with
    // Ctrl+S, so the tests can check both the order and the shortcut in the finished menu.
    const auto add_actions = [this](QMenu* menu) {
      ++made_;
      menu->addAction(QStringLiteral("条件统计与容错…"));
      menu->addAction(QStringLiteral("保存方案…"))
          ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    };
    // The casts give the braced list one element type, which a range-for over an initializer list
    // needs.
    for (QWidget* widget : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(line_),
                            static_cast<QWidget*>(text_)}) {
      ContextMenuFilter::Install(widget, add_actions);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    // Closes any menu a test left open, so the next test's activePopupWidget() cannot return a
    // stale popup.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    window_.reset();
  }

  void menuOfEachPlace_data() {
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<bool>("editMenu");
    QTest::newRow("one-line box") << QByteArray("line") << true;
    QTest::newRow("multi-line box") << QByteArray("text") << true;
    QTest::newRow("panel background") << QByteArray("panel") << false;
    QTest::newRow("label, passed on to the panel") << QByteArray("label") << false;
  }
  void menuOfEachPlace() {
    QFETCH(QByteArray, place);
    QFETCH(bool, editMenu);
    QWidget* widget = Place(place);

    RightClick(widget);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    const QStringList texts = ActionTexts(*menu);
    // In every place the window's two actions come last, in the order add_actions added them.
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{"条件统计与容错…", "保存方案…"}));
    QCOMPARE(menu->actions().back()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    if (editMenu) {
      // An edit box keeps its standard menu first, starting with Undo; on failure the whole menu
      // is printed, joined by "|".
      QVERIFY2(texts.front().contains(QStringLiteral("Undo")), qPrintable(texts.join(u'|')));
      QVERIFY(texts.contains(QStringLiteral("&Paste\tCtrl+V")));
      // The separator sits right before the window's two actions.
      QCOMPARE(texts.at(texts.size() - 3), QStringLiteral("-"));
    } else {
      // Elsewhere the menu holds only the two actions, with no separator.
      QCOMPARE(texts.size(), 2);
    }
    // One right-click builds the actions exactly once, including on the label, where only the
    // panel's filter runs.
    QCOMPARE(made_, 1);
  }

  void menuIsMadeAtEveryClickAndGoesWhenClosed() {
    RightClick(line_);
    QPointer<QMenu> first = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(first != nullptr);
    first->close();
    // The QPointer goes null only when the closed menu is deleted, so this shows it was not kept.
    QTRY_VERIFY(first.isNull());

    RightClick(line_);
    // A second click builds the actions again instead of reusing the first menu.
    QCOMPARE(made_, 2);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
  }

  void anUnwatchedWindowKeepsItsOwnMenu() {
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    RightClick(&other);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QVERIFY(!ActionTexts(*menu).contains(QStringLiteral("保存方案…")));
    // Zero shows add_actions never ran for a widget without the filter.
    QCOMPARE(made_, 0);
    menu->close();
  }

 private:
  // Maps a data row's place to its widget; any other name gives the panel.
  QWidget* Place(const QByteArray& place) const {
    if (place == "line") return line_;
    if (place == "text") return text_;
    if (place == "label") return label_;
    return panel_;
  }

  // Owns the whole widget tree; the raw pointers below are its children and become invalid when
  // cleanup() resets it.
  std::unique_ptr<QWidget> window_;
  QGroupBox* panel_ = nullptr;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLabel* label_ = nullptr;
  int made_ = 0;
};

NUMSHRINK_UNIT_TEST(ContextMenuFilterTest);
#include "context_menu_filter_test.moc"
