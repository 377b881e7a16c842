// Nothing lost: the boxes come back after a reload, and after one visit the
// page loads and runs with the network gone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { kTimeout, lastThree, lastTwo, openBrowser, shrink } from './browser.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(() => browser.done());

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
