// Bases of a million entries: pasted, shown, run and emptied without freezing
// the page, with every result as numshrink-cli gives it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { lastThree, paste, runCli, sharedBrowser, shrink, tempFile, waitForLines } from './browser.mjs';

const kLongTimeout = { timeout: 180_000 };
// A page that froze while laying out a long text would let no action through
// in this time (Chromium needs over a minute for a million lines in a text area).
const kResponsiveMs = 15_000;

const browser = sharedBrowser();

// A million last-three entries, one a line, every number in turn, then 7xx
// repeated: the intersection depends on every part of it.
const kMillion = Array.from({ length: 1_000_000 }, (_, i) => String(i < 1000 ? i : 700 + (i % 100)).padStart(3, '0'));
const kMillionText = kMillion.join('\n');

async function newPage(viewport) {
  const page = await browser.newPage(viewport);
  page.setDefaultTimeout(kResponsiveMs);
  return page;
}

test('a million-entry base is pasted, shown and intersected while the page responds', kLongTimeout, async () => {
  const page = await newPage();
  await page.getByRole('button', { name: '后三交集工具' }).click();
  const pane = page.getByRole('dialog', { name: /后三交集工具/ });
  const base = pane.getByRole('textbox', { name: '输入大底A组' });
  await paste(base, kMillionText);
  await waitForLines(base, 1_000_000);
  assert.equal(await base.getAttribute('aria-readonly'), 'true');
  // The page takes typing at once.
  await pane.getByRole('textbox', { name: '输入大底B组' }).fill('712 799 123 700');
  await pane.getByRole('button', { name: '交集' }).click();
  const result = pane.getByRole('textbox', { name: '结果显示区' });
  await page.waitForFunction((element) => element.value !== '', await result.elementHandle(), { timeout: 60_000 });
  const count = await pane.getByText(/^计\d+注$/).textContent();
  assert.equal(`${await result.inputValue()}\n${count}\n`,
    runCli(['intersect', tempFile('million', kMillionText), tempFile('b', '712 799 123 700')]));

  // The view shows the rows in sight: the first ones, then the last ones.
  assert.match(await base.textContent(), /^000\n001\n002\n/);
  await base.evaluate((view) => { view.scrollTop = view.scrollHeight; });
  await page.waitForFunction((view) => view.textContent.endsWith('\n797\n798\n799'), await base.elementHandle());
});

test('a double-click empties a long base and Ctrl+Z or 撤销 brings it back', kLongTimeout, async () => {
  const page = await newPage();
  const named = lastThree(page).getByRole('textbox', { name: '保留直选大底' });
  await paste(named, kMillionText);
  await waitForLines(named, 1_000_000);
  await named.dblclick();
  assert.equal(await named.inputValue(), '');
  assert.equal(await named.evaluate((element) => element.tagName), 'TEXTAREA');
  await page.keyboard.press('Control+z');
  await waitForLines(named, 1_000_000);
  await named.dblclick();
  await page.getByRole('button', { name: '撤销' }).click();
  await waitForLines(named, 1_000_000);
  // Typing goes nowhere; a paste goes on a line of its own at the end.
  await named.press('5');
  await paste(named, '555');
  await waitForLines(named, 1_000_001);
  const { result, count } = await shrink(lastThree(page));
  assert.equal(`${result}\n${count}\n`, runCli(['run', '--set-file', `保留直选大底=${tempFile('kept', `${kMillionText}\n555`)}`]));
});

test('a long base on a phone scrolls inside its box, not the page', kLongTimeout, async () => {
  const page = await newPage({ width: 390, height: 844 });
  const named = lastThree(page).getByRole('textbox', { name: '保留直选大底' });
  await paste(named, kMillionText);
  await waitForLines(named, 1_000_000);
  const size = await named.boundingBox();
  assert.ok(size.height < 844, `the view is ${size.height} pixels tall`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);
});

test('a long text\'s lines are counted as the engine counts them, U+2028 and U+2029 included', kLongTimeout, async () => {
  const page = await newPage();
  const named = lastThree(page).getByRole('textbox', { name: '保留直选大底' });
  await paste(named, `${'123\u2028456\u2029'.repeat(10_000)}789\r\n012\r345`);
  await waitForLines(named, 20_003);
  const { count } = await shrink(lastThree(page));
  assert.equal(count, runCli(['run', '--set-file', `保留直选大底=${tempFile('separated', '123\n456\n789\n012\n345')}`]).split('\n')[1]);
});
