// The page's in-page windows (the tool windows, 条件统计与容错, 更多条件): a
// dialog with its title and 关闭. On a wide screen it floats over the page,
// in sight however far the form is scrolled, and moves by its title bar, as
// the desktop's windows do; on a phone it sits in the page's flow under the
// form. Escape closes the one that holds the focus.
const kNarrow = matchMedia('(max-width: 759px)');
// How far each newly placed window sits from the one before, and how much of
// a window stays on the screen however far it is dragged.
const kCascadePixels = 24;
const kKeptPixels = 80;
let placed = 0;
let front = 1;

export function makePane(title, className) {
  const pane = document.createElement('section');
  pane.className = className ? `pane ${className}` : 'pane';
  pane.setAttribute('role', 'dialog');
  pane.setAttribute('aria-label', title);
  pane.hidden = true;
  const bar = document.createElement('h2');
  bar.textContent = title;
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = '关闭';
  close.className = 'pane-close';
  close.addEventListener('click', () => { pane.hidden = true; });
  pane.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') pane.hidden = true;
  });
  pane.addEventListener('pointerdown', () => raise(pane));
  moveByTitleBar(pane, bar);
  pane.append(bar, close);
  document.querySelector('.panes').append(pane);
  return pane;
}

// Shows the window in front of the others, where it was last, or at its
// first place: at the right of the screen, a step below the last one placed.
export function showPane(pane) {
  pane.hidden = false;
  raise(pane);
  if (kNarrow.matches) {
    pane.scrollIntoView({ block: 'start' });
    return;
  }
  if (pane.style.left) return;
  const step = kCascadePixels * (placed++ % 8);
  moveTo(pane, innerWidth - pane.offsetWidth - 8 - step, 40 + step);
}

function raise(pane) {
  pane.style.zIndex = String(++front);
}

function moveTo(pane, left, top) {
  const x = Math.min(Math.max(left, kKeptPixels - pane.offsetWidth), innerWidth - kKeptPixels);
  const y = Math.min(Math.max(top, 0), innerHeight - kKeptPixels / 2);
  pane.style.left = `${x}px`;
  pane.style.top = `${y}px`;
}

function moveByTitleBar(pane, bar) {
  bar.addEventListener('pointerdown', (event) => {
    if (kNarrow.matches || event.button !== 0) return;
    event.preventDefault();
    bar.setPointerCapture(event.pointerId);
    const grabX = event.clientX - pane.offsetLeft;
    const grabY = event.clientY - pane.offsetTop;
    const drag = (move) => moveTo(pane, move.clientX - grabX, move.clientY - grabY);
    bar.addEventListener('pointermove', drag);
    bar.addEventListener('pointerup', () => bar.removeEventListener('pointermove', drag), { once: true });
  });
}
