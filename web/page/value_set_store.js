// The value sets (更多条件) and history conditions (历史条件) of both panels:
// no box of the form holds them, so they live here, by panel and key, kept in the browser's storage. Each
// change raises a 'change' event whose detail names the panel.
import { showStatus } from './messages.js';
import { keepValueSet, restoredValueSet } from './storage.js';

// A panel's value sets, then its history conditions, as the engine runs them.
export const familiesOf = (panel) => [...panel.valueSets, ...panel.historySets];

export class ValueSetStore extends EventTarget {
  constructor(panels) {
    super();
    this.texts = new Map(panels.map((panel) => [panel.name,
      new Map(familiesOf(panel).map(({ key }) => [key, '']))]));
  }

  // The value sets kept in the browser's storage, each as the engine checks a
  // text the page did not type: one it refuses is dropped, with a note.
  async restore(engine, panels) {
    const notes = [];
    for (const panel of panels) {
      for (const { key } of familiesOf(panel)) {
        const text = restoredValueSet(panel.name, key);
        if (text === '') continue;
        const refusal = await engine.call('conditionRefusal', panel.name, key, text);
        if (refusal) {
          keepValueSet(panel.name, key, '');
          notes.push(`没有恢复保存的${panel.caption}更多条件 ${key}：${refusal}`);
        } else {
          this.texts.get(panel.name).set(key, text);
        }
      }
    }
    if (notes.length > 0) showStatus(notes.join('；'));
  }

  text(panelName, key) {
    return this.texts.get(panelName).get(key);
  }

  // Sets the text; answers whether it changed.
  set(panelName, key, text) {
    if (this.text(panelName, key) === text) return false;
    this.texts.get(panelName).set(key, text);
    keepValueSet(panelName, key, text);
    this.dispatchEvent(new CustomEvent('change', { detail: panelName }));
    return true;
  }

  // Each panel's filled value sets by key, by panel name.
  filled() {
    const filled = {};
    for (const [panelName, texts] of this.texts) {
      filled[panelName] = Object.fromEntries([...texts].filter(([, text]) => text !== ''));
    }
    return filled;
  }
}
