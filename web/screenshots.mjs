// Pictures of the page for the README: after 定胆码 1 and 缩水, at 1280 x 800
// and on a 390 x 844 phone.
//   node web/screenshots.mjs [DIR]   (default docs/screenshots)
import { join } from 'node:path';
import { lastThree, openBrowser, shrink } from './tests/browser.mjs';

const dir = process.argv[2] || 'docs/screenshots';
const browser = await openBrowser();
for (const [name, viewport] of [['web_wide.png', { width: 1280, height: 800 }], ['web_phone.png', { width: 390, height: 844 }]]) {
  const page = await browser.newPage(viewport);
  await lastThree(page).getByRole('textbox', { name: '定胆码' }).fill('1');
  await shrink(lastThree(page));
  // The phone shows the panel's end, where the count is.
  if (viewport.width < 760) await lastThree(page).getByRole('button', { name: '清空' }).scrollIntoViewIfNeeded();
  else await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(dir, name) });
}
await browser.done();
