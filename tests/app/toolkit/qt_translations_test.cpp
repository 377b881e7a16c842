// Qt's own texts in Chinese whatever the machine's locale: the edit menu of
// a box, a message box's button.
#include "app/toolkit/qt_translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/toolkit/text_box.h"
#include "tests/support/qt/unit_tests.h"

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A machine set up in English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(shrink::gui::InstallQtTranslations());
  }

  void aBoxsEditMenuIsChinese() {
    QLineEdit line;
    const std::unique_ptr<QMenu> line_menu(line.createStandardContextMenu());
    QCOMPARE(line_menu->actions().front()->text(), QStringLiteral("撤消(&U)\tCtrl+Z"));

    shrink::gui::TextBox box(nullptr);
    const std::unique_ptr<QMenu> box_menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : box_menu->actions()) {
      // Without the keys after the tab.
      if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(texts, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除",
                                 "全选"}));
  }

  void aMessageBoxsButtonIsChinese() {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
  }
};

NUMSHRINK_UNIT_TEST(QtTranslationsTest);
#include "qt_translations_test.moc"
