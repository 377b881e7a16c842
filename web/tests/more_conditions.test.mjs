// 更多条件 in a pane per panel: chips that run as numshrink-cli --set runs
// the value sets, what-if counts that add up to the result and follow the
// boxes, 清 and 全部清空, the header entry that tells what is filled, the
// chips kept over a reload, and the pane on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, lastTwo, moveAside, sharedBrowser, runCli, shrink } from './browser.mjs';

const browser = sharedBrowser();

const entry = (page) => page.getByRole('button', { name: /^更多条件/ });
const paneOf = (page, name) => page.getByRole('dialog', { name: `${name}更多条件` });
const chip = (pane, key, value) => pane.getByRole('group', { name: key, exact: true })
  .getByRole('button', { name: new RegExp(`^${key} ${value}：`) });

// The count a chip shows, once the counts have come.
async function chipCount(pane, key, value) {
  const name = await chip(pane, key, value).getAttribute('aria-label');
  return Number(name.match(/：(\d+)注$/)[1]);
}

// Waits until the pane's counts answer the panel as it is now.
async function settled(pane, key, value, count) {
  await pane.getByRole('group', { name: key, exact: true })
    .getByRole('button', { name: `${key} ${value}：${count}注`, exact: true }).waitFor();
}

for (const { name, panelOf, boxes, chips, cli } of [
  { name: '后三', panelOf: lastThree, boxes: { 定胆码: '1' }, chips: { 和值: ['10', '11', '12'] },
    cli: ['--set', '定胆码=1', '--set', '和值=10-12'] },
  { name: '后二', panelOf: lastTwo, boxes: { 保留胆码: '3' }, chips: { 奇偶定位: ['奇奇', '奇偶'], 和值: ['3', '5', '7', '9'] },
    cli: ['--panel', 'two', '--set', '保留胆码=3', '--set', '奇偶定位=奇奇,奇偶', '--set', '和值=3 5 7 9'] },
]) {
  test(`${name}: chips run as numshrink-cli --set, their counts add up to the result`, kTimeout, async () => {
    const page = await browser.newPage();
    const panel = panelOf(page);
    // The header opens the pane of the panel that had the focus last.
    for (const [key, text] of Object.entries(boxes)) await panel.getByRole('textbox', { name: key }).fill(text);
    await entry(page).click();
    const pane = paneOf(page, name);
    for (const [key, values] of Object.entries(chips)) {
      for (const value of values) {
        await chip(pane, key, value).click();
        await page.waitForFunction((element) => element.getAttribute('aria-pressed') === 'true',
          await chip(pane, key, value).elementHandle());
      }
    }
    const expected = runCli(['run', ...cli]);
    const total = pane.getByRole('status', { name: `${name}缩水的注数` });
    await total.filter({ hasText: expected.split('\n')[1] }).waitFor();
    await moveAside(pane);
    const { result, count } = await shrink(panel);
    assert.equal(`${result}\n${count}\n`, expected);
    for (const [key, values] of Object.entries(chips)) {
      assert.equal(await pane.getByRole('textbox', { name: `${key}保留的值`, exact: true }).inputValue(), values.join(' '));
      let sum = 0;
      for (const value of values) sum += await chipCount(pane, key, value);
      assert.equal(`计${sum}注`, count, key);
    }
    assert.equal(await entry(page).textContent(), `更多条件（${name} ${Object.keys(chips).length} 项）`);
  });
}

test('counts follow the boxes; 清 empties a row and 全部清空 the pane', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: /^更多条件/ }).click();
  const pane = paneOf(page, '后三');
  const count = (sets) => Number(runCli(['run', '--panel', 'three', ...sets.flatMap((set) => ['--set', set])]).match(/计(\d+)注/)[1]);
  await settled(pane, '和值', '10', count(['和值=10']));
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  await settled(pane, '和值', '10', count(['定胆码=1', '和值=10']));
  // A filled row leaves its own counts as they were, and narrows the others'.
  await chip(pane, '形态', '组六').click();
  await settled(pane, '形态', '组三', count(['定胆码=1', '形态=组三']));
  await settled(pane, '和值', '10', count(['定胆码=1', '形态=组六', '和值=10']));
  await chip(pane, '奇偶比', '2:1').click();
  await entry(page).filter({ hasText: '更多条件（后三 2 项）' }).waitFor();
  assert.match(await entry(page).getAttribute('title'), /^后三 形态：组六\n后三 奇偶比：2:1$/);

  await pane.getByRole('button', { name: '清空形态', exact: true }).click();
  await entry(page).filter({ hasText: '更多条件（后三 1 项）' }).waitFor();
  assert.equal(await pane.getByRole('textbox', { name: '形态保留的值', exact: true }).inputValue(), '');
  assert.equal(await chip(pane, '形态', '组六').getAttribute('aria-pressed'), 'false');
  await settled(pane, '和值', '10', count(['定胆码=1', '奇偶比=2:1', '和值=10']));

  await pane.getByRole('button', { name: '全部清空更多条件' }).click();
  await entry(page).filter({ hasText: /^更多条件$/ }).waitFor();
  assert.equal(await chip(pane, '奇偶比', '2:1').getAttribute('aria-pressed'), 'false');
  // The form's boxes are not the pane's to empty.
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '1');
  await moveAside(pane);
  assert.equal((await shrink(lastThree(page))).count, runCli(['run', '--set', '定胆码=1']).split('\n')[1]);
});

test('chips are kept over a reload; statistics and 查号 take them, 清空 leaves them', kTimeout, async () => {
  const page = await browser.newPage();
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  await entry(page).click();
  await chip(paneOf(page, '后三'), '和值', '10').click();
  await entry(page).filter({ hasText: '更多条件（后三 1 项）' }).waitFor();
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  await entry(page).filter({ hasText: '更多条件（后三 1 项）' }).waitFor();
  await entry(page).click();
  const pane = paneOf(page, '后三');
  await page.waitForFunction((element) => element.value === '10',
    await pane.getByRole('textbox', { name: '和值保留的值', exact: true }).elementHandle());
  assert.equal(await chip(pane, '和值', '10').getAttribute('aria-pressed'), 'true');

  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const table = page.getByRole('dialog', { name: '条件统计与容错' }).getByRole('table', { name: '条件统计' });
  await table.getByRole('row', { name: /和值/ }).waitFor();
  const rows = await table.getByRole('row').evaluateAll((all) => all.map((row) =>
    [...row.cells].slice(0, 4).map((c) => c.textContent).join('\t')));
  assert.equal(`${rows.join('\n')}\n`, runCli(['stats', '--set', '定胆码=1', '--set', '和值=10']).split('\n\n')[0] + '\n');
  const statistics = page.getByRole('dialog', { name: '条件统计与容错' });
  await statistics.getByRole('textbox', { name: '查号' }).fill('123');
  await statistics.getByRole('button', { name: '查号', exact: true }).click();
  await statistics.getByText('123：错1个 — 和值').waitFor();

  // The panel's 清空 empties the form's boxes only, as on the desktop.
  await moveAside(pane);
  await lastThree(page).getByRole('button', { name: '清空' }).click();
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '');
  assert.equal(await entry(page).textContent(), '更多条件（后三 1 项）');
});

for (const width of [360, 390]) {
  test(`on a ${width}-pixel phone the pane follows the tab, its chips wrap and are big enough to touch`, kTimeout, async () => {
    const page = await browser.newPage({ width, height: 844 });
    await page.getByRole('tab', { name: '后二' }).click();
    await entry(page).click();
    const pane = paneOf(page, '后二');
    await settled(pane, '和值', '9', 10);
    const layout = await pane.evaluate((element) => ({
      scroll: document.documentElement.scrollWidth,
      chips: [...element.querySelectorAll('[aria-pressed]')].filter((chip) => chip.checkVisibility()).map((chip) => chip.getBoundingClientRect().toJSON()),
    }));
    assert.equal(layout.scroll, width);
    for (const box of layout.chips) {
      assert.ok(box.right <= width && box.left >= 0, `chip at ${box.left}-${box.right}`);
      assert.ok(box.height >= 40 && box.width >= 40, `chip of ${box.width} x ${box.height}`);
    }
    await chip(pane, '形态', '对子').click();
    await entry(page).filter({ hasText: '更多条件（后二 1 项）' }).waitFor();
    assert.equal((await shrink(lastTwo(page))).count, '计10注');
  });
}
