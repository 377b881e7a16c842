// A page that cannot start says why, where "正在载入…" stood: the engine
// did not load, or the browser lacks WebAssembly or module workers; an
// engine error after the start is told where the user acted.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, sharedBrowser, steerWorker, tellWorker } from './browser.mjs';

const browser = sharedBrowser();

for (const { name, prepare, says } of [
  { name: 'the engine\'s WebAssembly does not load',
    prepare: (page) => page.route('**/numshrink_engine.wasm', (route) => route.abort()), says: /缩水引擎.*载入/ },
  { name: 'the engine\'s module is missing',
    prepare: (page) => page.route('**/numshrink_engine.mjs', (route) => route.fulfill({ status: 404 })), says: /缩水引擎.*载入/ },
  { name: 'the browser lacks WebAssembly',
    prepare: (page) => page.addInitScript(() => { delete globalThis.WebAssembly; }), says: /WebAssembly/ },
  { name: 'the browser lacks module workers',
    // Such a browser reads no `type` from a worker's options.
    prepare: (page) => page.addInitScript(() => {
      const Native = Worker;
      globalThis.Worker = class extends Native { constructor(url) { super(url); } };
    }),
    says: /模块/ },
]) {
  test(`a start where ${name} says so`, kTimeout, async () => {
    const page = await browser.newPage(undefined, { prepare, ready: false });
    const form = page.locator('#main-form');
    await form.getByRole('alert').waitFor();
    assert.match(await form.getByRole('alert').textContent(), says);
    assert.equal(await page.getByText('正在载入…').count(), 0);
    assert.equal(await form.getAttribute('aria-busy'), 'false');
  });
}

test('an engine error after the start is shown where the user acted', kTimeout, async () => {
  const page = await browser.newPage(undefined, { prepare: steerWorker });
  await tellWorker(page, { fail: 'runPanel' });
  const run = lastThree(page).getByRole('button', { name: '缩水', exact: true });
  await run.click();
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.match(await message.locator('p').textContent(), /缩水引擎出错.*Aborted\(test\)/s);
  await message.getByRole('button', { name: '确定' }).click();
  assert.equal(await run.evaluate((button) => button === document.activeElement), true);
});
