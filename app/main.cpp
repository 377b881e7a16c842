// numshrink [FILE]: opens the main window, with the scheme FILE loaded when
// one is given, and runs until its last window closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTimer>
#include <cstdio>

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
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("启动时打开的方案文件（*.numshrink.json）。"),
                               QStringLiteral("[FILE]"));
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("numshrink: one scheme file at a time\n", stderr);
    return 2;
  }

  shrink::gui::MainWindow window;
  shrink::gui::ShowCentred(&window);
  if (!files.isEmpty()) {
    // Once the window is up, so that a refused file's message shows over it.
    const QString file = files.front();
    QTimer::singleShot(0, &window, [&window, file] { window.OpenScheme(file); });
  }
  return QApplication::exec();
}
