#include "app/windows/scheme_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace shrink::gui {
namespace {

QString AskSavePath(QWidget* window, const QString& proposed) {
  QFileDialog dialog(window, QStringLiteral("保存方案"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {QStringLiteral("缩水方案 (*%1)").arg(kSchemeSuffix), QStringLiteral("JSON (*.json)")});
  // Without the leading dot: the dialog puts one before it.
  dialog.setDefaultSuffix(kSchemeSuffix.mid(1));
  // The folder and the bare name apart: a path given whole lands in the
  // name box when the dialog cannot open its folder.
  const QFileInfo proposal(proposed);
  dialog.setDirectory(proposal.absolutePath());
  dialog.selectFile(proposal.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString AskOpenPath(QWidget* window, const QString& folder) {
  return QFileDialog::getOpenFileName(window, QStringLiteral("打开方案"), folder,
                                      QStringLiteral("缩水方案 (*.json);;所有文件 (*)"));
}

}  // namespace

SchemePrompts FileDialogPrompts() { return {AskSavePath, AskOpenPath}; }

}  // namespace shrink::gui
