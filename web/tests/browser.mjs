// What the browser tests share: the built site served on a free loopback
// port, Debian's Chromium driven headless, and the page opened and ready.
import { execFileSync, execSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const root = dirname(dirname(dirname(fileURLToPath(import.meta.url))));
export const site = process.env.NUMSHRINK_SITE || join(root, 'build-web/site');
export const cli = process.env.NUMSHRINK_CLI || join(root, 'build/cli/numshrink-cli');
export const kTimeout = { timeout: 60_000 };

// Starts the server and the browser; `done` stops both.
export async function openBrowser() {
  const server = await serve(site, 0);
  const browser = await chromium.launch({ executablePath: execSync('command -v chromium').toString().trim() });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async newPage(viewport = { width: 1280, height: 800 }) {
      const context = await browser.newContext({ viewport, acceptDownloads: true });
      const page = await context.newPage();
      await page.goto(url);
      await page.locator('html[data-ready]').waitFor();
      return page;
    },
    async done() {
      await browser.close();
      server.close();
    },
  };
}

export const lastThree = (page) => page.getByRole('group', { name: '后三缩水条件栏' });
export const lastTwo = (page) => page.getByRole('group', { name: '后二缩水条件栏' });

// The panel's result and count after pressing its 缩水 (the count box is
// emptied first, so the answer is known to be this run's).
export async function shrink(panel) {
  const count = panel.getByRole('textbox', { name: /注数$/ });
  await count.evaluate((element) => { element.value = ''; });
  await panel.getByRole('button', { name: '缩水', exact: true }).click();
  await panel.page().waitForFunction((element) => element.value !== '', await count.elementHandle());
  const result = await panel.getByRole('textbox', { name: '结果显示区' }).inputValue();
  return { result, count: await count.inputValue() };
}

// Pastes `text` into the box as the clipboard would.
export async function paste(box, text) {
  await box.focus();
  await box.evaluate((element, pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    element.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

// A file holding `text` for numshrink-cli to read, in a folder of this run's.
let folder;
export function tempFile(name, text) {
  folder ||= mkdtempSync(join(tmpdir(), 'numshrink-web-'));
  writeFileSync(join(folder, name), text);
  return join(folder, name);
}

// numshrink-cli with `args`, its standard output.
export function runCli(args, input) {
  return execFileSync(cli, args, { input, encoding: 'utf8' });
}
