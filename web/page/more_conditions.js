// 更多条件 as panes, one per panel as the desktop has a window per panel: a
// row per value-set family with a toggle chip per value, on when the value is
// kept, each chip showing its what-if count (how many numbers the panel would
// keep if that value alone were on in its row); 清 per row and 全部清空. The
// chips write the value-set store, which every run of the panel reads. The
// header button that opens them tells what is filled, so that no value set
// narrows a run unseen. The history conditions (历史条件) follow in a group of
// their own, headed by the 上期 they read; without draws it is disabled and
// says why.
import { element } from './elements.js';
import { makePane, showPane } from './pane.js';
import { PausedUpdate } from './paused_update.js';
import { filled } from './patterns.js';
import { familiesOf } from './value_set_store.js';

class MoreConditionsPane {
  constructor({ engine, main, panel, valueSets, draws, texts, showOther }) {
    this.later = new PausedUpdate(() => this.pane, () => this.update());
    this.engine = engine;
    this.draws = draws;
    this.texts = texts;
    this.main = main;
    this.panel = panel;
    this.valueSets = valueSets;
    this.channel = `moreConditions.${panel.name}`;
    this.writing = 0;
    const name = panel.caption;
    const pane = makePane(filled(texts.title, name), 'more-conditions');
    this.total = element('output', '', 'more-total');
    this.total.setAttribute('aria-label', filled(texts.totalName, name));
    const clearAll = element('button', texts.clearAll);
    clearAll.setAttribute('aria-label', texts.clearAllName);
    clearAll.addEventListener('click', () => {
      for (const { key } of familiesOf(panel)) valueSets.set(panel.name, key, '');
    });
    const other = element('button', filled(texts.title, showOther.caption));
    other.addEventListener('click', () => showOther.show());
    const head = element('div', undefined, 'more-head');
    head.append(element('p', filled(texts.hint, name), 'more-hint'),
      this.total, clearAll, other);
    this.rows = panel.valueSets.map((family) => this.buildRow(family));
    const rows = element('div', undefined, 'value-sets');
    rows.append(...this.rows.map((row) => row.group));
    this.historyRows = panel.historySets.map((family) => this.buildRow(family));
    pane.append(head, rows, this.buildHistory());
    main.onConditionsChange(panel, () => this.later.soon());
    draws.addEventListener('change', () => {
      this.showDraws();
      this.later.soon(0);
    });
    this.pane = pane;
    this.showDraws();
  }

  buildHistory() {
    const group = element('div', undefined, 'history-sets');
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', this.texts.historyTitle);
    // The group's heading reads as the desktop's; the draw the conditions
    // read (上期) stands under it, as there.
    this.lastDraw = element('p', '', 'history-last-draw');
    this.drawsLine = element('p', '', 'draws-line');
    this.noDraws = element('p', this.texts.historyNoDraws, 'history-no-draws');
    this.historyProblem = element('p', '', 'value-set-refusal');
    this.historyProblem.setAttribute('role', 'status');
    this.loadDraws = element('button', this.texts.loadDraws);
    this.loadDraws.addEventListener('click', () => this.draws.pick());
    const rows = element('div', undefined, 'value-sets');
    rows.append(...this.historyRows.map((row) => row.group));
    this.historySetRows = rows;
    group.append(element('h3', this.texts.historyTitle), this.lastDraw, this.drawsLine, this.noDraws, this.loadDraws, this.historyProblem, rows);
    this.historyGroup = group;
    return group;
  }

  // Without draws the history chips cannot count nor be chosen, and the rows
  // stay folded, so the pane is no taller than the value sets need; a row
  // kept from before still shows, to be emptied.
  showDraws() {
    const { view } = this.draws;
    this.historySetRows.hidden = !view
      && this.historyRows.every((row) => this.valueSets.text(this.panel.name, row.family.key) === '');
    // The chips are disabled, not the group: its 载入开奖数据… must stay usable.
    this.historyGroup.classList.toggle('without-draws', !view);
    this.drawsLine.textContent = view ? view.line : '';
    this.drawsLine.title = view ? view.summary : '';
    this.noDraws.hidden = Boolean(view);
    this.loadDraws.hidden = Boolean(view);
    if (!view) this.lastDraw.textContent = '';
    for (const row of this.historyRows) {
      for (const chip of row.chips) {
        chip.disabled = !view;
        if (!view) chip.lastChild.textContent = '';
      }
    }
  }

  buildRow(family) {
    const group = element('div', undefined, 'value-set');
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', family.key);
    const caption = element('span', family.key, 'value-set-key');
    caption.setAttribute('aria-hidden', 'true');
    const chips = family.values.map((value) => {
      const chip = element('button', undefined, 'chip');
      chip.setAttribute('aria-pressed', 'false');
      chip.setAttribute('aria-label', `${family.key} ${value}`);
      chip.append(element('span', value, 'chip-value'), element('span', '', 'chip-count'));
      chip.addEventListener('click', () => {
        chip.setAttribute('aria-pressed', String(chip.getAttribute('aria-pressed') !== 'true'));
        this.chipsChanged(family, chips);
      });
      return chip;
    });
    const list = element('div', undefined, 'chips');
    list.append(...chips);
    // Selectable and copyable, never typed into: the chips are the way in.
    const text = Object.assign(element('input', undefined, 'value-set-text'), { type: 'text', readOnly: true });
    text.setAttribute('aria-label', filled(this.texts.rowTextName, family.key));
    const clear = element('button', this.texts.clearRow);
    clear.setAttribute('aria-label', filled(this.texts.clearRowName, family.key));
    clear.addEventListener('click', () => this.valueSets.set(this.panel.name, family.key, ''));
    const refusal = element('p', '', 'value-set-refusal');
    refusal.setAttribute('role', 'status');
    group.append(caption, list, text, clear, refusal);
    return { family, group, chips, text, refusal };
  }

  // Counts asked for before a click is written would show its chip as it
  // was, and a click meanwhile would read it so: they are dropped, and the
  // last write asks again.
  async chipsChanged(family, chips) {
    this.writing += 1;
    this.engine.overtake(this.channel);
    const listed = chips.map((chip) => chip.getAttribute('aria-pressed') === 'true');
    const text = await this.engine.call('valueSetText', this.panel.name, family.key, listed);
    this.writing -= 1;
    if (!this.valueSets.set(this.panel.name, family.key, text)) this.later.soon(0);
  }

  async update() {
    this.later.cancel();
    this.showDraws();
    const answer = await this.engine.latest(this.channel, 'whatIfCounts', this.panel.name,
      this.main.texts(this.panel), this.draws.current);
    if (!answer || this.writing > 0) return;
    // A history condition filled with no draws to read: nothing counts.
    this.historyProblem.textContent = answer.error || '';
    if (answer.error) {
      this.total.textContent = '';
      return;
    }
    this.total.textContent = answer.count;
    if (answer.heading) this.lastDraw.textContent = answer.heading;
    const rows = [...this.rows, ...this.historyRows];
    answer.valueSets.forEach(({ counts, listed, text, refusal }, index) => {
      const row = rows[index];
      // The text kept is the canonical one the row shows; one the engine
      // refuses stays as it is, and the row says why.
      row.refusal.textContent = refusal;
      const kept = this.valueSets.text(this.panel.name, row.family.key);
      if (!refusal && kept !== '' && kept !== text) this.valueSets.set(this.panel.name, row.family.key, text);
      row.chips.forEach((chip, value) => {
        const name = filled(this.texts.chipName, row.family.key, row.family.values[value], counts[value]);
        chip.setAttribute('aria-pressed', String(listed[value]));
        if (chip.getAttribute('aria-label') === name) return;
        chip.setAttribute('aria-label', name);
        chip.lastChild.textContent = String(counts[value]);
      });
      // Rewriting the same text would lose the user's selection in the box.
      if (row.text.value !== text) row.text.value = text;
    });
  }
}

export class MoreConditions {
  // `texts` are the engine's table of the pane's texts (forms.moreConditions).
  // `button` opens the pane of the panel chosen last (main.currentPanel) and
  // shows the count of the filled value sets.
  constructor({ engine, main, panels, valueSets, draws, texts, button }) {
    this.engine = engine;
    this.valueSets = valueSets;
    this.button = button;
    this.panes = new Map();
    for (const panel of panels) {
      const other = panels.find((candidate) => candidate !== panel);
      this.panes.set(panel.name, new MoreConditionsPane({
        engine, main, panel, valueSets, draws, texts, showOther: { caption: other.caption, show: () => this.show(other) },
      }));
    }
    button.addEventListener('click', () => this.show(main.currentPanel));
    valueSets.addEventListener('change', ({ detail }) => {
      this.showSummary();
      // At once: the counts answer a chip, not a pause in typing.
      this.panes.get(detail).later.soon(0);
    });
    this.showSummary();
  }

  show(panel) {
    const pane = this.panes.get(panel.name);
    showPane(pane.pane);
    pane.rows[0].chips[0].focus();
    pane.update();
  }

  async showSummary() {
    const summary = await this.engine.latest('moreConditionsSummary', 'moreConditionsSummary',
      this.valueSets.filled());
    if (!summary) return;
    this.button.textContent = summary.entry;
    this.button.title = summary.tip;
  }
}
