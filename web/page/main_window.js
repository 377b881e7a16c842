// The main window: both condition panels laid out from the form table, each
// panel's steps read from the engine's panel table (so a new condition needs
// no change here). Its slots read boxes, ask the worker, and write boxes, as
// the desktop window's do. A panel's value sets (更多条件), which have no box
// on the form, come from the value-set store and take part in every run.
import { installBoxBehaviour } from './box_behaviour.js';
import { layOutForm } from './form_layout.js';
import { boxText } from './long_text.js';
import { showMessage } from './messages.js';
import { keepBoxes, restoreBoxes, writeBox } from './storage.js';

// The tool buttons down the right edge, as the desktop window wires them.
const kToolButtons = { 按钮5: 'lastThreeIntersect', 按钮6: 'lastTwoIntersect', 按钮7: 'threeTwoTool' };

const boxName = (number) => `编辑框${number}`;

// Whether a step's box is on the form: the value sets (更多条件) are not.
const isOnForm = (step) => step.kind !== 'valueSet';

export class MainWindow {
  constructor({ container, engine, form, panels, valueSets, draws, clearedBoxes, limits, openTool }) {
    this.engine = engine;
    this.draws = draws;
    this.panels = panels;
    this.valueSets = valueSets;
    this.container = container;
    this.elements = layOutForm(container, form, 'main', limits);
    const boxes = [...this.elements.values()].filter((element) => element.matches('input, textarea'));
    restoreBoxes(boxes, 'main');
    keepBoxes(boxes, 'main');
    for (const box of boxes) installBoxBehaviour(box, engine, limits);
    for (const panel of panels) this.wirePanel(panel, clearedBoxes[panel.name]);
    for (const [name, tool] of Object.entries(kToolButtons)) {
      this.elements.get(name).addEventListener('click', () => openTool(tool));
    }
    this.wireTabs();
    // A run under way is overtaken by a chip, as by typing, and not shown;
    // one under way when new draws come runs again with them.
    this.underWay = new Set();
    valueSets.addEventListener('change', ({ detail }) => this.dropRun(detail));
    draws.addEventListener('change', () => {
      for (const panel of panels) if (this.underWay.has(panel.name)) this.run(panel);
    });
  }

  dropRun(panelName) {
    this.underWay.delete(panelName);
    this.engine.overtake(panelName);
  }

  box(number) {
    return this.elements.get(boxName(number));
  }

  // Calls `listener` when a condition of the panel changes: a box of its
  // steps is typed in or written, or one of its value sets is set.
  onConditionsChange(panel, listener) {
    for (const step of panel.steps.filter(isOnForm)) {
      for (const type of ['input', 'written']) this.box(step.box).addEventListener(type, listener);
    }
    this.valueSets.addEventListener('change', ({ detail }) => { if (detail === panel.name) listener(); });
  }

  // The panel's fieldset: the group on the window that holds its result.
  panelGroup(panel) {
    let element = this.box(panel.resultBox);
    while (element.parentElement && !element.parentElement.classList.contains('form')) {
      element = element.parentElement;
    }
    return element;
  }

  wirePanel(panel, cleared) {
    const result = this.box(panel.resultBox);
    const resultGroup = result.parentElement;
    for (const step of panel.steps.filter(isOnForm)) {
      this.box(step.box).addEventListener('input', () => this.dropRun(panel.name));
    }
    // The panel chosen last, by its tab or by the focus, is the one 更多条件 opens.
    this.panelGroup(panel).addEventListener('focusin', () => { this.currentPanel = panel; });
    for (const button of resultGroup.querySelectorAll(':scope > button')) {
      if (button.textContent === '缩水') button.addEventListener('click', () => this.run(panel));
      else button.addEventListener('click', () => this.clear(panel, cleared));
    }
  }

  // The text of a condition: its box's, or for a value set the store's.
  stepText(panel, step) {
    return isOnForm(step) ? boxText(this.box(step.box)) : this.valueSets.text(panel.name, step.key);
  }

  setStepText(panel, step, text) {
    if (isOnForm(step)) writeBox(this.box(step.box), text);
    else this.valueSets.set(panel.name, step.key, text);
  }

  // The panel's filled condition texts by key, as the engine reads them.
  texts(panel) {
    const texts = {};
    for (const step of panel.steps) {
      const text = this.stepText(panel, step);
      if (text !== '') texts[step.key] = text;
    }
    return texts;
  }

  async run(panel) {
    this.underWay.add(panel.name);
    const answer = await this.engine.latest(panel.name, 'runPanel', panel.name, this.texts(panel),
      this.draws.current);
    if (!answer) return;
    this.underWay.delete(panel.name);
    // A history condition with no draws to read: no box changes.
    if (answer.error) {
      showMessage(answer.error);
      return;
    }
    writeBox(this.box(panel.resultBox), answer.result);
    writeBox(this.box(panel.countBox), answer.count);
  }

  clear(panel, cleared) {
    this.dropRun(panel.name);
    for (const number of cleared) writeBox(this.box(number), '');
  }

  // A scheme's panels: every condition of a panel it holds is set, those it
  // leaves out emptied; the other panel stays as it was. Answers what puts
  // them back as they were.
  apply(scheme) {
    const undo = [];
    for (const panel of this.panels) {
      const held = scheme.panels[panel.name];
      if (!held) continue;
      this.dropRun(panel.name);
      for (const step of panel.steps) {
        const before = this.stepText(panel, step);
        undo.push(() => this.setStepText(panel, step, before));
        this.setStepText(panel, step, held.texts[step.key] || '');
      }
    }
    return () => {
      for (const panel of this.panels) this.dropRun(panel.name);
      for (const put of undo) put();
    };
  }

  scheme() {
    const panels = {};
    for (const panel of this.panels) panels[panel.name] = { texts: this.texts(panel) };
    return panels;
  }

  // On narrow screens one panel shows at a time, chosen by its tab.
  wireTabs() {
    const tabs = [...document.querySelectorAll('[data-panel-tab]')];
    const show = (name) => {
      this.currentPanel = this.panels.find((panel) => panel.name === name);
      for (const tab of tabs) tab.setAttribute('aria-selected', String(tab.dataset.panelTab === name));
      for (const panel of this.panels) {
        this.panelGroup(panel).classList.toggle('tab-hidden', panel.name !== name);
      }
    };
    for (const tab of tabs) {
      const panel = this.panels.find((candidate) => candidate.name === tab.dataset.panelTab);
      tab.textContent = panel.caption;
      tab.setAttribute('aria-controls', this.panelGroup(panel).id);
      tab.addEventListener('click', () => show(panel.name));
    }
    show(this.panels[0].name);
  }
}
