// The value sets (更多条件) of both panels: no box of the form holds them, so
// they live here, by panel and key, kept in the browser's storage. Each
// change raises a 'change' event whose detail names the panel.
import { keepValueSet, restoredValueSet } from './storage.js';

export class ValueSetStore extends EventTarget {
  constructor(panels) {
    super();
    this.texts = new Map(panels.map((panel) => [panel.name,
      new Map(panel.valueSets.map(({ key }) => [key, restoredValueSet(panel.name, key)]))]));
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
