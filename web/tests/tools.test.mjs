// The three tool panes, each against numshrink-cli's command of the same tool.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, sharedBrowser, runCli, tempFile } from './browser.mjs';

const browser = sharedBrowser();

const kIntersections = [
  { button: '后三交集工具', title: /后三交集工具/, prefix: '输入大底', flag: [],
    bases: ['123 456 789 012', '456,789\n012', '', '012 789 999'] },
  { button: '后二交集工具', title: /后二交集工具/, prefix: '输入后二大底', flag: ['--two'],
    bases: ['12 34 56', '34\r\n56 78', '56 34', ''] },
];

for (const tool of kIntersections) {
  test(`${tool.button}: 交集 as numshrink-cli intersect`, kTimeout, async () => {
    const page = await browser.newPage();
    await page.getByRole('button', { name: tool.button }).click();
    const pane = page.getByRole('dialog', { name: tool.title });
    const files = [];
    for (const [i, base] of tool.bases.entries()) {
      const letter = 'ABCD'[i];
      await pane.getByRole('textbox', { name: `${tool.prefix}${letter}组` }).fill(base);
      if (base) files.push(tempFile(`${tool.prefix}${letter}`, base));
    }
    await pane.getByRole('button', { name: '交集' }).click();
    const result = pane.getByRole('textbox', { name: '结果显示区' });
    await page.waitForFunction((element) => element.value !== '', await result.elementHandle());
    const count = await pane.getByText(/^计\d+注$/).textContent();
    assert.equal(`${await result.inputValue()}\n${count}\n`, runCli(['intersect', ...tool.flag, ...files]));
    await pane.getByRole('button', { name: '全部清空' }).click();
    assert.equal(await pane.getByRole('textbox', { name: `${tool.prefix}A组` }).inputValue(), '');
  });
}

test('后二后三交际工具: both buttons as numshrink-cli three-two and extract', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: '后二后三交际工具' }).click();
  const pane = page.getByRole('dialog', { name: /后三后二交集工具/ });
  const base = '123 456,789\n012 356';
  await pane.getByRole('textbox', { name: '输入后三' }).fill(base);
  await pane.getByRole('textbox', { name: '输入后二' }).fill('56 12');
  await assert.doesNotReject(pane.getByText('计：5注').waitFor());
  const result = pane.getByRole('textbox', { name: '结果显示' });
  await pane.getByRole('button', { name: '后三后二交集' }).click();
  await page.waitForFunction((element) => element.value !== '', await result.elementHandle());
  const shown = async () => `${await result.inputValue()}\n${await pane.getByText(/^计：\d+注$/).last().textContent()}\n`;
  assert.equal(await shown(), runCli(['three-two', tempFile('base', base), tempFile('twos', '56 12')]));
  await result.evaluate((element) => { element.value = ''; });
  await pane.getByRole('button', { name: '提取后三后两位号码' }).click();
  await page.waitForFunction((element) => element.value !== '', await result.elementHandle());
  assert.equal(await shown(), runCli(['extract', tempFile('base', base)]));
  assert.equal(await pane.getByRole('textbox', { name: '输入后三' }).inputValue(), '123 456 789 012 356');
});

test('提取后三后两位号码 leaves what was typed while it ran', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: '后二后三交际工具' }).click();
  const pane = page.getByRole('dialog', { name: /后三后二交集工具/ });
  const input = pane.getByRole('textbox', { name: '输入后三' });
  await input.fill('123,456');
  await pane.getByText('计：2注').first().waitFor();
  const extract = await pane.getByRole('button', { name: '提取后三后两位号码' }).elementHandle();
  await input.evaluate((box, button) => {
    button.click();
    box.value = '789';
    box.dispatchEvent(new Event('input', { bubbles: true }));
  }, extract);
  // The count of the typing is asked after the extraction: once it shows, the
  // extraction's answer has come.
  await pane.getByText('计：1注').first().waitFor();
  assert.equal(await input.inputValue(), '789');
});
