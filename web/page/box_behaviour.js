// What the desktop's boxes do beyond holding text: digit boxes take only
// 0-9 and "-", a paste past a box's limits is refused (or cut, in a bold-group
// box) with the desktop's message, a double-click (double-tap) empties a
// condition box with undo, and a double-click on a result copies it.
import { boxText, isLong, kLongTextCharacters, setBoxText } from './long_text.js';
import { showMessage, showStatus } from './messages.js';
import { offerUndo } from './undo_action.js';

const kDigitKeys = /^[0-9-]*$/;

// Writes a text as if typed: the box's own undo keeps it, and listeners hear it.
function replaceAsTyped(box, text) {
  box.focus();
  box.select();
  if (text === '') document.execCommand('delete');
  else document.execCommand('insertText', false, text);
}

// Sets a text the view shows, or one that replaces such a text, keeping the
// text before it for 撤销.
function replaceLongText(box, text, message) {
  const before = boxText(box);
  const write = (next) => {
    setBoxText(box, next);
    (isLong(box) ? box.longView : box).focus();
    box.dispatchEvent(new Event('input', { bubbles: true }));
  };
  write(text);
  offerUndo(message, () => write(before), box);
}

export function emptyWithUndo(box) {
  if (boxText(box) === '') return;
  if (isLong(box)) {
    replaceLongText(box, '', '已清空');
    return;
  }
  replaceAsTyped(box, '');
  offerUndo('已清空', () => {
    box.focus();
    document.execCommand('undo');
  });
}

async function copyResult(box) {
  try {
    await navigator.clipboard.writeText(boxText(box));
    showStatus('已复制结果');
  } catch {
    if (isLong(box)) {
      showStatus('浏览器不允许这样复制：请点这个框后按 Ctrl+C');
      return;
    }
    box.select();
    document.execCommand('copy');
    showStatus('已复制结果');
  }
}

// Where `before` and `after` differ: after replaces before's [from, to) with
// `inserted` characters.
function changeBetween(before, after) {
  let from = 0;
  const shorter = Math.min(before.length, after.length);
  while (from < shorter && before.charCodeAt(from) === after.charCodeAt(from)) ++from;
  let tail = 0;
  while (tail < shorter - from
    && before.charCodeAt(before.length - 1 - tail) === after.charCodeAt(after.length - 1 - tail)) ++tail;
  return { from, to: before.length - tail, inserted: after.length - tail - from };
}

// The pastes into a multi-line box, each waiting for the engine's check of
// the text it makes. They land in the order they were made. Meanwhile the
// box may change (typing, a scheme opened): a paste keeps its place, moved
// by a change before it, and lands before a change made where it was made,
// which came after it; a change during a check makes it check again.
class PendingPastes {
  constructor(box, engine, limits) {
    this.box = box;
    this.engine = engine;
    this.limits = limits;
    this.queue = [];
    this.seen = '';
    for (const type of ['input', 'written']) box.addEventListener(type, () => this.follow());
  }

  add(text) {
    // The box holds every line break as "\n", as it will hold the paste's.
    const pasted = text.replace(/\r\n?/g, '\n');
    this.follow();
    const held = boxText(this.box);
    if (this.queue.length === 0) this.seen = held;
    // The view has no caret: a paste there goes on a line of its own at the end.
    const paste = isLong(this.box)
      ? { pasted, atEnd: true }
      : { pasted, start: this.box.selectionStart, end: this.box.selectionEnd, moved: false };
    this.queue.push(paste);
    if (this.queue.length === 1) this.work().catch((error) => { this.queue = []; throw error; });
  }

  follow() {
    if (this.queue.length === 0) return;
    const held = boxText(this.box);
    if (held === this.seen) return;
    const { from, to, inserted } = changeBetween(this.seen, held);
    const delta = inserted - (to - from);
    for (const paste of this.queue) {
      if (paste.atEnd) continue;
      paste.moved = true;
      if (to <= paste.start && from < paste.start) {
        paste.start += delta;
        paste.end += delta;
      } else if (from < paste.end || (from === paste.start && to > from)) {
        paste.start = Math.min(paste.start, from);
        paste.end = paste.start;
      }
    }
    this.seen = held;
  }

  insertion(paste, held) {
    if (!paste.atEnd) return { start: paste.start, end: paste.end, text: paste.pasted };
    const separator = held === '' || held.endsWith('\n') ? '' : '\n';
    return { start: held.length, end: held.length, text: separator + paste.pasted };
  }

  async work() {
    while (this.queue.length > 0) {
      const paste = this.queue[0];
      const held = boxText(this.box);
      const { start, end, text } = this.insertion(paste, held);
      const after = held.slice(0, start) + text + held.slice(end);
      const refusal = await this.engine.call('boxRefusal', 'list', after);
      this.follow();
      if (boxText(this.box) !== held) continue;
      this.queue.shift();
      if (refusal) {
        showMessage(this.limits.pasteRefused);
        continue;
      }
      this.land(paste, { start, end, text }, after);
    }
  }

  land(paste, { start, end, text }, after) {
    if (isLong(this.box) || after.length > kLongTextCharacters) {
      replaceLongText(this.box, after, '已粘贴');
    } else {
      // Typing made after the paste keeps its caret; otherwise the caret follows the paste.
      this.box.setRangeText(text, start, end, paste.moved ? 'preserve' : 'end');
      this.box.dispatchEvent(new Event('input', { bubbles: true }));
    }
    // The pastes made after this one go after it where they were made at its place.
    const delta = text.length - (end - start);
    for (const later of this.queue) {
      if (later.atEnd) continue;
      if (later.start >= end) {
        later.start += delta;
        later.end += delta;
      } else if (later.start >= start) {
        later.start = start + text.length;
        later.end = Math.max(later.end + delta, later.start);
      }
    }
    this.seen = boxText(this.box);
  }
}

// Installs the behaviour of `box`'s kind; `engine` checks pastes against the
// engine's limits, and `limits` holds them with the engine's messages.
export function installBoxBehaviour(box, engine, limits) {
  const kind = box.dataset.kind;
  if (kind === 'digitBox') {
    box.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'insertText' && event.data && !kDigitKeys.test(event.data)) {
        event.preventDefault();
      }
    });
  }
  if (kind === 'boldGroupBox') {
    box.addEventListener('paste', (event) => {
      const pasted = event.clipboardData.getData('text/plain');
      const after = box.value.length - (box.selectionEnd - box.selectionStart) + pasted.length;
      if (after <= limits.boldGroupCharacters) return;
      event.preventDefault();
      const room = limits.boldGroupCharacters - (box.value.length - (box.selectionEnd - box.selectionStart));
      if (room > 0) document.execCommand('insertText', false, pasted.slice(0, room));
      showMessage(limits.boldGroupCut);
    });
  }
  if (box.tagName === 'TEXTAREA' && !box.readOnly) {
    const pastes = new PendingPastes(box, engine, limits);
    box.addEventListener('paste', (event) => {
      event.preventDefault();
      pastes.add(event.clipboardData.getData('text/plain'));
    });
  }
  // What a double-click does comes with the box's row of the form table.
  if (box.dataset.doubleClick === 'empties') box.addEventListener('dblclick', () => emptyWithUndo(box));
  if (box.dataset.doubleClick === 'copies') box.addEventListener('dblclick', () => copyResult(box));
}
