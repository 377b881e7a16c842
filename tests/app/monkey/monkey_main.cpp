// numshrink_monkey: the whole program under random use (see run_options.h).
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "tests/app/monkey/run_options.h"
#include "tests/app/monkey/supervisor.h"
#include "tests/app/monkey/worker.h"

// The arguments include the program's own name. A parse error prints the usage to stderr and exits
// with 2 before any application object exists.
int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const shrink::monkey::ParsedOptions parsed = shrink::monkey::ParseOptions(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(
        stderr,
        "numshrink_monkey: %s\n"
        "usage: numshrink_monkey [--actions N] [--seed S] [--keep LIST] [--shrink-minutes M]\n",
        parsed.error.c_str());
    return 2;
  }
  if (parsed.options.worker) {
    // The handler is installed before QApplication is built, so warnings given during its
    // construction also pass through it. A worker needs the full widget application; any other run
    // only supervises and needs no GUI.
    qInstallMessageHandler(shrink::monkey::QuietPlatformWarnings);
    QApplication application(argc, argv);
    return shrink::monkey::RunWorker(parsed.options);
  }
  QCoreApplication application(argc, argv);
  return shrink::monkey::Supervise(parsed.options);
}
