// The three tool windows as panes over the page, each laid out from its form
// table: the base intersections (后三/后二交集工具) and the last-three and
// last-two tool. A pane opens once; its button brings it back to the front.
import { installBoxBehaviour } from './box_behaviour.js';
import { layOutForm } from './form_layout.js';
import { boxText } from './long_text.js';
import { showMessage } from './messages.js';
import { makePane, showPane } from './pane.js';
import { keepBoxes, restoreBoxes, writeBox } from './storage.js';

const kIntersectWidths = { lastThreeIntersect: 3, lastTwoIntersect: 2 };

export class ToolPanes {
  constructor({ engine, forms, limits }) {
    this.engine = engine;
    this.forms = forms;
    this.limits = limits;
    this.open = new Map();
  }

  show(tool) {
    if (!this.open.has(tool)) this.open.set(tool, this.build(tool));
    const pane = this.open.get(tool);
    showPane(pane);
    pane.querySelector('input, textarea').focus();
  }

  build(tool) {
    const form = this.forms[tool];
    const pane = makePane(form.caption);
    const body = document.createElement('div');
    body.className = 'form-frame';
    pane.append(body);
    const elements = layOutForm(body, form, tool, this.limits);
    const boxes = [...elements.values()].filter((element) => element.matches('input, textarea'));
    restoreBoxes(boxes, tool);
    keepBoxes(boxes, tool);
    for (const box of boxes) installBoxBehaviour(box, this.engine, this.limits);
    // The controls by their role in the form table, as the desktop finds them.
    const withRole = (role) => form.rows.filter((row) => row.role === role).map((row) => elements.get(row.name));
    const [result] = withRole('result');
    const [resultCount] = withRole('resultCount');
    const click = (role, slot) => withRole(role)[0].addEventListener('click', slot);
    const setCount = (label, text) => { label.textContent = text; };
    if (tool in kIntersectWidths) {
      const bases = withRole('base');
      click('intersect', async () => {
        const answer = await this.engine.call('intersect', bases.map((base) => boxText(base)), kIntersectWidths[tool]);
        writeBox(result, answer.result);
        setCount(resultCount, answer.count);
      });
      click('clearBases', () => {
        for (const base of bases) writeBox(base, '');
      });
    } else {
      const [three] = withRole('lastThreeInput');
      const [two] = withRole('lastTwoInput');
      // The inputs' counts follow the typing.
      for (const [input, label] of [[three, ...withRole('lastThreeCount')], [two, ...withRole('lastTwoCount')]]) {
        const update = async () => {
          const count = await this.engine.latest(`${tool}.${input.dataset.name}`, 'inputCount', boxText(input));
          if (count !== undefined) setCount(label, count);
        };
        input.addEventListener('input', update);
        input.addEventListener('written', update);
        update();
      }
      click('intersect', async () => {
        const answer = await this.engine.call('threeWithTwo', boxText(three), boxText(two));
        writeBox(result, answer.result);
        setCount(resultCount, answer.count);
      });
      click('extract', async () => {
        const input = boxText(three);
        const answer = await this.engine.call('extract', input);
        // Typed into meanwhile: the answer is of a text no longer there.
        if (boxText(three) !== input) return;
        if (answer.inputMissing) showMessage(form.noBaseMessage);
        else writeBox(three, answer.rewrittenInput);
        writeBox(result, answer.result);
        setCount(resultCount, answer.count);
      });
    }
    return pane;
  }
}
