// Every box and value set (更多条件) kept in the browser's storage as it
// changes, and restored when the page opens again. A box too large for the
// storage is left out, and the page says so, rather than losing the others.
// The stored names carry the version of what they hold: what a page stored
// before they had one is read once and kept again under this version. A
// browser that refuses its storage to the page leaves it without one, never
// stops it.
import { boxText, setBoxText } from './long_text.js';
import { showStatus } from './messages.js';

const kVersion = 2;
const kPrefix = `numshrink.${kVersion}.`;
// What each stored name of the unversioned page holds now.
const kUnversioned = [
  ['numshrink.box.', `${kPrefix}box.`],
  ['numshrink.valueSet.', `${kPrefix}valueSet.`],
  ['numshrink.recent', `${kPrefix}recent`],
];
export const kRecentItem = `${kPrefix}recent`;
const kDelayMs = 300;

export function readItem(name) {
  try {
    return localStorage.getItem(name);
  } catch {
    return null;
  }
}

// Answers whether the storage took the text. One it refuses takes away
// what the name held, unless `keepOld`: an old box text restored beside
// newer boxes would mislead, while older draws are better than none.
export function writeItem(name, text, { keepOld = false } = {}) {
  try {
    localStorage.setItem(name, text);
    return true;
  } catch {
    if (!keepOld) removeItem(name);
    return false;
  }
}

export function removeItem(name) {
  try {
    localStorage.removeItem(name);
  } catch {
    // Nothing kept, nothing to remove.
  }
}

// Moves what the unversioned page stored to this version's names; a name
// this version holds already keeps its text.
export function upgradeStorage() {
  let names;
  try {
    names = Object.keys(localStorage);
  } catch {
    return;
  }
  for (const name of names) {
    const upgrade = kUnversioned.find(([before]) => name.startsWith(before));
    if (!upgrade) continue;
    const now = upgrade[1] + name.slice(upgrade[0].length);
    const text = readItem(name);
    if (readItem(now) === null && text !== null) writeItem(now, text);
    removeItem(name);
  }
}

const boxItem = (formId, box) => `${kPrefix}box.${formId}.${box.dataset.name}`;
const valueSetItem = (panelName, key) => `${kPrefix}valueSet.${panelName}.${key}`;

export function restoreBoxes(boxes, formId) {
  for (const box of boxes) {
    const text = readItem(boxItem(formId, box));
    if (text !== null) setBoxText(box, text);
  }
}

export function keepBoxes(boxes, formId) {
  const pending = new Map();
  for (const box of boxes) {
    const key = boxItem(formId, box);
    const save = () => {
      pending.delete(key);
      const text = boxText(box);
      if (text === '') removeItem(key);
      else if (!writeItem(key, text)) showStatus('这个框的内容过大，浏览器没有保存它');
    };
    box.addEventListener('input', () => {
      clearTimeout(pending.get(key));
      pending.set(key, setTimeout(save, kDelayMs));
    });
    box.addEventListener('written', save);
  }
  // A page closed within the delay still keeps its last typing.
  addEventListener('pagehide', () => {
    for (const box of boxes) box.dispatchEvent(new Event('written'));
  });
}

// Sets a box's text from the page's own code, keeping it in storage.
export function writeBox(box, text) {
  setBoxText(box, text);
  box.dispatchEvent(new Event('written', { bubbles: true }));
}

// The value set `key` of the panel as it was kept, or the empty text.
export function restoredValueSet(panelName, key) {
  return readItem(valueSetItem(panelName, key)) || '';
}

export function keepValueSet(panelName, key, text) {
  const item = valueSetItem(panelName, key);
  if (text === '') removeItem(item);
  // A value set is short, but large boxes may have filled the storage.
  else if (!writeItem(item, text)) showStatus(`浏览器的存储已满，没有保存更多条件 ${key}`);
}

const kDrawsItem = `${kPrefix}draws`;

// The draws kept, {text, name, width}, or null; anything else stored under
// their name is passed over. Draws kept before the page had 位数 read as 自动.
export function restoredDraws() {
  try {
    const draws = JSON.parse(readItem(kDrawsItem));
    if (!draws || typeof draws.text !== 'string' || typeof draws.name !== 'string') return null;
    return { text: draws.text, name: draws.name, width: [3, 5].includes(draws.width) ? draws.width : 0 };
  } catch {
    return null;
  }
}

// Keeps the draws for the next visit, or none for null. Answers whether the
// storage took them; when it did not, what it kept before stays.
export function keepDraws(draws) {
  if (draws === null) {
    removeItem(kDrawsItem);
    return true;
  }
  return writeItem(kDrawsItem, JSON.stringify(draws), { keepOld: true });
}
