// 条件统计与容错 in a pane: the counts, the tolerant run and 查号 as
// numshrink-cli stats, tolerant and check give them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { kTimeout, lastThree, lastTwo, runCli, sharedBrowser, steerWorker, tellWorker } from './browser.mjs';

const browser = sharedBrowser();

const kSets = ['--set', '定百位=1', '--set', '定十位=2', '--set', '定个位=3'];

test('statistics, 容错 and 查号 follow the panel as numshrink-cli does', kTimeout, async () => {
  const page = await browser.newPage();
  const panel = lastThree(page);
  for (const [key, digits] of [['定百位', '1'], ['定十位', '2'], ['定个位', '3']]) {
    await panel.getByRole('textbox', { name: key }).fill(digits);
  }
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  const table = pane.getByRole('table', { name: '条件统计' });
  await table.getByRole('row', { name: /定个位/ }).waitFor();
  const rows = await table.getByRole('row').evaluateAll((all) => all.map((row) =>
    [...row.cells].slice(0, 4).map((c) => c.textContent).join('\t')));
  const histogram = await pane.getByRole('table', { name: '错误数分布' }).getByRole('row')
    .evaluateAll((all) => all.map((row) => [...row.cells].map((c) => c.textContent).join('\t')));
  assert.equal(`${rows.join('\n')}\n\n${histogram.join('\n')}\n`, runCli(['stats', ...kSets]));

  await pane.getByRole('checkbox', { name: '容错 定百位' }).check();
  await pane.getByRole('spinbutton', { name: '允许错' }).fill('1');
  await pane.getByRole('spinbutton', { name: '至' }).fill('1');
  await pane.getByRole('button', { name: '容错缩水' }).click();
  const count = pane.getByRole('status', { name: '容错注数' });
  await page.waitForFunction((element) => element.textContent !== '', await count.elementHandle());
  assert.equal(`${await pane.getByRole('textbox', { name: '容错结果' }).inputValue()}\n${await count.textContent()}\n`,
    runCli(['tolerant', ...kSets, '--tick', '定百位', '--min', '1', '--max', '1']));

  // 查号 reads and words as the desktop: spaces around and full-width digits are taken.
  const verdict = pane.getByRole('status', { name: '查号结果' });
  for (const [typed, answer] of [
    ['456', '456：错3个 — 定百位、定十位、定个位'],
    ['\u3000１２４ ', '124：错1个 — 定个位'],
    ['123', '123：全部通过'],
    ['12a', '请输入3位数字，如 123'],
  ]) {
    await pane.getByRole('textbox', { name: '查号' }).fill(typed);
    await pane.getByRole('button', { name: '查号', exact: true }).click();
    await page.waitForFunction(([element, text]) => element.textContent === text,
      [await verdict.elementHandle(), answer]);
  }

  // Typing in the panel updates the table.
  await panel.getByRole('textbox', { name: '定个位' }).fill('');
  await table.getByRole('row', { name: /定个位/ }).waitFor({ state: 'detached' });
});

test('a tolerant run of a panel left for the other is not shown', kTimeout, async () => {
  const page = await browser.newPage();
  await lastThree(page).getByRole('textbox', { name: '定百位' }).fill('1');
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  await pane.getByRole('checkbox', { name: '容错 定百位' }).check();
  const run = await pane.getByRole('button', { name: '容错缩水' }).elementHandle();
  await pane.getByRole('combobox').evaluate((chooser, button) => {
    button.click();
    chooser.value = 'last_two';
    chooser.dispatchEvent(new Event('change'));
  }, run);
  // The chosen panel's statistics are asked after the run: once they show, its answer has come.
  await pane.getByRole('table', { name: '错误数分布' }).getByRole('row', { name: /^0 100$/ }).waitFor();
  assert.equal(await pane.getByRole('textbox', { name: '容错结果' }).inputValue(), '');
  assert.equal(await pane.getByRole('status', { name: '容错注数' }).textContent(), '');
});

test('a tolerant run under way when new draws come runs again with them', kTimeout, async () => {
  const page = await browser.newPage(undefined, { prepare: steerWorker });
  await lastThree(page).getByRole('textbox', { name: '定百位' }).fill('1');
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  await pane.getByRole('checkbox', { name: '容错 定百位' }).check();
  await tellWorker(page, { hold: 'tolerantRun' });
  await pane.getByRole('button', { name: '容错缩水' }).click();
  await page.locator('body').evaluate((element, text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'fc3d.txt'));
    element.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, readFileSync(new URL('../../examples/fc3d_2011078-2016288.txt', import.meta.url), 'utf8'));
  await page.getByRole('status').filter({ hasText: '已载入开奖数据 fc3d.txt' }).waitFor();
  await tellWorker(page, { hold: false });
  await pane.getByRole('status', { name: '容错注数' }).filter({ hasText: /\d/ }).waitFor();
  assert.equal((await page.evaluate(() => window.engineCalls)).filter((method) => method === 'tolerantRun').length, 2);
});

test('a tick of a condition emptied is dropped, as on the desktop', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '定百位' });
  await box.fill('1');
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  await pane.getByRole('checkbox', { name: '容错 定百位' }).check();
  await box.fill('');
  await pane.getByRole('checkbox', { name: '容错 定百位' }).waitFor({ state: 'detached' });
  await box.fill('2');
  assert.equal(await pane.getByRole('checkbox', { name: '容错 定百位' }).isChecked(), false);
});

test('each pane follows its own panel, and a newer change drops the older work queued', kTimeout, async () => {
  const page = await browser.newPage(undefined, { prepare: async (opened) => {
    await steerWorker(opened);
    await opened.clock.install();
  } });
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  await page.getByRole('button', { name: /^更多条件/ }).click();
  const table = page.getByRole('dialog', { name: '条件统计与容错' }).getByRole('table', { name: '条件统计' });
  await table.getByRole('row').first().waitFor();
  await page.clock.runFor(1000);
  const panesAsked = async () => (await page.evaluate(() => window.engineCalls))
    .filter((method) => method === 'statistics' || method === 'whatIfCounts').length;
  // Both panes show the last-three panel: typing in the other asks nothing.
  const before = await panesAsked();
  await lastTwo(page).getByRole('textbox', { name: '保留胆码' }).fill('1');
  await page.clock.runFor(1000);
  assert.equal(await panesAsked(), before);
  // While the worker is busy, three changes in turn send one piece of work each pane.
  await tellWorker(page, { hold: true });
  for (const digits of ['1', '12', '123']) {
    await lastThree(page).getByRole('textbox', { name: '定百位' }).fill(digits);
    await page.clock.runFor(1000);
  }
  assert.ok(await panesAsked() <= before + 2, `${await panesAsked() - before} asked`);
  await tellWorker(page, { hold: false });
  // The panes show the last change: 定百位 123 keeps 300 numbers.
  await page.getByRole('dialog', { name: '后三更多条件' }).getByRole('status').filter({ hasText: '计300注' }).waitFor();
  await table.getByRole('row', { name: /^定百位 700 700 700\b/ }).waitFor();
  assert.equal(await panesAsked(), before + 4);
});
