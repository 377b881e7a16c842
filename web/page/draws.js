// The draws (开奖数据) the page holds: loaded from a file (the picker or a
// drop) or pasted as text, read by the engine with the 位数 chosen, kept in
// the browser's storage and read again at the next start. A paste is added
// to the draws held; 撤销载入 brings back those held before the last load.
// Every run, count and backtest of a panel with a history condition reads
// them; each change raises a 'change' event.
import { showMessage, showStatus } from './messages.js';
import { filled } from './patterns.js';
import { keepDraws, restoredDraws } from './storage.js';

// How much of a dropped file tells a scheme from draws: a scheme starts with
// "{" after blanks, and no draw file has more blanks than this before its
// first line.
const kHeadBytes = 64 * 1024;

export class DrawStore extends EventTarget {
  // `texts`: the 历史验证 texts; `limits`: the engine's drawLimits.
  constructor(engine, texts, limits) {
    super();
    this.engine = engine;
    this.texts = texts;
    this.limits = limits;
    // {text, name, width} as the engine gave them (width 0 for 自动), and
    // what the page shows of them (the engine's drawsView), or null while
    // none are loaded.
    this.current = null;
    this.view = null;
    // The 位数 the next file is read with while no draws are held.
    this.chosenWidth = 0;
    // The draws held before the last load, null for none; undefined when
    // there is nothing to undo.
    this.before = undefined;
    // Loads take their turn in the order the user asked for them: a file
    // still being read when a paste comes lands before it, never after.
    this.turn = Promise.resolve();
    this.picker = Object.assign(document.createElement('input'), { type: 'file', hidden: true });
    this.picker.setAttribute('data-draws', 'file');
    this.picker.addEventListener('change', () => {
      if (this.picker.files[0]) this.openFile(this.picker.files[0]);
      this.picker.value = '';
    });
    document.body.append(this.picker);
  }

  get width() {
    return this.current ? this.current.width : this.chosenWidth;
  }

  get canUndo() {
    return this.before !== undefined;
  }

  // Runs `work` once the loads asked for before it are done; answers what it answers.
  inTurn(work) {
    const done = this.turn.then(work);
    this.turn = done.catch(() => {});
    return done;
  }

  // The draws kept at the last visit, as the engine reads them now: a text
  // it refuses is dropped, with a note, and the page starts without draws.
  restore() {
    return this.inTurn(async () => {
      const kept = restoredDraws();
      if (!kept) return;
      const answer = await this.engine.call('readDraws', kept.text, kept.name, kept.width);
      if (answer.error) {
        keepDraws(null);
        showStatus(filled(this.texts.drawsNotRestored, answer.error));
        return;
      }
      await this.take(answer.draws);
    });
  }

  pick() {
    this.picker.click();
  }

  // Whether the file is small enough to read; one that is not is refused,
  // as the desktop refuses it, before a byte is read.
  async fits(file) {
    if (file.size <= this.limits.byteLimit) return true;
    showMessage(await this.engine.call('drawFileTooLong', file.name));
    return false;
  }

  async openFile(file) {
    if (!(await this.fits(file))) return false;
    const bytes = file.arrayBuffer();
    return this.inTurn(async () => this.load(new Uint8Array(await bytes), file.name));
  }

  // A file dropped on the page, which `isDraws` tells from a scheme by its
  // start alone, so a large file is refused without being read whole; its
  // turn is taken when it is dropped. Answers whether it is no draw file,
  // for the caller to open it as a scheme.
  async openDropped(file, isDraws) {
    const head = file.slice(0, kHeadBytes).arrayBuffer();
    return this.inTurn(async () => {
      if (!(await isDraws(new Uint8Array(await head)))) return true;
      if (await this.fits(file)) await this.load(new Uint8Array(await file.arrayBuffer()), file.name);
      return false;
    });
  }

  // Pasted draws added to those held, merged by 期号 as a file's lines are;
  // with none held, they are loaded as a file would be.
  addPasted(text) {
    return this.inTurn(async () => {
      if (!this.current) return this.load(text, this.texts.pastedDraws);
      const answer = await this.engine.call('mergeDraws', this.current, text, this.texts.pastedDraws);
      return this.settle(answer, (line) => filled(this.texts.drawsMerged, answer.note, line));
    });
  }

  // Pasted draws in place of those held.
  replaceWithPasted(text) {
    return this.inTurn(() => this.load(text, this.texts.pastedDraws));
  }

  // The held draws read again with `width` (0: 自动, 3 or 5); with none held,
  // the width the next load reads with.
  chooseWidth(width) {
    return this.inTurn(async () => {
      if (!this.current) {
        this.chosenWidth = width;
        // Each panel's pane shows the choice.
        this.dispatchEvent(new Event('change'));
        return true;
      }
      const { text, name } = this.current;
      const taken = await this.load(text, name, width);
      // Refused: the choice shows the width the draws have.
      if (!taken) this.dispatchEvent(new Event('change'));
      return taken;
    });
  }

  // Brings back the draws held before the last load, and keeps them for the
  // next visit in their place.
  undo() {
    return this.inTurn(async () => {
      if (!this.canUndo) return;
      const { before } = this;
      this.before = undefined;
      if (before) await this.take(before);
      else this.clear();
      showStatus(filled(this.texts.drawsUndone, this.view ? this.view.line : this.texts.noDraws));
      this.keep(before);
    });
  }

  // Reads `bytes` (a file's, or pasted text) as draws of `width`; the
  // engine's refusal is told as it words it, and the draws loaded before
  // stay. Answers whether the draws were taken.
  async load(bytes, name, width = this.width) {
    const answer = await this.engine.call('readDraws', bytes, name, width);
    return this.settle(answer, (line) => filled(this.texts.drawsLoaded, name, line));
  }

  async settle(answer, status) {
    if (answer.error) {
      showMessage(answer.error);
      return false;
    }
    this.before = this.current;
    await this.take(answer.draws);
    showStatus(status(this.view.line));
    this.keep(answer.draws);
    return true;
  }

  // What the storage refuses leaves the draws kept before, and says so.
  keep(draws) {
    if (!keepDraws(draws)) showStatus(this.texts.drawsNotKept);
  }

  async take(draws) {
    this.view = await this.engine.call('drawsView', draws);
    this.current = draws;
    this.dispatchEvent(new Event('change'));
  }

  clear() {
    this.view = null;
    this.current = null;
    this.dispatchEvent(new Event('change'));
  }
}
