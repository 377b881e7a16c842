/*
 * Reads a panel's condition boxes off the form as texts by key, and writes such texts back. Value
 * sets go through FormBoxes; each edit box is replaced only when its current text differs.
 */
#include "app/windows/panel_texts.h"

#include <QString>
#include <QWidget>
#include <string>

#include "app/toolkit/box_actions.h"
#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "app/windows/form_boxes.h"

namespace shrink::gui {

ConditionTexts ReadPanelTexts(const QWidget* form, const Panel& panel) {
  return ReadConditionTexts(panel, FormBoxes(form));
}

void ShowPanelTexts(QWidget* form, const Panel& panel, const ConditionTexts& texts) {
  FormBoxes boxes(form);
  for (const PipelineStep& step : panel.steps) {
    const auto text = texts.find(step.key);
    // A key missing from `texts` becomes the empty view, so showing an empty map clears every box
    // of the panel.
    const std::string_view wanted = text == texts.end() ? std::string_view() : text->second;
    // A value set is kept off the form, with no undo of its own.
    if (step.kind == BoxKind::kValueSet) {
      boxes.SetText(step.box, wanted);
      continue;
    }
    QWidget* box = FormControl(form, BoxObjectName(step.box).constData());
    if (ControlText(box) != wanted) ReplaceBoxText(box, wanted);
  }
}

}  // namespace shrink::gui
