// What the desktop's boxes do beyond holding text: digit boxes take only
// 0-9 and "-", a paste past a box's limits is refused (or cut, in a bold-group
// box) with the desktop's message, a double-click (double-tap) empties a
// condition box with undo, and a double-click on a result copies it.
import { asEngineReads } from './box_text.js';
import { showMessage, showStatus } from './messages.js';

const kDigitKeys = /^[0-9-]*$/;
const kEmptiedOnDoubleClick = new Set(['digitBox', 'boldGroupBox', 'listBox', 'inputBox']);

// Writes a text as if typed: the box's own undo keeps it, and listeners hear it.
function replaceAsTyped(box, text) {
  box.focus();
  box.select();
  if (text === '') document.execCommand('delete');
  else document.execCommand('insertText', false, text);
}

export function emptyWithUndo(box) {
  if (box.value === '') return;
  replaceAsTyped(box, '');
  showStatus('已清空；按 Ctrl+Z 或点“撤销”恢复');
  const undo = document.querySelector('[data-action="undo"]');
  undo.hidden = false;
  undo.onclick = () => {
    box.focus();
    document.execCommand('undo');
    undo.hidden = true;
    showStatus('');
  };
}

async function copyResult(box) {
  try {
    await navigator.clipboard.writeText(box.value);
    showStatus('已复制结果');
  } catch {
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
      const start = box.selectionStart;
      const end = box.selectionEnd;
      const after = box.value.slice(0, start) + pasted + box.value.slice(end);
      const refusal = await engine.call('boxRefusal', 'list', asEngineReads(after));
      if (refusal) {
        showMessage(limits.pasteRefused);
        return;
      }
      box.setRangeText(pasted, start, end, 'end');
      box.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
  if (kEmptiedOnDoubleClick.has(kind)) box.addEventListener('dblclick', () => emptyWithUndo(box));
  if (kind === 'resultBox') box.addEventListener('dblclick', () => copyResult(box));
}
