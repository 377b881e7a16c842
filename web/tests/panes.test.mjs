// The tool windows, 条件统计与容错 and 更多条件 as windows over the page on a
// wide screen, moved by their title bars, and in the page's flow on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, sharedBrowser } from './browser.mjs';

const browser = sharedBrowser();

// Drags the window by its title from where it is by (dx, dy).
async function drag(page, pane, title, dx, dy) {
  const bar = await pane.getByRole('heading', { name: title }).boundingBox();
  const x = bar.x + 20;
  const y = bar.y + bar.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2);
  await page.mouse.move(x + dx, y + dy);
  await page.mouse.up();
}

test('a window moves by its title bar, stays on the screen and closes with Escape', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  const before = await pane.boundingBox();
  assert.ok(before.x + before.width <= 1280 && before.y >= 0, 'the window opens on the screen');
  await drag(page, pane, '条件统计与容错', -300, 120);
  const moved = await pane.boundingBox();
  assert.deepEqual([moved.x - before.x, moved.y - before.y], [-300, 120]);
  // Dragged far past the edge, its title bar stays within reach.
  await drag(page, pane, '条件统计与容错', 5000, 5000);
  const kept = await pane.getByRole('heading', { name: '条件统计与容错' }).boundingBox();
  assert.ok(kept.x < 1280 && kept.y < 800, `the title bar is at ${kept.x}, ${kept.y}`);
  // Closed and opened again, it is where it was.
  const where = await pane.boundingBox();
  await pane.getByRole('combobox').press('Escape');
  assert.equal(await pane.isVisible(), false);
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  assert.deepEqual(await pane.boundingBox(), where);
});

test('the window clicked last is in front', kTimeout, async () => {
  const page = await browser.newPage();
  await page.getByRole('button', { name: '后三交集工具' }).click();
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const tool = page.getByRole('dialog', { name: /后三交集工具/ });
  const statistics = page.getByRole('dialog', { name: '条件统计与容错' });
  const front = (pane) => pane.evaluate((element) => Number(element.style.zIndex));
  assert.ok(await front(statistics) > await front(tool));
  await tool.getByRole('heading').click();
  assert.ok(await front(tool) > await front(statistics));
});

test('on a phone a window sits in the page under the form and does not move', kTimeout, async () => {
  const page = await browser.newPage({ width: 390, height: 844 });
  await page.getByRole('button', { name: '条件统计与容错' }).click();
  const pane = page.getByRole('dialog', { name: '条件统计与容错' });
  const placed = await pane.evaluate((element, form) => ({
    below: element.getBoundingClientRect().top - form.getBoundingClientRect().bottom,
    width: element.getBoundingClientRect().width,
    position: getComputedStyle(element).position,
  }), await lastThree(page).elementHandle());
  assert.notEqual(placed.position, 'fixed');
  assert.ok(placed.below >= 0, 'the window is under the form');
  assert.ok(placed.width <= 390);
  // Its 关闭 sits inside it, at its top.
  const frame = await pane.boundingBox();
  const close = await pane.getByRole('button', { name: '关闭' }).boundingBox();
  assert.ok(close.y >= frame.y && close.y + close.height <= frame.y + 60 && close.x + close.width <= frame.x + frame.width,
    `关闭 at ${JSON.stringify(close)} in ${JSON.stringify(frame)}`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);
});
