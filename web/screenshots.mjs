// Pictures of the page for the README: after 定胆码 1 and 缩水, at 1280 x 800
// and on a 390 x 844 phone; 后三更多条件 on the phone with 和值 10 and 11 on,
// and as a window over the page on the wide screen; 后三历史验证 of 定胆码 1,
// 重号 0 1 and 百位遗漏 0-9 over the shipped 福彩3D draws, wide and on the phone.
//   node web/screenshots.mjs [DIR]   (default docs/screenshots)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { lastThree, openBrowser, shrink } from './tests/browser.mjs';

const dir = process.argv[2] || 'docs/screenshots';
const kPhone = { width: 390, height: 844 };
const browser = await openBrowser();
for (const [name, viewport] of [['web_wide.png', { width: 1280, height: 800 }], ['web_phone.png', kPhone]]) {
  const page = await browser.newPage(viewport);
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  await shrink(lastThree(page));
  // The phone shows the panel's end, where the count is.
  if (viewport.width < 760) await lastThree(page).getByRole('button', { name: '清空' }).scrollIntoViewIfNeeded();
  else await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(dir, name) });
}

for (const [name, viewport] of [['web_more_conditions.png', kPhone], ['web_wide_window.png', { width: 1280, height: 800 }]]) {
  const page = await browser.newPage(viewport);
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  await page.getByRole('button', { name: /^更多条件/ }).click();
  const pane = page.getByRole('dialog', { name: '后三更多条件' });
  const sums = pane.getByRole('group', { name: '和值', exact: true });
  for (const value of ['10', '11']) await sums.getByRole('button', { name: new RegExp(`^和值 ${value}：`) }).click();
  await page.waitForFunction((element) => element.value === '10 11',
    await sums.getByRole('textbox').elementHandle());
  await pane.getByRole('status').filter({ hasText: '计51注' }).waitFor();
  if (viewport.width < 760) await pane.evaluate((element) => element.scrollIntoView());
  await page.screenshot({ path: join(dir, name) });
}
for (const [name, viewport] of [['web_backtest_wide.png', { width: 1280, height: 800 }], ['web_backtest_phone.png', kPhone]]) {
  const page = await browser.newPage(viewport);
  // The scheme dropped on the page: on the phone 打开方案… folds into a menu.
  await page.locator('body').evaluate((body, text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], '历史.numshrink.json'));
    body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, JSON.stringify({ format: 'numshrink-scheme', version: 1, name: '历史', last_three: { 定胆码: '1', 重号: '0 1', 百位遗漏: '0-9' } }));
  await page.getByRole('status').filter({ hasText: '已打开方案' }).waitFor();
  await page.getByRole('button', { name: '历史验证', exact: true }).click();
  const pane = page.getByRole('dialog', { name: '后三历史验证' });
  const chooser = page.waitForEvent('filechooser');
  await pane.getByRole('button', { name: '载入开奖数据' }).click();
  await (await chooser).setFiles({ name: 'fc3d_2011078-2016288.txt', mimeType: 'text/plain',
    buffer: readFileSync('examples/fc3d_2011078-2016288.txt') });
  await pane.getByRole('img').waitFor();
  if (viewport.width < 760) await pane.getByRole('img').evaluate((element) => element.scrollIntoView({ block: 'center' }));
  else await pane.evaluate((element) => { element.style.left = '500px'; element.style.top = '8px'; });
  await page.screenshot({ path: join(dir, name) });
}
await browser.done();
