// The 撤销 action under the form: it undoes the last change a box's own undo
// does not hold (a long text replaced, a scheme opened) or, for a box emptied
// by a double-click, asks the box's undo. Ctrl+Z undoes it too, in the box it
// belongs to or anywhere outside a text box. Any edit made after it drops it,
// so it never overwrites newer typing.
import { showStatus } from './messages.js';

let pending = null;

const action = () => document.querySelector('[data-action="undo"]');

// `undo` makes the change undone; `box`, when given, is the box whose Ctrl+Z
// it takes over (its own undo does not hold the change).
export function offerUndo(message, undo, box = null) {
  showStatus(`${message}；按 Ctrl+Z 或点“撤销”恢复`);
  pending = { undo, box };
  action().hidden = false;
  action().onclick = undoPending;
}

function dropUndo() {
  pending = null;
  action().hidden = true;
}

function undoPending() {
  const { undo } = pending;
  dropUndo();
  showStatus('');
  undo();
}

const isTextBox = (element) => element.matches('input, textarea, [role="textbox"]');

addEventListener('keydown', (event) => {
  if (!pending || !(event.ctrlKey || event.metaKey) || event.key !== 'z') return;
  const { box } = pending;
  const inItsBox = box && (event.target === box || event.target === box.longView);
  if (!inItsBox && isTextBox(event.target)) return;
  event.preventDefault();
  undoPending();
}, true);

// An edit the user makes, Ctrl+Z in a box included, comes after the change.
addEventListener('beforeinput', () => { if (pending) dropUndo(); }, true);
