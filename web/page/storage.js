// Every box and value set (更多条件) kept in the browser's storage as it
// changes, and restored when the page opens again. A box too large for the
// storage is left out, and the page says so, rather than losing the others.
import { boxText, setBoxText } from './long_text.js';
import { showStatus } from './messages.js';

const kPrefix = 'numshrink.box.';
const kValueSetPrefix = 'numshrink.valueSet.';
const kDelayMs = 300;

export function restoreBoxes(boxes, formId) {
  for (const box of boxes) {
    const text = localStorage.getItem(`${kPrefix}${formId}.${box.dataset.name}`);
    if (text !== null) setBoxText(box, text);
  }
}

export function keepBoxes(boxes, formId) {
  const pending = new Map();
  for (const box of boxes) {
    const key = `${kPrefix}${formId}.${box.dataset.name}`;
    const save = () => {
      pending.delete(key);
      try {
        const text = boxText(box);
        if (text === '') localStorage.removeItem(key);
        else localStorage.setItem(key, text);
      } catch {
        localStorage.removeItem(key);
        showStatus('这个框的内容过大，浏览器没有保存它');
      }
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
  return localStorage.getItem(`${kValueSetPrefix}${panelName}.${key}`) || '';
}

export function keepValueSet(panelName, key, text) {
  const item = `${kValueSetPrefix}${panelName}.${key}`;
  try {
    if (text === '') localStorage.removeItem(item);
    else localStorage.setItem(item, text);
  } catch {
    // A value set is short, but large boxes may have filled the storage.
    localStorage.removeItem(item);
    showStatus(`浏览器的存储已满，没有保存更多条件 ${key}`);
  }
}
