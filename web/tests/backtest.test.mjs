// 历史验证 in the page: draws loaded from a file, pasted, dropped, refused,
// kept and restored; the pane's figures, chart and table against
// numshrink-cli backtest for random schemes on both draw files; the 历史条件
// group of 更多条件 with and without draws; a run that needs draws it lacks.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { kTimeout, lastThree, lastTwo, runCli, sharedBrowser, shrink, tempFile } from './browser.mjs';

const browser = sharedBrowser();
const here = dirname(fileURLToPath(import.meta.url));
const kFc3d = join(here, '../../examples/fc3d_2011078-2016288.txt');
// The last 400 draws of the 排列三 file, as it is: a CSV with a header line.
const kPl3 = join(here, 'fixtures/pl3_2024142-2025189.csv');
const kFc3dLine = '2,000 期 · 2011078 至 2016288 · 上期 2016288 010';

function random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

async function chooseFile(page, button, path, name) {
  const chooser = page.waitForEvent('filechooser');
  await button.click();
  await (await chooser).setFiles({ name, mimeType: 'text/plain', buffer: readFileSync(path) });
}

async function openPane(page, caption = '后三') {
  await page.getByRole('button', { name: '历史验证', exact: true }).click();
  return page.getByRole('dialog', { name: `${caption}历史验证` });
}

async function loadDraws(page, pane, path, name) {
  await chooseFile(page, pane.getByRole('button', { name: '载入开奖数据' }), path, name);
  await page.getByRole('status').filter({ hasText: `已载入开奖数据 ${name}` }).waitFor();
}

async function openScheme(page, text) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: '打开方案…' }).click();
  await (await chooser).setFiles({ name: 'test.numshrink.json', mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.getByRole('status').filter({ hasText: '已打开方案 test.numshrink.json' }).waitFor();
}

// The pane's figures as numshrink-cli prints them, "name：value" a line.
async function shownFigures(pane) {
  return pane.getByRole('definition').evaluateAll((values) =>
    values.map((value) => `${value.previousElementSibling.textContent}：${value.textContent}`));
}

// The engine's panel table, as the page reads it.
async function panelsOf(page) {
  return page.evaluate(async () => {
    const { EngineClient } = await import('./engine_client.js');
    return new EngineClient(new URL('engine_worker.js', location.href)).call('panels');
  });
}

// A few value sets and history conditions, each listing a few random values.
function randomTexts(next, panel) {
  const families = [...panel.valueSets, ...panel.historySets];
  const texts = {};
  for (let i = 0; i < 3; ++i) {
    const family = families[next(families.length)];
    const count = Math.max(2, Math.ceil(family.values.length * 0.7));
    const listed = new Set(Array.from({ length: count }, () => family.values[next(family.values.length)]));
    texts[family.key] = family.values.filter((value) => listed.has(value)).join(' ');
  }
  if (panel.width === 3) texts.定胆码 = String(next(10)) + String(next(10)) + String(next(10));
  return texts;
}

test('the pane shows numshrink-cli backtest\'s figures and draws for random schemes on both draw files',
  { timeout: 240_000 }, async () => {
    const seed = Number(process.env.NUMSHRINK_SEED || Date.now() % 100_000);
    const next = random(seed);
    const page = await browser.newPage();
    await page.evaluate(() => {
      navigator.clipboard.writeText = async (text) => { window.copied = text; };
    });
    const panels = await panelsOf(page);
    for (const [path, name, last] of [[kFc3d, 'fc3d.txt', 120], [kPl3, 'pl3.csv', 60]]) {
      for (const panel of panels) {
        const caption = panel.width === 3 ? '后三' : '后二';
        const texts = randomTexts(next, panel);
        const scheme = JSON.stringify({ format: 'numshrink-scheme', version: 1, name: '随机', [panel.name]: texts });
        const said = `seed ${seed}, ${name}, ${JSON.stringify(texts)}`;
        await openScheme(page, scheme);
        // 历史验证 opens the pane of the panel chosen last.
        await (panel.width === 3 ? lastThree(page) : lastTwo(page)).getByRole('textbox').first().focus();
        const pane = await openPane(page, caption);
        await loadDraws(page, pane, path, name);
        await pane.getByRole('spinbutton', { name: '验证期数' }).fill(String(last));
        const file = tempFile('scheme.json', scheme);
        const args = ['backtest', file, '--draws', path, '--last', String(last), '--panel', panel.width === 3 ? 'three' : 'two'];
        const json = JSON.parse(runCli([...args, '--json']));
        const text = runCli(args);
        const chart = pane.getByRole('img');
        await pane.locator(`svg[role="img"] rect:nth-of-type(${json.draws_tested})`).waitFor(kTimeout);
        await page.waitForFunction(([element, summary]) => element.querySelector('svg')?.getAttribute('aria-label').startsWith(summary),
          [await pane.elementHandle(), `${json.draws_tested} 期中 ${json.hits} 期`]);
        const figures = text.slice(text.indexOf('\n验证期数')).trim().split('\n').slice(1);
        assert.deepEqual(await shownFigures(pane), figures, said);
        // One column per tested draw, oldest first, as tall as its 注数.
        const columns = await chart.locator('rect').evaluateAll((rects) => rects.map((rect) => ({
          height: Number(rect.getAttribute('height')), hit: rect.classList.contains('chart-hit'),
          tip: rect.querySelector('title').textContent,
        })));
        const most = Math.max(1, ...json.draws.map((draw) => draw.count));
        assert.equal(columns.length, json.draws.length, said);
        json.draws.forEach((draw, i) => {
          assert.equal(columns[i].hit, draw.hit, said);
          assert.ok(Math.abs(columns[i].height - Math.max(1, (draw.count / most) * 150)) < 1e-6, said);
          assert.match(columns[i].tip, new RegExp(`^${draw.issue} 期 · 开奖号 ${draw.number} · ${draw.count} 注`));
        });
        // The table copies as numshrink-cli prints it.
        await pane.getByRole('button', { name: '复制验证明细' }).click();
        await page.waitForFunction(() => window.copied !== undefined);
        assert.equal(await page.evaluate(() => window.copied), text.slice(0, text.indexOf('\n\n') + 1), said);
        await page.evaluate(() => { window.copied = undefined; });
        // A click on a column selects its draw's row.
        const index = next(json.draws.length);
        await chart.locator('rect').nth(index).dispatchEvent('click');
        assert.equal(await pane.getByRole('table', { name: '验证明细' }).locator('tr[aria-selected="true"] td').first()
          .textContent(), json.draws[index].issue, said);
        await pane.getByRole('button', { name: '关闭' }).click();
      }
    }
  });

test('draws load from a file, a paste and a drop; refusals are the engine\'s; kept and restored', kTimeout, async () => {
  const page = await browser.newPage();
  const pane = await openPane(page);
  const line = pane.getByLabel('开奖数据', { exact: true });
  assert.equal(await line.textContent(), '没有载入开奖数据');
  await loadDraws(page, pane, kFc3d, 'fc3d.txt');
  assert.equal(await line.textContent(), kFc3dLine);
  assert.equal((await line.getAttribute('title')).trimEnd(), runCli(['draws', kFc3d]).trimEnd());
  const omissions = await pane.getByRole('table', { name: '当前遗漏' }).locator('tr').evaluateAll((rows) =>
    rows.map((row) => [...row.children].map((cell) => cell.textContent).join('\t')));
  const cliOmissions = runCli(['draws', kFc3d]).trimEnd().split('\n').slice(-3);
  assert.deepEqual(omissions.slice(1), cliOmissions);
  // Refused: the engine's words, the draws loaded before stay.
  const box = pane.getByRole('textbox', { name: '粘贴开奖数据' });
  await box.fill('hello');
  await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.match(await message.locator('p').textContent(), /^粘贴的开奖数据：没有开奖号码行/);
  await message.getByRole('button', { name: '确定' }).click();
  assert.equal(await line.textContent(), kFc3dLine);
  await box.fill('2024001 1 2 3\n2024002 4 5 6\n2024003 7 8 9\n');
  await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
  await page.getByRole('status').filter({ hasText: '已载入开奖数据 粘贴的开奖数据' }).waitFor();
  assert.match(await line.textContent(), /^3 期 · 2024001 至 2024003 · 上期 2024003 789/);
  // Dropped on the page: told from a scheme by content.
  await page.locator('body').evaluate((element, text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'pl3.csv'));
    element.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, readFileSync(kPl3, 'utf8'));
  await page.getByRole('status').filter({ hasText: '已载入开奖数据 pl3.csv' }).waitFor();
  const pl3Line = await line.textContent();
  assert.match(pl3Line, /^400 期 · 2024142 至 2025189/);
  // Read again at the next start; a kept text the engine refuses is dropped with a note.
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  assert.equal(await (await openPane(page)).getByLabel('开奖数据', { exact: true }).textContent(), pl3Line);
  await page.evaluate(() => localStorage.setItem('numshrink.2.draws', JSON.stringify({ text: 'junk', name: 'old.txt' })));
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  assert.match(await page.getByRole('status').textContent(), /^没有恢复保存的开奖数据：old\.txt：/);
  assert.equal(await page.evaluate(() => localStorage.getItem('numshrink.2.draws')), null);
});

test('历史条件 in 更多条件: disabled without draws, counting with them', kTimeout, async () => {
  const page = await browser.newPage();
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).focus();
  await page.getByRole('button', { name: /^更多条件/ }).click();
  const pane = page.getByRole('dialog', { name: '后三更多条件' });
  const group = pane.getByRole('group', { name: '历史条件' });
  // Nothing to choose without draws: the line says why, and the chips are folded away.
  await group.getByText('没有载入开奖数据').waitFor();
  assert.equal(await group.getByRole('button', { name: /^重号 0/ }).count(), 0);
  await chooseFile(page, group.getByRole('button', { name: '载入开奖数据…' }), kFc3d, 'fc3d.txt');
  await group.getByRole('heading', { name: '历史条件 · 上期 2016288 期 010' }).waitFor();
  assert.equal(await group.getByRole('button', { name: /^重号 0/ }).isDisabled(), false);
  await group.getByText(kFc3dLine).waitFor();
  // The counts of a row add up to the whole set; choosing one keeps as many.
  const repeats = group.getByRole('group', { name: '重号', exact: true });
  const counts = await repeats.getByRole('button').filter({ hasText: /\d/ }).evaluateAll((chips) =>
    chips.filter((chip) => chip.classList.contains('chip')).map((chip) => Number(chip.lastChild.textContent)));
  assert.equal(counts.reduce((a, b) => a + b, 0), 1000);
  await repeats.getByRole('button', { name: /^重号 0：/ }).click();
  await pane.getByRole('status').filter({ hasText: `计${counts[0]}注` }).waitFor();
  await pane.getByRole('button', { name: '关闭' }).click();
  assert.equal((await shrink(lastThree(page))).count, `计${counts[0]}注`);
});

test('a run holding a history condition without draws says so and changes no result', kTimeout, async () => {
  const page = await browser.newPage();
  const panel = lastThree(page);
  await panel.getByRole('textbox', { name: '定胆码' }).fill('1');
  const before = await shrink(panel);
  await openScheme(page, JSON.stringify({ format: 'numshrink-scheme', version: 1, name: 'h', last_three: { 定胆码: '1', 重号: '0' } }));
  await panel.getByRole('button', { name: '缩水', exact: true }).click();
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.equal(await message.locator('p').textContent(), '“重号”是历史条件，要读开奖数据：请先载入开奖数据');
  assert.equal(await panel.getByRole('textbox', { name: '结果显示区' }).inputValue(), before.result);
  assert.equal(await panel.getByRole('textbox', { name: /注数$/ }).inputValue(), before.count);
});
