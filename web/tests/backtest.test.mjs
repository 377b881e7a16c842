// 历史验证 in the page: draws loaded from a file, pasted, dropped, refused,
// kept and restored, added to or replaced, read with a 位数, undone, and in
// the order the user gave them; the pane's figures, chart and table against
// numshrink-cli backtest for random schemes on both draw files, and its
// settings; the 历史条件 group of 更多条件 with and without draws; a run that
// needs draws it lacks.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  kTimeout, lastThree, lastTwo, moveAside, runCli, sharedBrowser, shrink, steerWorker, tellWorker, tempFile,
} from './browser.mjs';

const browser = sharedBrowser();
const here = dirname(fileURLToPath(import.meta.url));
const kFc3d = join(here, '../../examples/fc3d_2011078-2016288.txt');
// The last 400 draws of the 排列三 file, as it is: a CSV with a header line.
const kPl3 = join(here, 'fixtures/pl3_2024142-2025189.csv');
const kFc3dLine = '2,000 期 · 2011078 至 2016288 · 上期 2016288 010';
// The random schemes' seed: the same at every run unless NUMSHRINK_SEED
// gives another, and named in every failure, so that a failure runs again.
const kSeed = Number(process.env.NUMSHRINK_SEED || 20_251_190);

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
  { timeout: 240_000 }, async (t) => {
    const seed = kSeed;
    // Reported with the test's result, so a wait that times out names it too.
    t.diagnostic(`NUMSHRINK_SEED=${seed}`);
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
          assert.match(columns[i].tip, new RegExp(`^${draw.issue} 期 · 开奖号 ${draw.number} · ${draw.count} 注`), said);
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
  assert.match(await message.locator('p').textContent(), /^粘贴的开奖数据：没有 3 位号码的开奖号码行/);
  await message.getByRole('button', { name: '确定' }).click();
  assert.equal(await line.textContent(), kFc3dLine);
  await box.fill('2024001 1 2 3\n2024002 4 5 6\n2024003 7 8 9\n');
  await pane.getByRole('button', { name: '用粘贴的数据替换' }).click();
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
  // Headed as on the desktop, with the draw its conditions read under the heading.
  await group.getByText('上期 2016288 期 010', { exact: true }).waitFor();
  assert.equal(await group.getByRole('heading').textContent(), '历史条件');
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

test('pasted draws join those loaded, or replace them; 撤销载入 brings back the draws before, kept as well', kTimeout,
  async () => {
    const page = await browser.newPage();
    let pane = await openPane(page);
    const line = () => pane.getByLabel('开奖数据', { exact: true });
    const box = pane.getByRole('textbox', { name: '粘贴开奖数据' });
    const undo = () => pane.getByRole('button', { name: '撤销载入' });
    assert.equal(await undo().isDisabled(), true);
    await loadDraws(page, pane, kFc3d, 'fc3d.txt');
    // Today's draw and one held already: one added, the other counted once.
    await box.fill('2016288 0 1 0\n2016289 1 2 3\n');
    await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
    const merged = '2,001 期 · 2011078 至 2016289 · 上期 2016289 123';
    await page.getByRole('status').filter({ hasText: `已并入粘贴的开奖数据：新增 1 期，已有 1 期；${merged}` }).waitFor();
    assert.equal(await line().textContent(), merged);
    assert.equal(await box.inputValue(), '');
    // A held 期号 with another number: refused, nothing merged, the paste stays.
    await box.fill('2016289 9 9 9\n2016290 4 5 6\n');
    await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
    const message = page.getByRole('alertdialog', { name: '信息：' });
    assert.match(await message.locator('p').textContent(), /^粘贴的开奖数据：期号 2016289 的号码是 999/);
    await message.getByRole('button', { name: '确定' }).click();
    assert.equal(await line().textContent(), merged);
    assert.notEqual(await box.inputValue(), '');
    // 替换 takes the paste alone; 撤销载入 brings back the draws before it,
    // at the next visit too, and has nothing more to undo.
    await page.reload();
    await page.locator('html[data-ready]').waitFor();
    pane = await openPane(page);
    assert.equal(await line().textContent(), merged);
    await box.fill('2024001 1 2 3\n2024002 4 5 6\n');
    await pane.getByRole('button', { name: '用粘贴的数据替换' }).click();
    await page.getByRole('status').filter({ hasText: '已载入开奖数据 粘贴的开奖数据：2 期' }).waitFor();
    await undo().click();
    await page.getByRole('status').filter({ hasText: `已撤销载入：${merged}` }).waitFor();
    assert.equal(await line().textContent(), merged);
    assert.equal(await undo().isDisabled(), true);
    await page.reload();
    await page.locator('html[data-ready]').waitFor();
    pane = await openPane(page);
    assert.equal(await line().textContent(), merged);
  });

test('位数 reads the held draws again, and is kept with them', kTimeout, async () => {
  const page = await browser.newPage();
  let pane = await openPane(page);
  const line = () => pane.getByLabel('开奖数据', { exact: true });
  const width = () => pane.getByRole('combobox', { name: '位数' });
  await pane.getByRole('textbox', { name: '粘贴开奖数据' }).fill('2024001 1 2 3 4 5\n2024002 6 7 8 9 0\n');
  await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
  await page.getByRole('status').filter({ hasText: '上期 2024002 67890' }).waitFor();
  assert.equal(await width().inputValue(), '0');
  await width().selectOption({ label: '3 位' });
  await page.getByRole('status').filter({ hasText: '上期 2024002 678' }).waitFor();
  assert.match(await line().textContent(), /^2 期 · 2024001 至 2024002 · 上期 2024002 678$/);
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  pane = await openPane(page);
  assert.equal(await width().inputValue(), '3');
  assert.match(await line().textContent(), /上期 2024002 678$/);
  // Draws the width cannot read are refused; the choice goes back.
  await pane.getByRole('textbox', { name: '粘贴开奖数据' }).fill('2024001 1 2 3\n');
  await pane.getByRole('button', { name: '用粘贴的数据替换' }).click();
  await page.getByRole('status').filter({ hasText: '上期 2024001 123' }).waitFor();
  await width().selectOption({ label: '5 位' });
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.match(await message.locator('p').textContent(), /5 位号码/);
  await message.getByRole('button', { name: '确定' }).click();
  await page.waitForFunction((select) => select.value === '3', await width().elementHandle());
  assert.match(await line().textContent(), /上期 2024001 123$/);
});

test('a draw file past the limit is refused before it is read, as the desktop refuses it', kTimeout, async () => {
  const page = await browser.newPage(undefined, { prepare: steerWorker });
  const pane = await openPane(page);
  const { byteLimit } = await page.evaluate(() => new Promise((resolve) => {
    // The limit as the page reads it from the engine.
    import('./engine_client.js').then(({ EngineClient }) =>
      new EngineClient(new URL('engine_worker.js', location.href)).call('drawLimits').then(resolve));
  }));
  const chooser = page.waitForEvent('filechooser');
  await pane.getByRole('button', { name: '载入开奖数据' }).click();
  // From the disk: the browser reads the file, not the test.
  await (await chooser).setFiles(tempFile('大.txt', Buffer.alloc(byteLimit + 1, 0x31)));
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.equal(await message.locator('p').textContent(), `大.txt：超过 ${byteLimit} 字节，不像开奖数据文件`);
  await message.getByRole('button', { name: '确定' }).click();
  // Dropped: told from a scheme by its start, and refused as well.
  await page.locator('body').evaluate((element, size) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(size).fill(0x31)], '大.txt'));
    element.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, byteLimit + 1);
  assert.equal(await message.locator('p').textContent(), `大.txt：超过 ${byteLimit} 字节，不像开奖数据文件`);
  assert.deepEqual((await page.evaluate(() => window.engineCalls)).filter((method) => method === 'readDraws'), []);
});

// Pastes `text` as draws and presses 载入粘贴的数据.
async function addPasted(pane, text) {
  await pane.getByRole('textbox', { name: '粘贴开奖数据' }).fill(text);
  await pane.getByRole('button', { name: '载入粘贴的数据' }).click();
}

test('draws pasted while a dropped file is still read are added after it, not overwritten by it', kTimeout,
  async () => {
    const page = await browser.newPage(undefined, { prepare: steerWorker });
    const pane = await openPane(page);
    await tellWorker(page, { hold: 'looksLikeScheme' });
    await page.locator('body').evaluate((element, text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], 'pl3.csv'));
      element.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, readFileSync(kPl3, 'utf8'));
    await page.waitForFunction(() => window.engineCalls.includes('looksLikeScheme'));
    await addPasted(pane, '2025190 1 2 3\n');
    await tellWorker(page, { hold: false });
    await page.getByRole('status').filter({ hasText: '已并入粘贴的开奖数据：新增 1 期' }).waitFor();
    assert.match(await pane.getByLabel('开奖数据', { exact: true }).textContent(), /^401 期 · 2024142 至 2025190/);
  });

test('缩水 under way when new draws come runs again with them', kTimeout, async () => {
  const page = await browser.newPage(undefined, { prepare: steerWorker });
  const pane = await openPane(page);
  await loadDraws(page, pane, kPl3, 'pl3.csv');
  const panel = lastThree(page);
  await panel.getByRole('textbox', { name: '定胆码' }).fill('1');
  await tellWorker(page, { hold: 'runPanel' });
  const count = panel.getByRole('textbox', { name: /注数$/ });
  await count.evaluate((element) => { element.value = ''; });
  await panel.getByRole('button', { name: '缩水', exact: true }).click();
  await loadDraws(page, pane, kFc3d, 'fc3d.txt');
  await tellWorker(page, { hold: false });
  await page.waitForFunction((element) => element.value !== '', await count.elementHandle());
  assert.equal((await page.evaluate(() => window.engineCalls)).filter((method) => method === 'runPanel').length, 2);
});

test('draws the storage refuses leave the draws kept before for the next visit', kTimeout, async () => {
  const page = await browser.newPage();
  const pane = await openPane(page);
  await loadDraws(page, pane, kPl3, 'pl3.csv');
  await page.evaluate(() => {
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function setItem(name, value) {
      if (name.endsWith('.draws')) throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, name, value);
    };
  });
  await chooseFile(page, pane.getByRole('button', { name: '载入开奖数据' }), kFc3d, 'fc3d.txt');
  await pane.getByLabel('开奖数据', { exact: true }).filter({ hasText: kFc3dLine }).waitFor();
  const said = await page.getByRole('status').filter({ hasText: /已载入开奖数据|开奖数据过大/ }).textContent();
  await page.reload();
  await page.locator('html[data-ready]').waitFor();
  assert.match(await (await openPane(page)).getByLabel('开奖数据', { exact: true }).textContent(), /^400 期/);
  assert.match(said, /^开奖数据过大，浏览器没有保存它/);
});

test('验证期数 starts at the engine\'s default; past the most the draws allow it is cut, with a note', kTimeout,
  async () => {
    const page = await browser.newPage();
    const pane = await openPane(page);
    await loadDraws(page, pane, kFc3d, 'fc3d.txt');
    const last = pane.getByRole('spinbutton', { name: '验证期数' });
    assert.equal(await last.inputValue(), '100');
    assert.equal(await last.getAttribute('max'), '1999');
    await last.fill('5000');
    await pane.getByRole('status').filter({ hasText: '验证期数 5000 超过最多的 1999 期，按 1999 期验证' }).waitFor();
    assert.equal(await pane.locator('svg[role="img"] rect').count(), 1999);
  });

test('an empty 奖金 is refused as numshrink-cli refuses it, not counted as 0 元', kTimeout, async () => {
  const page = await browser.newPage();
  const pane = await openPane(page);
  await loadDraws(page, pane, kFc3d, 'fc3d.txt');
  await pane.getByRole('definition').first().waitFor();
  await pane.getByRole('spinbutton', { name: '奖金' }).fill('');
  await pane.getByRole('status').filter({ hasText: '奖金应为 0 至 100000000 元' }).waitFor();
  assert.equal(await pane.getByRole('definition').count(), 0);
});

test('后二\'s 遗漏 lists 十位 and 个位 alone, as numshrink-cli draws gives them', kTimeout, async () => {
  const page = await browser.newPage();
  await lastTwo(page).getByRole('textbox').first().focus();
  const pane = await openPane(page, '后二');
  await loadDraws(page, pane, kFc3d, 'fc3d.txt');
  const omissions = await pane.getByRole('table', { name: '当前遗漏' }).locator('tr').evaluateAll((rows) =>
    rows.map((row) => [...row.children].map((cell) => cell.textContent).join('\t')));
  assert.deepEqual(omissions.slice(1), runCli(['draws', kFc3d]).trimEnd().split('\n').slice(-2));
});

test('按容错 follows the ticks and 允许错 of 条件统计与容错', kTimeout, async () => {
  const page = await browser.newPage();
  await openScheme(page, JSON.stringify({
    format: 'numshrink-scheme', version: 1, name: 't', last_three: { 定胆码: '1', 和值: '10 11 12 13 14 15' },
    tolerance: { last_three: { conditions: ['定胆码', '和值'], min: 0, max: 1 } },
  }));
  const pane = await openPane(page);
  await loadDraws(page, pane, kFc3d, 'fc3d.txt');
  // What the pane shows of its backtest, once it differs from `before`: its
  // figures, or why there are none.
  const shown = async (before) => {
    const handle = await pane.elementHandle();
    await page.waitForFunction(([element, text]) => {
      const now = element.querySelector('p[role="status"]').textContent + element.querySelector('dl').textContent;
      return now !== '' && now !== text;
    }, [handle, before]);
    return handle.evaluate((element) =>
      element.querySelector('p[role="status"]').textContent + element.querySelector('dl').textContent);
  };
  const plain = await shown('');
  await pane.getByRole('checkbox', { name: '按容错' }).check();
  const both = await shown(plain);
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const statistics = page.getByRole('dialog', { name: '条件统计与容错' });
  const tick = statistics.getByRole('checkbox', { name: '容错 定胆码' });
  await tick.waitFor();
  await moveAside(statistics);
  // The panes may overlap: the box is used as a keyboard would.
  const toggle = () => tick.evaluate((box) => box.click());
  await toggle();
  const one = await shown(both);
  await toggle();
  assert.equal(await shown(one), both);
  await statistics.getByRole('spinbutton').nth(1).fill('0');
  await shown(both);
});
