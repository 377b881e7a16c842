// The main window in the page: both panels run as numshrink-cli runs them,
// on a wide screen and on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, lastTwo, sharedBrowser, paste, runCli, shrink } from './browser.mjs';

const browser = sharedBrowser();

for (const [name, text, count] of [['定胆码', '1', '计271注'], ['胆组①', '123456=123', '计936注']]) {
  test(`${name} ${text} gives ${count} on a wide screen`, kTimeout, async () => {
    const page = await browser.newPage();
    await lastThree(page).getByRole('textbox', { name }).fill(text);
    const shown = await shrink(lastThree(page));
    assert.equal(shown.count, count);
    assert.equal(`${shown.result}\n${shown.count}\n`, runCli(['run', '--set', `${name}=${text}`]));
  });
}

for (const width of [390, 360]) {
  test(`a ${width}-pixel phone runs 定胆码 1 without horizontal scrolling`, kTimeout, async () => {
    const page = await browser.newPage({ width, height: 844 });
    await page.getByRole('tab', { name: '后三' }).click();
    const box = lastThree(page).getByRole('textbox', { name: '定胆码' });
    assert.equal(await box.getAttribute('inputmode'), 'numeric');
    const size = await box.boundingBox();
    assert.ok(size.height >= 40, `the box is ${size.height} pixels tall`);
    await box.fill('1');
    assert.equal((await shrink(lastThree(page))).count, '计271注');
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
    await page.getByRole('tab', { name: '后二' }).click();
    assert.equal(await lastThree(page).isVisible(), false);
    assert.equal(await lastTwo(page).isVisible(), true);
  });
}

test('the last-two panel runs its conditions as numshrink-cli does', kTimeout, async () => {
  const page = await browser.newPage();
  await lastTwo(page).getByRole('textbox', { name: '保留胆码' }).fill('12');
  await lastTwo(page).getByRole('textbox', { name: '删除合尾' }).fill('3');
  await lastTwo(page).getByRole('textbox', { name: '保留直选单式' }).fill('12\n21 13,31\r\n99');
  const { result, count } = await shrink(lastTwo(page));
  assert.equal(count, '计2注');
  assert.equal(`${result}\n${count}\n`,
    runCli(['run', '--set', '保留胆码=12', '--set', '删除合尾=3', '--set', '保留直选单式=12\r\n21 13,31\r\n99']));
});

test('digit boxes take only 0-9 and "-", at most 10 characters', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '通杀码' });
  await box.pressSequentially('1a2-３b34567890');
  assert.equal(await box.inputValue(), '12-3456789');
});

test('a double-click empties a condition box and Ctrl+Z brings it back', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '胆组①' });
  await box.fill('123456=123');
  await box.dblclick();
  assert.equal(await box.inputValue(), '');
  await page.keyboard.press('Control+z');
  assert.equal(await box.inputValue(), '123456=123');
});

test('a run overtaken by newer typing is not shown', kTimeout, async () => {
  const page = await browser.newPage();
  const panel = lastThree(page);
  const run = await panel.getByRole('button', { name: '缩水', exact: true }).elementHandle();
  const box = await panel.getByRole('textbox', { name: '定胆码' }).elementHandle();
  const count = panel.getByRole('textbox', { name: '后三注数' });
  await count.evaluate((element) => {
    window.countsShown = [];
    element.addEventListener('written', () => window.countsShown.push(element.value));
  });
  // The typing comes after the click and before the worker can answer.
  await page.evaluate(([button, digits]) => {
    button.click();
    digits.value = '9';
    digits.dispatchEvent(new Event('input', { bubbles: true }));
  }, [run, box]);
  // The worker answers in turn: this run's answer comes after the first's.
  assert.equal((await shrink(panel)).count, '计271注');
  assert.deepEqual(await page.evaluate(() => window.countsShown), ['计271注']);
});

// Two pastes, or a paste and typing, each made before the engine has
// checked the paste before it, land in the order they were made.
for (const { name, start, select = [start.length, start.length], edits, held } of [
  { name: 'a long paste after a short one', start: '',
    edits: [['paste', '111'], ['paste', `\n${'222\n'.repeat(20_000)}333`]], held: `111\n${'222\n'.repeat(20_000)}333` },
  { name: 'two pastes', start: '', edits: [['paste', '123'], ['paste', ' 456']], held: '123 456' },
  { name: 'typing over a selection a paste replaced', start: 'abcd', select: [2, 4],
    edits: [['paste', '123'], ['type', 'x']], held: 'ab123x' },
]) {
  test(`${name}, made before the engine answers, land in order`, kTimeout, async () => {
    const page = await browser.newPage();
    const box = lastThree(page).getByRole('textbox', { name: '保留直选大底' });
    await box.fill(start);
    // The text area: a long text's view, once there, stands in its place.
    const area = await box.elementHandle();
    await area.evaluate((element, [range, edits]) => {
      element.focus();
      element.setSelectionRange(...range);
      for (const [kind, text] of edits) {
        if (kind === 'type') {
          document.execCommand('insertText', false, text);
          continue;
        }
        const data = new DataTransfer();
        data.setData('text/plain', text);
        element.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      }
    }, [select, edits]);
    await page.waitForFunction(([element, wanted]) => (element.longText ?? element.value) === wanted,
      [area, held.replace(/\r\n?/g, '\n')]);
  });
}

test('a bold-group box takes a long paste up to its limit and says so', kTimeout, async () => {
  const page = await browser.newPage();
  const box = lastThree(page).getByRole('textbox', { name: '胆组②' });
  await paste(box, '1'.repeat(40_000));
  const message = page.getByRole('alertdialog', { name: '信息：' });
  assert.equal(await message.locator('p').textContent(), '内容过长，超出的部分没有放入。\n每个胆组框最多容纳 32767 个字符。');
  assert.equal((await box.inputValue()).length, 32_767);
});
