// The worker: runs the actions of a seed (or the kept ones) against the
// program in this process, under the watchdog, reporting each step.
#pragma once

#include <QString>
#include <QtGlobal>

#include "tests/app/monkey/run_options.h"

namespace shrink::monkey {

// The exit status of a worker whose step outlasted the watchdog.
inline constexpr int kHungExit = 3;

// Installed before the QApplication is made: drops the offscreen platform's
// notes on what it cannot do (raise a window, grab the keyboard), which
// would bury a report; every other message goes to standard error.
void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message);

// Needs a QApplication and options.seed. 0 when every check held, 1 when
// one did not (told on standard error), kHungExit when a step hung.
[[nodiscard]] int RunWorker(const RunOptions& options);

}  // namespace shrink::monkey
