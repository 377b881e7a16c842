// The draws (开奖数据) the page holds: loaded from a file (the picker or a
// drop) or pasted as text, read by the engine, kept in the browser's storage
// and read again at the next start. Every run, count and backtest of a panel
// with a history condition reads them; each change raises a 'change' event.
import { showMessage, showStatus } from './messages.js';
import { keepDraws, restoredDraws } from './storage.js';

export class DrawStore extends EventTarget {
  // `pastedName`: what pasted draws are called in the engine's messages.
  constructor(engine, pastedName) {
    super();
    this.engine = engine;
    this.pastedName = pastedName;
    // {text, name} as the engine gave them, and what the page shows of them
    // (the engine's drawsView), or null while none are loaded.
    this.current = null;
    this.view = null;
    this.picker = Object.assign(document.createElement('input'), { type: 'file', hidden: true });
    this.picker.setAttribute('data-draws', 'file');
    this.picker.addEventListener('change', () => {
      if (this.picker.files[0]) this.openFile(this.picker.files[0]);
      this.picker.value = '';
    });
    document.body.append(this.picker);
  }

  // The draws kept at the last visit, as the engine reads them now: a text
  // it refuses is dropped, with a note, and the page starts without draws.
  async restore() {
    const kept = restoredDraws();
    if (!kept) return;
    const answer = await this.engine.call('readDraws', kept.text, kept.name);
    if (answer.error) {
      keepDraws(null);
      showStatus(`没有恢复保存的开奖数据：${answer.error}`);
      return;
    }
    await this.take(answer.draws);
  }

  pick() {
    this.picker.click();
  }

  async openFile(file) {
    return this.load(new Uint8Array(await file.arrayBuffer()), file.name);
  }

  async paste(text) {
    return this.load(text, this.pastedName);
  }

  // Reads `bytes` (a file's, or pasted text) as draws; the engine's refusal
  // is told as it words it, and the draws loaded before stay. Answers
  // whether the draws were taken.
  async load(bytes, name) {
    const answer = await this.engine.call('readDraws', bytes, name);
    if (answer.error) {
      showMessage(answer.error);
      return false;
    }
    keepDraws(answer.draws);
    await this.take(answer.draws);
    showStatus(`已载入开奖数据 ${name}：${this.view.line}`);
    return true;
  }

  async take(draws) {
    this.view = await this.engine.call('drawsView', draws);
    this.current = draws;
    this.dispatchEvent(new Event('change'));
  }
}
