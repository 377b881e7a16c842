// What the browser tests share: the built site served on a free loopback
// port, Debian's Chromium driven headless, and the page opened and ready.
import { execFileSync, execSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const root = dirname(dirname(dirname(fileURLToPath(import.meta.url))));
export const site = process.env.NUMSHRINK_SITE || join(root, 'build-web/site');
export const cli = process.env.NUMSHRINK_CLI || join(root, 'build/cli/numshrink-cli');
export const kTimeout = { timeout: 60_000 };

// The engine module of the built site, loaded in Node as the worker loads it.
export async function nodeEngine() {
  const { default: loadEngine } = await import(join(site, 'numshrink_engine.mjs'));
  return loadEngine({ wasmBinary: readFileSync(join(site, 'numshrink_engine.wasm')) });
}

// Starts the server and the browser; `done` stops both. `requests` lists
// every request the server answered, with its headers.
export async function openBrowser() {
  const server = await serve(site, 0);
  const requests = [];
  server.on('request', (request) => requests.push({ url: request.url, headers: request.headers }));
  const browser = await chromium.launch({ executablePath: execSync('command -v chromium').toString().trim() });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    requests,
    // A new page, opened and ready; `prepare` (given the page) runs before it
    // loads, and with `ready: false` the page is handed back as soon as it loaded.
    async newPage(viewport = { width: 1280, height: 800 }, { prepare, ready = true } = {}) {
      const context = await browser.newContext({ viewport, acceptDownloads: true });
      const page = await context.newPage();
      if (prepare) await prepare(page);
      await page.goto(url);
      if (ready) await page.locator('html[data-ready]').waitFor();
      return page;
    },
    async done() {
      await browser.close();
      server.close();
    },
  };
}

// The browser for a test file: opened before its tests and closed after
// them, each within a time limit.
export function sharedBrowser() {
  const shared = {};
  before(async () => { Object.assign(shared, await openBrowser()); }, kTimeout);
  after(async () => { if (shared.done) await shared.done(); }, kTimeout);
  return shared;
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

// Waits until the box shows a long text of `lines` lines.
// (the locator finds the view once it stands in the box's place).
export async function waitForLines(box, lines) {
  await box.and(box.page().locator(`[aria-description="共 ${lines} 行"]`)).waitFor();
}

// Lets a test steer the page's engine worker (give it to newPage as
// `prepare`): the worker holds the calls it is sent while held (every call,
// or the calls of the one method named), and answers
// a method made to fail with an error; the page lists, in `engineCalls`,
// the method of every call it sent.
export async function steerWorker(page) {
  await page.addInitScript(() => {
    window.engineCalls = [];
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function postMessage(message, ...rest) {
      if (message && message.method) window.engineCalls.push(message.method);
      return post.call(this, message, ...rest);
    };
  });
  await page.route('**/engine_worker.js', async (route) => {
    const response = await route.fetch();
    const steering = `
      const steering = { held: [], holding: false, failing: new Set(), handler: null };
      Object.defineProperty(self, 'onmessage', { set(handler) { steering.handler = handler; } });
      self.addEventListener('message', (event) => {
        if (steering.failing.has(event.data.method)) {
          self.postMessage({ id: event.data.id, error: 'RuntimeError: Aborted(test)' });
        } else if (steering.holding === true || steering.holding === event.data.method) {
          steering.held.push(event);
        } else {
          steering.handler(event);
        }
      });
      const steeringChannel = new BroadcastChannel('numshrink-test');
      steeringChannel.onmessage = ({ data }) => {
        if ('hold' in data) steering.holding = data.hold;
        if (data.fail) steering.failing.add(data.fail);
        if (!steering.holding) for (const event of steering.held.splice(0)) steering.handler(event);
        steeringChannel.postMessage('done');
      };
    `;
    await route.fulfill({ response, body: steering + await response.text() });
  });
}

// Tells the steered worker (steerWorker) what to do: {hold: true|false|method}
// or {fail: method}; resolves once the worker has taken it.
export async function tellWorker(page, order) {
  await page.evaluate((message) => new Promise((resolve) => {
    const channel = new BroadcastChannel('numshrink-test');
    channel.onmessage = () => { channel.close(); resolve(); };
    channel.postMessage(message);
  }), order);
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

// Drags a window over the page (a pane on a wide screen) by its title bar
// to the right, off the panels' buttons, as a user reaches what it covers.
export async function moveAside(pane) {
  const bar = await pane.getByRole('heading', { level: 2 }).boundingBox();
  const mouse = pane.page().mouse;
  await mouse.move(bar.x + 10, bar.y + bar.height / 2);
  await mouse.down();
  await mouse.move(bar.x + 610, bar.y + bar.height / 2, { steps: 4 });
  await mouse.up();
}
