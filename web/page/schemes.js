// Schemes (方案) in the browser: opened from a file (the picker or a scheme
// file dropped on the page; any other file dropped is read as draws), saved as a download name.numshrink.json in the format the
// desktop and numshrink-cli read, the last eight kept as recent schemes.
import { showMessage, showStatus } from './messages.js';
import { kRecentItem, readItem, writeItem } from './storage.js';
import { offerUndo } from './undo_action.js';

const kRecentCount = 8;
// What the page says of files dropped together: one at a time opens.
const kNotOne = '一次只能打开一个文件，没有打开';

// The recent schemes kept, each {fileName, text}; anything else stored under
// their name (a corrupt or foreign value) is passed over.
function recentSchemes() {
  let recent;
  try {
    recent = JSON.parse(readItem(kRecentItem));
  } catch {
    return [];
  }
  if (!Array.isArray(recent)) return [];
  return recent.filter((entry) => entry && typeof entry.fileName === 'string' && typeof entry.text === 'string');
}

function fileNameFor(name) {
  const base = name.replace(/[\\/:*?"<>|\u0000-\u001f]/g, '_').trim() || '缩水方案';
  return `${base}.numshrink.json`;
}

export class Schemes {
  // `panels` reads and writes the condition texts: scheme() and
  // apply(scheme); `tolerances` each panel's 容错 settings (the statistics
  // pane's): tolerance(panelName) and setTolerance(panelName, settings).
  constructor(engine, panels, tolerances, draws) {
    this.engine = engine;
    this.draws = draws;
    this.panels = panels;
    this.tolerances = tolerances;
    this.nameBox = document.querySelector('[data-scheme="name"]');
    this.picker = document.querySelector('[data-scheme="file"]');
    // On narrow screens the scheme actions fold into a menu named 方案.
    const toggle = document.querySelector('.scheme-toggle');
    toggle.addEventListener('click', () => {
      toggle.setAttribute('aria-expanded', String(toggle.getAttribute('aria-expanded') !== 'true'));
    });
    document.querySelector('[data-scheme="open"]').addEventListener('click', () => this.picker.click());
    document.querySelector('[data-scheme="save"]').addEventListener('click', () => this.save());
    this.picker.addEventListener('change', () => {
      if (this.picker.files[0]) this.openFile(this.picker.files[0]);
      this.picker.value = '';
    });
    // A drag that carries files is the page's: one file dropped opens as what
    // it holds, told by content as on the desktop (a scheme, or else draws,
    // whose refusal names the file), where the browser would leave the page
    // to show it. Text dragged into a box lands there as the browser drops it.
    const carriesFiles = (event) => [...event.dataTransfer.types].includes('Files');
    addEventListener('dragover', (event) => { if (carriesFiles(event)) event.preventDefault(); });
    addEventListener('drop', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      const files = [...event.dataTransfer.files];
      if (files.length === 1) this.openDropped(files[0]);
      else if (files.length > 0) showMessage(`“${files.map((file) => file.name).join('”、“')}” ${kNotOne}`);
    });
    this.showRecent();
  }

  async openFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    await this.open(bytes, file.name);
  }

  // A dropped file takes its turn among the draws' loads as it is dropped:
  // draws pasted while it is read are added after it, not overwritten by it.
  async openDropped(file) {
    const scheme = await this.draws.openDropped(file,
      async (head) => !(await this.engine.call('looksLikeScheme', head)));
    if (scheme) await this.openFile(file);
  }

  async open(bytes, fileName) {
    const answer = await this.engine.call('readScheme', bytes, fileName);
    if (answer.error) {
      showMessage(answer.error);
      return;
    }
    const held = Object.entries(answer.scheme.panels);
    const toleranceBefore = held.map(([name]) => [name, this.tolerances.tolerance(name)]);
    const nameBefore = this.nameBox.value;
    const putBoxesBack = this.panels.apply(answer.scheme);
    // A panel the scheme holds takes its 容错 settings too, none when it has none.
    for (const [name, panel] of held) this.tolerances.setTolerance(name, panel.tolerance);
    this.nameBox.value = answer.scheme.name;
    this.remember(fileName, bytes);
    offerUndo(`已打开方案 ${fileName}`, () => {
      putBoxesBack();
      for (const [name, tolerance] of toleranceBefore) this.tolerances.setTolerance(name, tolerance);
      this.nameBox.value = nameBefore;
    });
  }

  async save() {
    const scheme = { name: this.nameBox.value, panels: this.panels.scheme() };
    // The 容错 settings as the pane holds them, as the desktop saves them.
    for (const [name, held] of Object.entries(scheme.panels)) {
      const saved = await this.engine.call('savedTolerance', name, held.texts, this.tolerances.tolerance(name));
      if (saved) held.tolerance = saved;
    }
    const answer = await this.engine.call('writeScheme', scheme);
    if (answer.error) {
      showMessage(answer.error);
      return;
    }
    const fileName = fileNameFor(this.nameBox.value);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([answer.text], { type: 'application/json' }));
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
    this.remember(fileName, new TextEncoder().encode(answer.text));
    showStatus(`已保存方案 ${fileName}`);
  }

  remember(fileName, bytes) {
    const text = new TextDecoder().decode(bytes);
    const recent = recentSchemes().filter((entry) => entry.fileName !== fileName);
    recent.unshift({ fileName, text });
    if (!writeItem(kRecentItem, JSON.stringify(recent.slice(0, kRecentCount)))) {
      showStatus('方案过大，没有记入最近方案');
    }
    this.showRecent();
  }

  showRecent() {
    const list = document.querySelector('.recent');
    const buttons = recentSchemes().map(({ fileName, text }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = fileName;
      button.addEventListener('click', () => this.open(new TextEncoder().encode(text), fileName));
      return button;
    });
    list.replaceChildren(...buttons);
  }
}
