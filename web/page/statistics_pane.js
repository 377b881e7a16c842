// 条件统计与容错 as a pane: for the chosen panel, the filled conditions in run
// order with what each excludes (单独排除, 顺序排除, 唯一排除), how many
// numbers fail 0, 1, 2 ... conditions, the tolerant run of the ticked
// conditions, and 查号. It follows the panel's boxes and value sets as they
// change, and tells (a 'tolerance' event, with the panel's name) when a
// panel's 容错 settings change, for 历史验证 按容错 to follow.
import { element, labelled } from './elements.js';
import { makePane, showPane } from './pane.js';
import { PausedUpdate } from './paused_update.js';

const freshTolerance = () => ({ ticked: new Set(), min: 0, max: 1 });

export class StatisticsPane extends EventTarget {
  constructor({ engine, main, panels, valueSets, draws }) {
    super();
    this.engine = engine;
    this.later = new PausedUpdate(() => this.pane, () => this.update());
    this.draws = draws;
    // A tolerant run under way reads the draws it was given: it runs again
    // with the new ones.
    this.tolerantUnderWay = false;
    draws.addEventListener('change', () => {
      if (this.tolerantUnderWay) this.runTolerant();
      this.later.soon();
    });
    this.valueSets = valueSets;
    this.main = main;
    this.panels = panels;
    // Each panel's 容错 settings: its ticks, 允许错 min 至 max. A scheme opened
    // sets them and a scheme saved writes them.
    this.tolerances = new Map(panels.map((panel) => [panel.name, freshTolerance()]));
    this.pane = null;
  }

  tolerance(panelName) {
    const { ticked, min, max } = this.tolerances.get(panelName);
    return { ticked: [...ticked], min, max };
  }

  // The settings a tolerant run of the panel's conditions `texts` reads:
  // a tick kept for a condition emptied since counts for nothing.
  toleranceFor(panelName, texts) {
    const { ticked, min, max } = this.tolerance(panelName);
    return { ticked: ticked.filter((key) => key in texts), min, max };
  }

  changed(panelName) {
    this.dispatchEvent(new CustomEvent('tolerance', { detail: panelName }));
  }

  setTolerance(panelName, settings) {
    const tolerance = settings ? { ...settings, ticked: new Set(settings.ticked) } : freshTolerance();
    this.tolerances.set(panelName, tolerance);
    if (this.pane && this.panel.name === panelName) this.showBounds();
    this.changed(panelName);
    this.later.soon();
  }

  showBounds() {
    const { min, max } = this.tolerances.get(this.panel.name);
    this.min.value = min;
    this.max.value = max;
  }

  show() {
    if (!this.pane) this.build();
    showPane(this.pane);
    this.chooser.focus();
    this.update();
  }

  get panel() {
    return this.panels.find((panel) => panel.name === this.chooser.value);
  }

  build() {
    const pane = makePane('条件统计与容错', 'statistics');
    this.chooser = document.createElement('select');
    for (const panel of this.panels) {
      const option = element('option', panel.caption);
      option.value = panel.name;
      this.chooser.append(option);
    }
    this.chooser.addEventListener('change', () => {
      this.member.placeholder = this.panel.checkPlaceholder;
      // A tolerant run of the panel left is not shown.
      this.overtakeTolerant();
      this.showBounds();
      this.update();
    });
    this.table = document.createElement('table');
    this.table.setAttribute('aria-label', '条件统计');
    this.histogram = document.createElement('table');
    this.histogram.setAttribute('aria-label', '错误数分布');
    this.min = Object.assign(document.createElement('input'), { type: 'number', min: 0, inputMode: 'numeric' });
    this.max = Object.assign(document.createElement('input'), { type: 'number', min: 0, inputMode: 'numeric' });
    for (const bound of ['min', 'max']) {
      this[bound].addEventListener('input', () => {
        this.tolerances.get(this.panel.name)[bound] = Number(this[bound].value);
        this.changed(this.panel.name);
      });
    }
    const tolerance = document.createElement('div');
    tolerance.className = 'tolerance';
    const run = element('button', '容错缩水');
    run.addEventListener('click', () => this.runTolerant());
    this.result = Object.assign(document.createElement('textarea'), { readOnly: true, rows: 4 });
    this.result.setAttribute('aria-label', '容错结果');
    this.count = element('output', '');
    this.count.setAttribute('aria-label', '容错注数');
    tolerance.append(labelled('允许错 ', this.min), labelled(' 至 ', this.max), ' 个', run, this.count);
    this.member = Object.assign(document.createElement('input'),
      { type: 'text', inputMode: 'numeric', placeholder: this.panels[0].checkPlaceholder });
    this.member.setAttribute('aria-label', '查号');
    const check = element('button', '查号');
    check.addEventListener('click', () => this.check());
    this.verdict = element('output', '');
    this.verdict.setAttribute('aria-label', '查号结果');
    const checking = document.createElement('div');
    checking.className = 'tolerance';
    checking.append(this.member, check, this.verdict);
    this.problem = element('p', '');
    this.problem.setAttribute('role', 'status');
    pane.append(labelled('缩水条件栏 ', this.chooser), this.problem, this.table,
      this.histogram, tolerance, this.result, checking);
    // Only the chosen panel's conditions change what the pane shows.
    for (const panel of this.panels) {
      this.main.onConditionsChange(panel, () => {
        if (panel !== this.panel) return;
        this.overtakeTolerant();
        this.later.soon();
      });
    }
    this.pane = pane;
    this.showBounds();
  }

  async update() {
    this.later.cancel();
    const panel = this.panel;
    const asked = this.tolerance(panel.name);
    const statistics = await this.engine.latest('statistics', 'statistics', panel.name, this.main.texts(panel),
      asked, this.draws.current);
    if (!statistics) return;
    this.problem.textContent = statistics.error || '';
    if (statistics.error) {
      this.table.replaceChildren();
      this.histogram.replaceChildren();
      return;
    }
    // Ticks of conditions emptied go, as on the desktop, unless the user
    // changed the settings while the engine fitted them.
    if (JSON.stringify(this.tolerance(panel.name)) === JSON.stringify(asked)) {
      this.tolerances.set(panel.name, { ...statistics.tolerance, ticked: new Set(statistics.tolerance.ticked) });
      this.showBounds();
      if (JSON.stringify(this.tolerance(panel.name)) !== JSON.stringify(asked)) this.changed(panel.name);
    }
    const { ticked } = this.tolerances.get(panel.name);
    const head = document.createElement('tr');
    for (const title of ['条件', '单独排除', '顺序排除', '唯一排除', '容错']) head.append(element('th', title));
    const rows = statistics.conditions.map((counts) => {
      const row = document.createElement('tr');
      row.append(element('th', counts.key), element('td', String(counts.alone)), element('td', String(counts.inOrder)),
        element('td', String(counts.only)));
      const tick = Object.assign(document.createElement('input'), { type: 'checkbox', checked: ticked.has(counts.key) });
      tick.setAttribute('aria-label', `容错 ${counts.key}`);
      tick.addEventListener('change', () => {
        if (tick.checked) ticked.add(counts.key);
        else ticked.delete(counts.key);
        this.changed(panel.name);
      });
      const box = document.createElement('td');
      box.append(tick);
      row.append(box);
      return row;
    });
    this.table.replaceChildren(head, ...rows);
    const histogramHead = document.createElement('tr');
    histogramHead.append(element('th', '错误数'), element('th', '注数'));
    this.histogram.replaceChildren(histogramHead, ...statistics.histogram.map((count, failed) => {
      const row = document.createElement('tr');
      row.append(element('td', String(failed)), element('td', String(count)));
      return row;
    }));
  }

  // A tolerant run left for other conditions or another panel is not shown.
  overtakeTolerant() {
    this.tolerantUnderWay = false;
    this.engine.overtake('tolerantRun');
  }

  async runTolerant() {
    const panel = this.panel;
    const texts = this.main.texts(panel);
    const { ticked, min, max } = this.toleranceFor(panel.name, texts);
    this.tolerantUnderWay = true;
    const answer = await this.engine.latest('tolerantRun', 'tolerantRun', panel.name, texts,
      ticked, min, max, this.draws.current);
    if (!answer) return;
    this.tolerantUnderWay = false;
    if (answer.error) {
      this.result.value = '';
      this.count.textContent = answer.error;
      return;
    }
    this.result.value = answer.result;
    this.count.textContent = answer.count;
  }

  async check() {
    const panel = this.panel;
    this.verdict.textContent = await this.engine.call('check', panel.name, this.main.texts(panel), this.member.value,
      this.draws.current);
  }
}
