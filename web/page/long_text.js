// A multi-line box whose text is too long for the browser's text area: Chromium
// lays out every line of a text area, which takes it seconds for 100,000 lines
// and over a minute for a million, with the page frozen meanwhile. Such a text
// is shown in a view that lays out only the rows in sight. The text area stays
// the box the page's code holds; the view stands in its place while the text
// is long. It is read-only: it scrolls, copies, takes a paste at its end and
// empties on a double-click, which is what one does with a pasted base.
import { showStatus } from './messages.js';

// Past this many characters a text goes to the view (a text area lays out
// this much in a few tenths of a second).
export const kLongTextCharacters = 65_536;
// A line longer than this shows as several rows, so no row is wider than a
// few screens however the entries are separated.
const kRowCharacters = 120;
// Browsers cap an element's height near 2^25 pixels: a taller text scrolls
// in proportion instead.
const kMaxSpacerPixels = 30_000_000;
const kReadOnlyHint = '这个框的内容很长，只读显示：可复制、在末尾粘贴、双击清空';

// The engine's client, which counts a long text's lines by the engine's one
// rule for a line break (U+2028 and U+2029 are ones too).
let engine = null;

export function countLinesWith(client) {
  engine = client;
}

export function boxText(box) {
  return box.longText ?? box.value;
}

export function isLong(box) {
  return box.longText !== undefined;
}

// Sets the text of a box, in the text area or, for a long text of a multi-line
// box, in the view; the engine reads either as the desktop's box reads it.
// Listeners are not told: the caller says what happened.
export function setBoxText(box, text) {
  if (box.tagName !== 'TEXTAREA' || text.length <= kLongTextCharacters) {
    if (isLong(box)) leaveView(box);
    box.value = text;
    return;
  }
  box.value = '';
  // As a text area's value does, the view keeps "\n" for every "\r\n" and "\r".
  const shown = text.replace(/\r\n?/g, '\n');
  box.longText = shown;
  box.longRows = rowStarts(shown);
  if (!box.longView) box.longView = makeView(box);
  box.hidden = true;
  box.longView.hidden = false;
  box.longView.removeAttribute('aria-description');
  renderRows(box);
  engine.call('shownLines', shown).then((lines) => {
    if (box.longText === shown) box.longView.setAttribute('aria-description', `共 ${lines} 行`);
  });
}

function leaveView(box) {
  box.longView.hidden = true;
  box.hidden = false;
  delete box.longText;
  delete box.longRows;
}

// Where each row starts: at each "\n", and every kRowCharacters within a line.
function rowStarts(text) {
  const starts = [];
  let start = 0;
  while (start <= text.length) {
    let end = text.indexOf('\n', start);
    if (end === -1) end = text.length;
    for (let row = start; row < end || row === start; row += kRowCharacters) starts.push(row);
    start = end + 1;
  }
  starts.push(text.length + 1);
  return Int32Array.from(starts);
}

function rowText(box, row) {
  const starts = box.longRows;
  const end = Math.min(starts[row + 1], box.longText.length + 1);
  const text = box.longText.slice(starts[row], end);
  return text.endsWith('\n') ? text.slice(0, -1) : text;
}

// The view takes the text area's place, name and look.
function makeView(box) {
  const view = document.createElement('div');
  view.className = `${box.className} long-text`;
  view.style.cssText = box.style.cssText;
  view.dataset.kind = box.dataset.kind;
  view.tabIndex = 0;
  view.setAttribute('role', 'textbox');
  view.setAttribute('aria-multiline', 'true');
  view.setAttribute('aria-readonly', 'true');
  view.title = kReadOnlyHint;
  if (box.labels && box.labels.length > 0) view.setAttribute('aria-labelledby', box.labels[0].id);
  for (const name of ['aria-label', 'aria-labelledby']) {
    if (box.hasAttribute(name)) view.setAttribute(name, box.getAttribute(name));
  }
  const spacer = document.createElement('div');
  spacer.className = 'long-text-spacer';
  const rows = document.createElement('pre');
  rows.className = 'long-text-rows';
  spacer.append(rows);
  view.append(spacer);
  view.addEventListener('scroll', () => renderRows(box));
  view.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || event.key.length !== 1) return;
    event.preventDefault();
    showStatus(kReadOnlyHint);
  });
  // A paste and a double-click go to the box, whose behaviour knows its kind.
  view.addEventListener('paste', (event) => {
    event.preventDefault();
    box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: event.clipboardData, cancelable: true }));
  });
  view.addEventListener('dblclick', () => box.dispatchEvent(new MouseEvent('dblclick')));
  view.addEventListener('copy', (event) => {
    event.preventDefault();
    event.clipboardData.setData('text/plain', box.longText);
    showStatus('已复制这个框的全部内容');
  });
  box.after(view);
  new ResizeObserver(() => { if (isLong(box)) renderRows(box); }).observe(view);
  return view;
}

// Lays out the rows in sight, and a few beyond, inside a spacer as tall as
// all of them.
function renderRows(box) {
  const view = box.longView;
  const [spacer] = view.children;
  const [rows] = spacer.children;
  const rowCount = box.longRows.length - 1;
  const rowPixels = parseFloat(getComputedStyle(rows).lineHeight) || 16;
  const spacerPixels = Math.min(rowCount * rowPixels, kMaxSpacerPixels);
  spacer.style.height = `${spacerPixels}px`;
  const sightPixels = view.clientHeight;
  const scale = spacerPixels > sightPixels
    ? Math.max(1, (rowCount * rowPixels - sightPixels) / (spacerPixels - sightPixels)) : 1;
  const topRow = (view.scrollTop * scale) / rowPixels;
  const first = Math.max(0, Math.floor(topRow) - 2);
  const last = Math.min(rowCount, Math.floor(topRow) + Math.ceil(sightPixels / rowPixels) + 3);
  const shown = [];
  for (let row = first; row < last; ++row) shown.push(rowText(box, row));
  rows.textContent = shown.join('\n');
  // The rows sit where the scroll position puts the row at the top of sight.
  rows.style.top = `${view.scrollTop - (topRow - first) * rowPixels}px`;
}
