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

// An engine error after the start (a call that failed, the worker gone) in a
// message over the page: it opens where the user acted, and closing it gives
// the focus back there. The same error is told once while its message is open.
export function showEngineErrors() {
  addEventListener('unhandledrejection', (event) => {
    event.preventDefault();
    const reason = event.reason && event.reason.message ? event.reason.message : String(event.reason);
    const text = `缩水引擎出错，这次操作没有完成：\n${reason}`;
    const open = [...document.querySelectorAll('dialog[open] .message-text')];
    if (!open.some((shown) => shown.textContent === text)) showMessage(text);
  });
}
