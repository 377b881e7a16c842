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
    box.addEventListener('paste', async (event) => {
      event.preventDefault();
      const pasted = event.clipboardData.getData('text/plain');
      const text = boxText(box);
      // The view has no caret: a paste there goes on a line of its own at the end.
      const [start, end, separator] = isLong(box)
        ? [text.length, text.length, text === '' || text.endsWith('\n') ? '' : '\n']
        : [box.selectionStart, box.selectionEnd, ''];
      const after = text.slice(0, start) + separator + pasted + text.slice(end);
      const refusal = await engine.call('boxRefusal', 'list', after);
      if (refusal) {
        showMessage(limits.pasteRefused);
        return;
      }
      if (isLong(box) || after.length > kLongTextCharacters) {
        replaceLongText(box, after, '已粘贴');
        return;
      }
      box.setRangeText(pasted, start, end, 'end');
      box.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
  // What a double-click does comes with the box's row of the form table.
  if (box.dataset.doubleClick === 'empties') box.addEventListener('dblclick', () => emptyWithUndo(box));
  if (box.dataset.doubleClick === 'copies') box.addEventListener('dblclick', () => copyResult(box));
}
