// 历史验证 as panes, one per panel (后三历史验证, 后二历史验证): the panel's
// conditions tested over the last draws loaded, each tested draw with the
// history of the draws before it. The figures, the chart's summary and the
// refusals are the engine's words; the pane lays them out: the figures with
// their meanings as tooltips, a chart of the 注数 of each tested draw (中 and
// 错 apart), the table of tested draws and the current 遗漏 at the panel's
// places. It follows the panel's boxes, value sets and history conditions
// as they change, and with 按容错 the panel's 容错 settings too.
import { element, labelled } from './elements.js';
import { makePane, showPane } from './pane.js';
import { PausedUpdate } from './paused_update.js';
import { filled } from './patterns.js';

const kSvg = 'http://www.w3.org/2000/svg';
// The chart's geometry in pixels: a column and the gap after it, the height
// of the tallest column, and the room for the scale at the left.
const kColumn = 5;
const kGap = 1;
const kHeight = 150;
const kScale = 36;
const kTop = 8;

function svg(tag, attributes) {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  return made;
}

class BacktestPane {
  constructor({ engine, main, panel, draws, tolerances, texts, limits }) {
    this.engine = engine;
    this.limits = limits;
    this.later = new PausedUpdate(() => this.pane, () => this.update());
    this.texts = texts;
    this.main = main;
    this.panel = panel;
    this.draws = draws;
    this.tolerances = tolerances;
    this.channel = `backtest.${panel.name}`;
    this.answer = {};
    const pane = makePane(filled(texts.title, panel.caption), 'backtest');
    pane.append(this.buildDraws(), this.buildSettings());
    this.problem = element('p', '', 'backtest-problem');
    this.problem.setAttribute('role', 'status');
    // A note on how the settings were read, such as 验证期数 cut to the most
    // the draws allow: said apart from a refusal, and not as one.
    this.note = element('p', '', 'backtest-note');
    this.note.setAttribute('role', 'status');
    this.figures = element('dl', undefined, 'backtest-figures');
    this.figures.setAttribute('aria-label', texts.resultsName);
    this.chartBox = element('div', undefined, 'backtest-chart');
    const copy = element('button', texts.copy);
    copy.setAttribute('aria-label', texts.copyName);
    copy.title = texts.copyTip;
    copy.addEventListener('click', () => navigator.clipboard.writeText(this.answer.text || ''));
    this.table = element('table', undefined, 'backtest-table');
    this.table.setAttribute('aria-label', texts.testedName);
    const tableBox = element('div', undefined, 'backtest-table-box');
    tableBox.append(this.table);
    this.omissions = element('table', undefined, 'backtest-omissions');
    this.omissions.setAttribute('aria-label', texts.omissionsName);
    const detail = element('div', undefined, 'backtest-detail');
    const tested = element('div');
    tested.append(element('h3', texts.testedName), copy, tableBox);
    const omitted = element('div');
    omitted.append(element('h3', texts.omissionsHeading), this.omissions);
    detail.append(tested, omitted);
    pane.append(this.problem, this.note, this.figures, this.chartBox, detail);
    main.onConditionsChange(panel, () => this.later.soon());
    tolerances.addEventListener('tolerance', ({ detail }) => {
      if (detail === panel.name && this.tolerant.checked) this.later.soon();
    });
    draws.addEventListener('change', () => {
      this.showDraws();
      this.later.soon(0);
    });
    this.pane = pane;
    this.showDraws();
  }

  buildDraws() {
    const { texts } = this;
    const box = element('div', undefined, 'backtest-draws');
    this.drawsLine = element('p', '', 'draws-line');
    this.drawsLine.setAttribute('aria-label', texts.drawsName);
    const load = element('button', texts.loadDraws);
    load.setAttribute('aria-label', texts.loadDrawsName);
    load.addEventListener('click', () => this.draws.pick());
    this.width = element('select');
    for (const [value, caption] of [[0, texts.widthAuto], [3, texts.widthThree], [5, texts.widthFive]]) {
      this.width.append(Object.assign(element('option', caption), { value: String(value) }));
    }
    this.width.title = texts.widthTip;
    this.width.addEventListener('change', () => this.draws.chooseWidth(Number(this.width.value)));
    this.pasted = Object.assign(element('textarea', undefined, 'draws-paste'), { rows: 3 });
    this.pasted.setAttribute('aria-label', texts.pasteName);
    this.pasted.placeholder = texts.pasteHint;
    // The box empties once its draws are taken, and keeps them when refused.
    const takePasted = (button, tip, take) => {
      const made = element('button', button);
      made.title = tip;
      made.addEventListener('click', async () => {
        if (await take(this.pasted.value)) this.pasted.value = '';
      });
      return made;
    };
    const add = takePasted(texts.addPasted, texts.addPastedTip, (text) => this.draws.addPasted(text));
    const replace = takePasted(texts.replacePasted, texts.replacePastedTip,
      (text) => this.draws.replaceWithPasted(text));
    this.undo = element('button', texts.undoDraws);
    this.undo.title = texts.undoDrawsTip;
    this.undo.addEventListener('click', () => this.draws.undo());
    const actions = element('div', undefined, 'backtest-row');
    actions.append(load, labelled(`${texts.width} `, this.width));
    const pasting = element('div', undefined, 'backtest-row');
    pasting.append(add, replace, this.undo);
    box.append(this.drawsLine, actions, this.pasted, pasting);
    return box;
  }

  buildSettings() {
    const row = element('div', undefined, 'backtest-row');
    this.last = Object.assign(element('input'),
      { type: 'number', min: 1, value: this.limits.defaultLast, inputMode: 'numeric' });
    this.tolerant = Object.assign(element('input'), { type: 'checkbox' });
    this.prize = Object.assign(element('input'),
      { type: 'number', min: 0, max: this.panel.highestPrize, value: this.panel.defaultPrize, inputMode: 'decimal' });
    for (const control of [this.last, this.tolerant, this.prize]) {
      control.addEventListener('input', () => this.later.soon());
      control.addEventListener('change', () => this.later.soon());
    }
    const { texts } = this;
    this.last.title = texts.lastTip;
    this.tolerant.title = texts.tolerantTip;
    this.prize.title = texts.prizeTip;
    row.append(labelled(`${texts.last} `, this.last), labelled(this.tolerant, ` ${texts.tolerant}`),
      labelled(`${texts.prize} `, this.prize), ` ${texts.prizeUnit}`);
    return row;
  }

  showDraws() {
    const { view } = this.draws;
    this.drawsLine.textContent = view ? view.line : this.texts.noDraws;
    this.drawsLine.title = view ? view.summary : '';
    if (view) this.last.max = String(view.largestLast);
    else this.last.removeAttribute('max');
    this.width.value = String(this.draws.width);
    this.undo.disabled = !this.draws.canUndo;
    this.showOmissions(view && view.omissions[this.panel.name]);
  }

  // The 遗漏 of each digit at the panel's places, a row per place.
  showOmissions(omissions) {
    if (!omissions) {
      this.omissions.replaceChildren();
      return;
    }
    const head = element('tr');
    head.append(element('th', this.texts.omissionsCorner),
      ...Array.from({ length: 10 }, (_, digit) => element('th', String(digit))));
    const rows = omissions.rows.map((row, place) => {
      const line = element('tr');
      line.append(element('th', omissions.places[place]), ...row.map((omission) => element('td', String(omission))));
      return line;
    });
    this.omissions.replaceChildren(head, ...rows);
  }

  // An empty or unreadable 奖金 reads as no number, which the engine refuses
  // as the command line does, rather than as 0 元.
  settings() {
    const texts = this.main.texts(this.panel);
    const tolerance = this.tolerant.checked ? this.tolerances.toleranceFor(this.panel.name, texts) : null;
    return {
      texts,
      settings: { last: Number(this.last.value), tolerance, prize: this.prize.valueAsNumber },
    };
  }

  async update() {
    this.later.cancel();
    if (!this.draws.current) {
      this.engine.overtake(this.channel);
      this.show({ error: '' });
      return;
    }
    const { texts, settings } = this.settings();
    const answer = await this.engine.latest(this.channel, 'backtest', this.panel.name, texts,
      this.draws.current, settings);
    if (answer) this.show(answer);
  }

  show(answer) {
    this.problem.textContent = answer.error || '';
    this.note.textContent = answer.note || '';
    this.answer = answer;
    this.figures.replaceChildren(...(answer.figures || []).flatMap(({ name, value, meaning }) => {
      const term = element('dt', name);
      const detail = element('dd', value);
      term.title = meaning;
      detail.title = meaning;
      return [term, detail];
    }));
    this.chartBox.replaceChildren(...(answer.draws ? [this.chart(answer)] : []));
    this.showTable();
  }

  // One column per tested draw, oldest at the left, as tall as its 注数:
  // 中 dark, 错 light, so they part in grey too; a dashed line at the mean.
  chart({ draws, summary, meanCount, meanLabel, marks }) {
    const most = Math.max(1, ...draws.map((draw) => draw.count));
    const width = kScale + draws.length * (kColumn + kGap) + 4;
    const height = kTop + kHeight + 4;
    const chart = svg('svg', { width, height, viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-label': summary });
    const y = (count) => kTop + kHeight - (count / most) * kHeight;
    chart.append(
      svg('line', { x1: kScale - 2, x2: width, y1: y(0), y2: y(0), class: 'chart-axis' }),
      Object.assign(svg('text', { x: kScale - 4, y: kTop + 4, class: 'chart-scale' }), { textContent: String(most) }),
      Object.assign(svg('text', { x: kScale - 4, y: y(0), class: 'chart-scale' }), { textContent: '0' }),
    );
    draws.forEach((draw, index) => {
      // A miss of no number still shows as a sliver.
      const top = Math.min(y(draw.count), y(0) - 1);
      const column = svg('rect', {
        x: kScale + index * (kColumn + kGap), y: top, width: kColumn, height: y(0) - top,
        class: draw.hit ? 'chart-hit' : 'chart-miss', 'data-index': index,
      });
      const tip = svg('title', {});
      tip.textContent = draw.tip;
      column.append(tip);
      chart.append(column);
    });
    const mean = svg('line', { x1: kScale - 2, x2: width, y1: y(meanCount), y2: y(meanCount), class: 'chart-mean' });
    const meanTip = svg('title', {});
    meanTip.textContent = meanLabel;
    mean.append(meanTip);
    chart.append(mean);
    chart.addEventListener('click', (event) => {
      const index = event.target.getAttribute('data-index');
      if (index !== null) this.select(Number(index));
    });
    const legend = element('p', undefined, 'chart-legend');
    legend.setAttribute('aria-hidden', 'true');
    legend.append(element('span', marks.hit, 'legend-hit'), element('span', marks.miss, 'legend-miss'),
      element('span', meanLabel, 'legend-mean'));
    const figure = element('div', undefined, 'chart-frame');
    figure.append(chart);
    const whole = element('div');
    whole.append(legend, figure);
    return whole;
  }

  showTable() {
    const { columns = [], draws = [] } = this.answer;
    const head = element('tr');
    head.append(...columns.map((title) => element('th', title)));
    this.rows = draws.map((draw) => {
      const row = element('tr');
      row.tabIndex = -1;
      row.className = draw.hit ? 'tested-hit' : 'tested-miss';
      row.append(...draw.cells.map((text) => element('td', text)));
      return row;
    });
    this.table.replaceChildren(head, ...this.rows);
  }

  // Selects the tested draw's row, as a click on its column does.
  select(index) {
    for (const row of this.rows) row.removeAttribute('aria-selected');
    const row = this.rows[index];
    row.setAttribute('aria-selected', 'true');
    row.scrollIntoView({ block: 'nearest' });
    row.focus({ preventScroll: true });
  }
}

export class BacktestPanes {
  constructor({ engine, main, panels, draws, tolerances, texts, limits }) {
    this.main = main;
    this.panes = new Map(panels.map((panel) => [panel.name,
      new BacktestPane({ engine, main, panel, draws, tolerances, texts, limits })]));
  }

  show(panel = this.main.currentPanel) {
    const pane = this.panes.get(panel.name);
    showPane(pane.pane);
    pane.last.focus();
    pane.update();
  }
}
