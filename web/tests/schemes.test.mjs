// Schemes in the page: opened from a file, changed, saved as a download that
// numshrink-cli reads, value sets (更多条件) included; refused files named in
// the desktop's words; hostile texts shown as text and never run.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { kTimeout, lastThree, lastTwo, moveAside, sharedBrowser, paste, runCli, shrink } from './browser.mjs';

const browser = sharedBrowser();

async function openScheme(page, name, text) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: '打开方案…' }).click();
  await (await chooser).setFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
  // Opened (the status names the file) or refused (a message).
  await page.getByRole('status').filter({ hasText: `已打开方案 ${name}` }).or(page.getByRole('alertdialog')).waitFor();
}

const scheme = (panels) => JSON.stringify({ format: 'numshrink-scheme', version: 1, name: '每日', ...panels });

test('a scheme opened, changed and saved is read back by numshrink-cli', kTimeout, async () => {
  const page = await browser.newPage();
  await lastTwo(page).getByRole('textbox', { name: '保留胆码' }).fill('5');
  await openScheme(page, 'daily.numshrink.json', scheme({ last_three: { 定胆码: '1', 保留直选大底: '123\r\n456' } }));
  const panel = lastThree(page);
  assert.equal(await panel.getByRole('textbox', { name: '定胆码' }).inputValue(), '1');
  assert.equal(await panel.getByRole('textbox', { name: '保留直选大底' }).inputValue(), '123\n456');
  // The other panel stays as it was.
  assert.equal(await lastTwo(page).getByRole('textbox', { name: '保留胆码' }).inputValue(), '5');
  await panel.getByRole('textbox', { name: '杀百位' }).fill('4');
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: '保存方案…' }).click();
  const saved = await download;
  assert.equal(saved.suggestedFilename(), '每日.numshrink.json');
  const path = await saved.path();
  assert.equal(runCli(['run', path, '--panel', 'three']), `123\n计1注\n`);
  assert.deepEqual(JSON.parse(readFileSync(path, 'utf8')).last_three,
    { 定胆码: '1', 杀百位: '4', 保留直选大底: '123\r\n456' });
  assert.equal(`${(await shrink(panel)).result}\n`, runCli(['run', path, '--panel', 'three']).split('\n')[0] + '\n');
  // Kept among the recent schemes.
  assert.ok(await page.getByRole('group', { name: '最近方案' }).getByRole('button', { name: 'daily.numshrink.json' }).isVisible());
});

test('撤销 or Ctrl+Z puts back what the boxes held before a scheme was opened', kTimeout, async () => {
  const page = await browser.newPage();
  const panel = lastThree(page);
  const before = { 定胆码: '5', 杀百位: '4', 保留直选大底: '111\n222' };
  for (const [name, text] of Object.entries(before)) await panel.getByRole('textbox', { name }).fill(text);
  const opened = scheme({ last_three: { 定胆码: '1', 保留直选大底: '123\r\n456' } });
  const shown = async () => Object.fromEntries(await Promise.all(Object.keys(before).map(
    async (name) => [name, await panel.getByRole('textbox', { name }).inputValue()])));
  for (const undo of [() => page.getByRole('button', { name: '撤销' }).click(),
    () => page.getByRole('button', { name: '打开方案…' }).press('Control+z')]) {
    await openScheme(page, 'daily.numshrink.json', opened);
    assert.deepEqual(await shown(), { 定胆码: '1', 杀百位: '', 保留直选大底: '123\n456' });
    await undo();
    assert.deepEqual(await shown(), before);
  }
  assert.equal((await shrink(panel)).count, runCli(['run', '--set', '定胆码=5', '--set', '杀百位=4',
    '--set', '保留直选大底=111\r\n222']).split('\n')[1]);
  // Typing after the open is not undone by it.
  await openScheme(page, 'daily.numshrink.json', opened);
  await panel.getByRole('textbox', { name: '定胆码' }).pressSequentially('2');
  assert.equal(await page.getByRole('button', { name: '撤销' }).isVisible(), false);
});

// The saved download's path and its JSON.
async function saveScheme(page) {
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: '保存方案…' }).click();
  const path = await (await download).path();
  return { path, saved: JSON.parse(readFileSync(path, 'utf8')) };
}

// The 容错 settings an opened scheme holds are saved again, fitted as the
// desktop fits them to the conditions still filled.
for (const { name, change, tolerance } of [
  { name: 'kept when another box changed', change: { 杀百位: '4' },
    tolerance: { last_three: { conditions: ['定胆码', '杀十位'], min: 1, max: 2 } } },
  { name: 'fitted when a ticked box was emptied', change: { 杀十位: '' },
    tolerance: { last_three: { conditions: ['定胆码'], min: 1, max: 1 } } },
  { name: 'dropped when every ticked box was emptied', change: { 定胆码: '', 杀十位: '' }, tolerance: undefined },
]) {
  test(`a scheme's tolerance is ${name}`, kTimeout, async () => {
    const page = await browser.newPage();
    await openScheme(page, 'tolerant.json', scheme({
      last_three: { 定胆码: '1', 杀十位: '5', 杀个位: '6' },
      last_two: { 保留胆码: '3' },
      tolerance: { last_three: { conditions: ['定胆码', '杀十位'], min: 1, max: 2 } },
    }));
    for (const [box, text] of Object.entries(change)) {
      await lastThree(page).getByRole('textbox', { name: box }).fill(text);
    }
    const { path, saved } = await saveScheme(page);
    assert.deepEqual(saved.tolerance, tolerance);
    // numshrink-cli refuses settings that do not hold for the file's conditions.
    runCli(['tolerant', path, '--panel', 'three']);
  });
}

test('a scheme opened without a tolerance saves none, whatever an earlier one held', kTimeout, async () => {
  const page = await browser.newPage();
  await openScheme(page, 'tolerant.json', scheme({
    last_three: { 定胆码: '1' }, tolerance: { last_three: { conditions: ['定胆码'], min: 0, max: 1 } },
  }));
  await openScheme(page, 'plain.json', scheme({ last_three: { 定胆码: '1' } }));
  assert.equal((await saveScheme(page)).saved.tolerance, undefined);
});

test('the statistics pane shows an opened scheme\'s tolerance, and save writes what it shows', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  await openScheme(page, 'tolerant.json', scheme({
    last_three: { 定胆码: '1', 杀十位: '5', 杀个位: '6' },
    tolerance: { last_three: { conditions: ['定胆码', '杀十位'], min: 1, max: 2 } },
  }));
  const tick = (key) => pane.getByRole('checkbox', { name: `容错 ${key}` });
  await tick('杀个位').waitFor();
  assert.deepEqual([await tick('定胆码').isChecked(), await tick('杀十位').isChecked(), await tick('杀个位').isChecked()],
    [true, true, false]);
  assert.equal(await pane.getByRole('spinbutton', { name: '允许错' }).inputValue(), '1');
  assert.equal(await pane.getByRole('spinbutton', { name: '至' }).inputValue(), '2');
  await tick('定胆码').uncheck();
  await tick('杀个位').check();
  await pane.getByRole('spinbutton', { name: '允许错' }).fill('0');
  assert.deepEqual((await saveScheme(page)).saved.tolerance,
    { last_three: { conditions: ['杀十位', '杀个位'], min: 0, max: 2 } });
});

test('on a phone the scheme actions sit in a menu named 方案', kTimeout, async () => {
  const page = await browser.newPage({ width: 390, height: 844 });
  assert.equal(await page.getByRole('button', { name: '打开方案…' }).isVisible(), false);
  await page.getByRole('button', { name: '方案', exact: true }).click();
  await openScheme(page, 'phone.json', scheme({ last_two: { 删除胆码: '0' } }));
  await page.getByRole('tab', { name: '后二' }).click();
  assert.equal(await lastTwo(page).getByRole('textbox', { name: '删除胆码' }).inputValue(), '0');
});

test('a refused scheme is named in a message and changes nothing', kTimeout, async () => {
  const page = await browser.newPage();
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('7');
  await openScheme(page, 'bad.json', scheme({ last_three: { 定胆码: '12345678901' } }));
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.match(await message.textContent(), /bad\.json/);
  await message.getByRole('button', { name: '确定' }).click();
  assert.equal(await lastThree(page).getByRole('textbox', { name: '定胆码' }).inputValue(), '7');
});

test('a scheme with value sets opens with its chips on, runs as numshrink-cli runs it, and saves them back', kTimeout, async () => {
  const page = await browser.newPage();
  const panel = lastThree(page);
  // A value set the scheme's panel leaves out is emptied, as a box is.
  await page.getByRole('button', { name: /^更多条件/ }).click();
  const pane = page.getByRole('dialog', { name: '后三更多条件' });
  const row = (key) => pane.getByRole('group', { name: key, exact: true });
  await row('奇偶比').getByRole('button', { name: /^奇偶比 2:1：/ }).click();
  await page.getByRole('button', { name: '更多条件（后三 1 项）' }).waitFor();
  const text = scheme({ last_three: { 定胆码: '1', 和值: '12,10-11', 形态: '组六' } });
  const folder = mkdtempSync(join(tmpdir(), 'numshrink-schemes-'));
  writeFileSync(join(folder, 'more.json'), text);
  await openScheme(page, 'more.json', text);
  await page.getByRole('button', { name: '更多条件（后三 2 项）' }).waitFor();
  await page.waitForFunction((element) => element.value === '10 11 12',
    await pane.getByRole('textbox', { name: '和值保留的值', exact: true }).elementHandle());
  const pressed = async (key) => row(key).getByRole('button', { pressed: true })
    .evaluateAll((chips) => chips.map((chip) => chip.firstChild.textContent));
  assert.deepEqual([await pressed('和值'), await pressed('形态'), await pressed('奇偶比')],
    [['10', '11', '12'], ['组六'], []]);
  await moveAside(pane);
  const { result, count } = await shrink(panel);
  assert.equal(`${result}\n${count}\n`, runCli(['run', join(folder, 'more.json')]));
  // Shown in its row, the text is kept as the row shows it.
  const { path, saved } = await saveScheme(page);
  assert.deepEqual(saved.last_three, { 定胆码: '1', 和值: '10 11 12', 形态: '组六' });
  assert.equal(runCli(['run', path, '--panel', 'three']), `${result}\n${count}\n`);
});

test('hostile scheme texts are shown as text, nothing runs', kTimeout, async () => {
  const page = await browser.newPage();
  let dialogs = 0;
  page.on('dialog', (dialog) => { dialogs += 1; dialog.dismiss(); });
  const hostile = '<img src=x onerror="window.ran=1">';
  const closing = '</textarea><script>window.ran=2</script>';
  await openScheme(page, '<img src=x onerror=alert(1)>.json',
    scheme({ name: '<b>x</b>', last_three: { '胆组①': hostile, 保留直选大底: closing } }));
  assert.equal(await lastThree(page).getByRole('textbox', { name: '胆组①' }).inputValue(), hostile);
  assert.equal(await lastThree(page).getByRole('textbox', { name: '保留直选大底' }).inputValue(), closing);
  // A run's answer comes after anything the opened texts could have started.
  await shrink(lastThree(page));
  assert.equal(await page.evaluate(() => window.ran), undefined);
  assert.equal(await page.locator('img[src="x"]').count(), 0);
  assert.equal(dialogs, 0);
  assert.match(await page.getByRole('status').textContent(), /<img src=x onerror=alert\(1\)>\.json/);
});

test('a 16 MB paste is refused with the desktop\'s message', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '删除直选大底' });
  await box.fill('123');
  await paste(box, '7'.repeat(16 * 1024 * 1024));
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.equal(await message.locator('p').textContent(),
    '粘贴的内容过长，没有粘贴。\n每个号码框最多容纳 8000000 个字符、2000000 行。');
  assert.equal(await box.inputValue(), '123');
});

// Drops on the page as a file manager or another page makes them: `files`
// as {name, text}, or `text` alone. Answers whether the page took the drop
// (the browser's own drop was cancelled).
async function drop(target, { files = [], text }) {
  return target.evaluate((element, [dropped, dragged]) => {
    const data = new DataTransfer();
    for (const { name, text } of dropped) data.items.add(new File([text], name));
    if (dragged !== undefined) data.setData('text/plain', dragged);
    const options = { dataTransfer: data, bubbles: true, cancelable: true };
    element.dispatchEvent(new DragEvent('dragover', options));
    return !element.dispatchEvent(new DragEvent('drop', options));
  }, [files, text]);
}

test('a file dropped opens as what it holds, files dropped together are named, text is left to the box', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '定胆码' });
  await box.fill('7');
  assert.equal(await drop(box, { text: '123' }), false);
  const message = page.getByRole('alertdialog', { name: '信息：' });
  // Neither a scheme nor draws: the draw reader's refusal names the file.
  for (const [files, said] of [
    [[{ name: 'photo.png', text: 'not a scheme' }], /^photo\.png：/],
    [[{ name: 'a.numshrink.json', text: '{}' }, { name: 'b.txt', text: '' }], /^“a\.numshrink\.json”、“b\.txt” 一次只能打开一个文件/],
  ]) {
    assert.equal(await drop(box, { files }), true);
    assert.match(await message.locator('p').textContent(), said);
    await message.getByRole('button', { name: '确定' }).click();
    assert.equal(await box.inputValue(), '7');
  }
  // A scheme is told by its content, whatever its name.
  assert.equal(await drop(page.locator('body'), { files: [{ name: 'Daily.TXT', text: scheme({ last_three: { 定胆码: '1' } }) }] }), true);
  await page.getByRole('status').filter({ hasText: '已打开方案 Daily.TXT' }).waitFor();
  assert.equal(await box.inputValue(), '1');
});
