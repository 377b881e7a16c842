// 条件统计与容错 in a pane: the counts, the tolerant run and 查号 as
// numshrink-cli stats, tolerant and check give them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, sharedBrowser, runCli } from './browser.mjs';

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

  await pane.getByRole('textbox', { name: '查号' }).fill('456');
  await pane.getByRole('button', { name: '查号', exact: true }).click();
  await assert.doesNotReject(pane.getByText('456 错 3 个：定百位 定十位 定个位').waitFor());

  // Typing in the panel updates the table.
  await panel.getByRole('textbox', { name: '定个位' }).fill('');
  await table.getByRole('row', { name: /定个位/ }).waitFor({ state: 'detached' });
});
