// numshrink [FILE…]: opens the main window, with each FILE opened as what its
// content says it is, a scheme or draws (开奖数据), in the order given, and
// runs until its last window closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTimer>

#include "app/toolkit/program_icon.h"
#include "app/toolkit/qt_translations.h"
#include "app/toolkit/top_level_window.h"
#include "app/windows/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numshrink"));
  QApplication::setDesktopFileName(QStringLiteral("numshrink"));
  QApplication::setWindowIcon(shrink::gui::ProgramIcon());
  // Without them Qt's own texts stay in English; the program works all the same.
  shrink::gui::InstallQtTranslations();

  // Qt's own options (-platform, ...) are gone from the arguments by now.
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("缩水工具：按条件缩水后三、后二号码。"));
  parser.addHelpOption();
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("启动时打开的文件：方案文件（*.numshrink.json）或开奖数据文件，可以给多个。"),
      QStringLiteral("[FILE…]"));
  parser.process(app);
  const QStringList files = parser.positionalArguments();

  shrink::gui::MainWindow window;
  shrink::gui::ShowCentred(&window);
  // Once the window is up, so that a refused file's message shows over it.
  QTimer::singleShot(0, &window, [&window, files] {
    for (const QString& file : files) window.OpenFile(file);
  });
  return QApplication::exec();
}
