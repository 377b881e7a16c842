#include "app/windows/help_windows.h"

#include <QFile>
#include <QStringList>
#include <QTextBrowser>

#include "app/toolkit/program_icon.h"
#include "app/toolkit/themed_look.h"

// The resources live in the static library; a program that links it must
// register them before the first use.
static void RegisterHelpResources() { Q_INIT_RESOURCE(help); }

namespace shrink::gui {
namespace {

const QString kFormatsHeading = QStringLiteral("## Condition formats");

}  // namespace

QString ConditionFormatsSection(const QString& readme) {
  const qsizetype start = readme.indexOf(kFormatsHeading);
  if (start < 0) return {};
  const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + kFormatsHeading.size());
  return readme.mid(start, end < 0 ? -1 : end - start).trimmed();
}

QWidget* MakeUsageWindow() {
  EnableThemedLook();
  // The README the program was built with, so the help never drifts from it.
  RegisterHelpResources();
  QFile readme(QStringLiteral(":/help/README.md"));
  const QString text =
      readme.open(QIODevice::ReadOnly) ? QString::fromUtf8(readme.readAll()) : QString();
  auto* window = new QTextBrowser();
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("使用说明"));
  window->setWindowIcon(ProgramIcon());
  window->setAccessibleName(QStringLiteral("使用说明"));
  window->setMarkdown(ConditionFormatsSection(text));
  const int em = window->fontMetrics().height();
  window->resize(QSize(44, 30) * em);
  return window;
}

QString AboutText() {
  // The licence's name and copyright as the LICENSE file the program was built with says.
  RegisterHelpResources();
  QFile licence(QStringLiteral(":/help/LICENSE"));
  QStringList lines;
  if (licence.open(QIODevice::ReadOnly)) {
    for (const QString& line : QString::fromUtf8(licence.readAll()).split(u'\n')) {
      if (!line.trimmed().isEmpty()) lines << line.trimmed();
      if (lines.size() == 2) break;
    }
  }
  return QStringLiteral("numshrink %1\n\n缩水工具：按条件缩水后三、后二号码。\n\n许可证：%2")
      .arg(QStringLiteral(NUMSHRINK_VERSION), lines.join(u'\n'));
}

}  // namespace shrink::gui
