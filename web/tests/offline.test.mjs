// Nothing lost: the boxes come back after a reload, what an older page
// stored is read, and after one visit the page loads and runs with the
// network gone; the offline cache is numshrink's alone.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { kContentSecurityPolicy } from '../content_security_policy.mjs';
import { kTimeout, lastThree, lastTwo, runCli, sharedBrowser, shrink, site } from './browser.mjs';

const browser = sharedBrowser();

test('a reload keeps every box', kTimeout, async () => {
  const page = await browser.newPage();
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('12');
  await lastThree(page).getByRole('textbox', { name: '保留直选大底' }).fill('123\n456');
  await lastTwo(page).getByRole('textbox', { name: '删除胆码' }).fill('0');
  await shrink(lastTwo(page));
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '12');
  assert.equal(await lastThree(page).getByRole('textbox', { name: '保留直选大底' }).inputValue(), '123\n456');
  assert.equal(await lastTwo(page).getByRole('textbox', { name: '后二注数' }).inputValue(), '计81注');
});

test('after one visit the page reloads and runs offline', kTimeout, async () => {
  const page = await browser.newPage();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.context().setOffline(true);
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  assert.equal((await shrink(lastThree(page))).count, '计271注');
});

test('a new version deletes only numshrink\'s older caches and fills its own past the HTTP cache', kTimeout, async () => {
  const page = await browser.newPage(undefined, {
    ready: false,
    // Caches of the origin before the page's worker is first installed: another
    // site's on the same host, and an older version's.
    prepare: (opened) => opened.route(browser.url, (route) => route.fulfill({ contentType: 'text/html', body: '' }), { times: 1 }),
  });
  await page.evaluate(() => Promise.all(['other-site', 'numshrink-0123456789abcdef'].map((name) => caches.open(name))));
  const installing = browser.requests.length;
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const names = await page.evaluate(() => caches.keys());
  assert.ok(names.includes('other-site'), `caches: ${names}`);
  assert.ok(!names.includes('numshrink-0123456789abcdef'), `caches: ${names}`);
  assert.equal(names.filter((name) => name.startsWith('numshrink-')).length, 1, `caches: ${names}`);
  // Every file the worker keeps was asked of the server itself, not of the HTTP cache.
  const kept = JSON.parse(`[${readFileSync(join(site, 'service_worker.js'), 'utf8').match(/const kFiles = \[(.*)\];/)[1]}]`);
  const reloaded = new Set(browser.requests.slice(installing)
    .filter(({ headers }) => headers['cache-control'] === 'no-cache').map(({ url }) => url.slice(1)));
  assert.deepEqual(kept.map((file) => file.replace(/^\.\//, '')).filter((file) => !reloaded.has(file)), []);
});

// What the page stored before its storage had a version, and a value of
// another program under its names.
const kStoredBefore = {
  'numshrink.box.main.编辑框1': '12',
  'numshrink.valueSet.last_three.和值': '12,10-11',
  'numshrink.valueSet.last_three.形态': '组七',
  'numshrink.recent': '{"daily.json": "not a list"}',
};

test('stored values are kept over an upgrade, a refused or foreign one is dropped with a note', kTimeout, async () => {
  const page = await browser.newPage();
  await page.evaluate((stored) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  }, kStoredBefore);
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '12');
  await page.getByRole('button', { name: '更多条件（后三 1 项）' }).waitFor();
  assert.match(await page.getByRole('status').textContent(), /形态.*组七/);
  assert.equal(await page.getByRole('group', { name: '最近方案' }).getByRole('button').count(), 0);
  assert.equal((await shrink(lastThree(page))).count,
    runCli(['run', '--set', '定胆码=12', '--set', '和值=12,10-11']).split('\n')[1]);
  // Kept again under this version's names, and read back as such.
  const keys = await page.evaluate(() => Object.keys(localStorage));
  assert.deepEqual(keys.filter((key) => Object.keys(kStoredBefore).includes(key)), []);
  await page.reload();
  await page.getByRole('button', { name: '更多条件（后三 1 项）' }).waitFor();
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '12');
});

test('a page whose storage the browser refuses still starts', kTimeout, async () => {
  const page = await browser.newPage(undefined, {
    prepare: (opened) => opened.addInitScript(() => {
      for (const name of ['getItem', 'setItem', 'removeItem', 'key']) {
        Storage.prototype[name] = () => { throw new DOMException('refused', 'SecurityError'); };
      }
    }),
  });
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  assert.equal((await shrink(lastThree(page))).count, '计271注');
});

test('the page states the policy the server sends, from its one home', kTimeout, async () => {
  const page = await browser.newPage();
  const response = await page.request.get(browser.url);
  const stated = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  assert.equal(stated, kContentSecurityPolicy);
  assert.equal(response.headers()['content-security-policy'], kContentSecurityPolicy);
});
