// The desktop's message boxes ("信息："), as a dialog over the page, and the
// one-line status under the form.
export function showMessage(text) {
  const dialog = document.createElement('dialog');
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-label', '信息：');
  const body = document.createElement('p');
  body.className = 'message-text';
  body.textContent = text;
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = '确定';
  ok.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => dialog.remove());
  dialog.append(body, ok);
  document.body.append(dialog);
  dialog.showModal();
  ok.focus();
}

export function showStatus(text) {
  document.querySelector('.notice').textContent = text;
}
