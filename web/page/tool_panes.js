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
    const read = (name) => boxText(elements.get(name));
    const click = (name, slot) => elements.get(name).addEventListener('click', slot);
    const setCount = (name, text) => { elements.get(name).textContent = text; };
    if (tool in kIntersectWidths) {
      click('按钮1', async () => {
        const bases = ['编辑框1', '编辑框2', '编辑框3', '编辑框4'].map(read);
        const answer = await this.engine.call('intersect', bases, kIntersectWidths[tool]);
        writeBox(elements.get('编辑框5'), answer.result);
        setCount('标签1', answer.count);
      });
      click('按钮2', () => {
        for (const name of ['编辑框1', '编辑框2', '编辑框3', '编辑框4']) writeBox(elements.get(name), '');
      });
    } else {
      // The inputs' counts follow the typing.
      for (const [input, label] of [['编辑框1', '标签1'], ['编辑框2', '标签2']]) {
        const update = async () => {
          const count = await this.engine.latest(`${tool}.${input}`, 'inputCount', read(input));
          if (count !== undefined) setCount(label, count);
        };
        elements.get(input).addEventListener('input', update);
        elements.get(input).addEventListener('written', update);
        update();
      }
      click('按钮1', async () => {
        const answer = await this.engine.call('threeWithTwo', read('编辑框1'), read('编辑框2'));
        writeBox(elements.get('编辑框3'), answer.result);
        setCount('标签3', answer.count);
      });
      click('按钮2', async () => {
        const input = read('编辑框1');
        const answer = await this.engine.call('extract', input);
        // Typed into meanwhile: the answer is of a text no longer there.
        if (read('编辑框1') !== input) return;
        if (answer.inputMissing) showMessage('请输入后三大底');
        else writeBox(elements.get('编辑框1'), answer.rewrittenInput);
        writeBox(elements.get('编辑框3'), answer.result);
        setCount('标签3', answer.count);
      });
    }
    return pane;
  }
}
