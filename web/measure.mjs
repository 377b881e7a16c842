// The page's figures, measured in one run (not a test):
// - what a first visit transfers, compressed (gzip -9 and brotli), per file;
// - the time from the page's first byte to ready to type on the loopback
//   server, median of five cold loads;
// - the statistics of a 29-condition last-three panel with two bases of a
//   million entries, in the WebAssembly engine (under Node) and in the native
//   numshrink-cli, each from the scheme's text, median of three;
// - 历史验证 of 1,000 draws of the shipped 福彩3D file with 20 boxes of the
//   last three filled, in the WebAssembly engine and in numshrink-cli
//   backtest, median of three.
//   node web/measure.mjs [BUILD_DIR]   (default build-web; numshrink-cli from build/)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { cli, nodeEngine, openBrowser, site } from './tests/browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function transferSizes() {
  let gzip = 0;
  let brotli = 0;
  for (const name of readdirSync(site)) {
    const path = join(site, name);
    if (statSync(path).isDirectory() || name === 'manifest.webmanifest') continue;
    const bytes = readFileSync(path);
    const sizes = [bytes.length, gzipSync(bytes, { level: 9 }).length, brotliCompressSync(bytes).length];
    gzip += sizes[1];
    brotli += sizes[2];
    console.log(`  ${name}: ${sizes[0]} bytes, gzip ${sizes[1]}, brotli ${sizes[2]}`);
  }
  console.log(`first visit, compressed: gzip ${(gzip / 1024).toFixed(1)} KB, brotli ${(brotli / 1024).toFixed(1)} KB`);
}

async function timeToReady() {
  const browser = await openBrowser();
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const page = await browser.newPage();
    times.push(await page.evaluate(() => {
      const [navigation] = performance.getEntriesByType('navigation');
      return performance.getEntriesByName('numshrink-ready')[0].startTime - navigation.responseStart;
    }));
    await page.context().close();
  }
  await browser.done();
  console.log(`first byte to ready: median ${median(times).toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(', ')})`);
}

// The form's 29 boxes, as the figures have always been taken; not the value sets.
const formSteps = (panel) => panel.steps.filter((step) => step.kind !== 'valueSet');

// Every box of the last three filled; the two direct bases a million entries each.
function bigScheme(panel) {
  const base = (offset) => Array.from({ length: 1_000_000 }, (_, i) => String((i * 7 + offset) % 1000).padStart(3, '0')).join('\r\n');
  const texts = {};
  for (const step of formSteps(panel)) {
    if (step.kind === 'digits') texts[step.key] = '0123456789';
    else if (step.kind === 'boldGroup') texts[step.key] = '0123456789=123';
    else texts[step.key] = step.key === '保留直选大底' ? base(0) : step.key === '删除直选大底' ? base(500) : '00 11 22 33 44 55 66 77 88 99';
  }
  return { format: 'numshrink-scheme', version: 1, name: 'big', last_three: texts };
}

async function statisticsTimes() {
  const engine = await nodeEngine();
  const panel = engine.panels()[0];
  const text = JSON.stringify(bigScheme(panel));
  const file = join(mkdtempSync(join(tmpdir(), 'numshrink-measure-')), 'big.json');
  writeFileSync(file, text);
  const wasm = [];
  const native = [];
  for (let i = 0; i < 3; ++i) {
    let start = performance.now();
    const { scheme } = engine.readScheme(text, 'big.json');
    const statistics = engine.statistics('last_three', scheme.panels.last_three.texts,
      { ticked: [], min: 0, max: 0 }, null);
    wasm.push(performance.now() - start);
    if (statistics.conditions.length !== formSteps(panel).length) throw new Error('not every condition counted');
    start = performance.now();
    execFileSync(cli, ['stats', file]);
    native.push(performance.now() - start);
  }
  console.log(`statistics of ${formSteps(panel).length} conditions, two million-entry bases, from the scheme text:`);
  console.log(`  wasm (Node): median ${median(wasm).toFixed(0)} ms; native numshrink-cli (whole process): median ${median(native).toFixed(0)} ms; ratio ${(median(wasm) / median(native)).toFixed(2)}`);
}

// 20 boxes of the last three, each keeping most numbers, so every draw runs them all.
function twentyBoxes(panel) {
  const texts = {};
  for (const step of formSteps(panel).slice(0, 20)) {
    if (step.kind === 'digits') texts[step.key] = step.key.startsWith('杀') ? '9' : '0123456789';
    else if (step.kind === 'boldGroup') texts[step.key] = '0123456789=0123';
    else texts[step.key] = step.key.startsWith('删除') ? '999' : Array.from({ length: 1000 }, (_, i) => String(i).padStart(panel.width, '0')).join(' ');
  }
  return texts;
}

async function backtestTimes() {
  const engine = await nodeEngine();
  const panel = engine.panels()[0];
  const texts = twentyBoxes(panel);
  const drawFile = new URL('../examples/fc3d_2011078-2016288.txt', import.meta.url).pathname;
  const schemeFile = join(mkdtempSync(join(tmpdir(), 'numshrink-measure-')), 'twenty.json');
  writeFileSync(schemeFile, JSON.stringify({ format: 'numshrink-scheme', version: 1, name: 'twenty', last_three: texts }));
  const wasm = [];
  const native = [];
  for (let i = 0; i < 3; ++i) {
    let start = performance.now();
    const { draws } = engine.readDraws(readFileSync(drawFile), 'fc3d.txt', 0);
    const answer = engine.backtest('last_three', texts, draws, { last: 1000, tolerance: null, prize: 1040 });
    wasm.push(performance.now() - start);
    if (answer.error || answer.draws.length !== 1000) throw new Error(answer.error || 'not 1,000 draws tested');
    start = performance.now();
    execFileSync(cli, ['backtest', schemeFile, '--draws', drawFile, '--last', '1000']);
    native.push(performance.now() - start);
  }
  console.log(`历史验证 of 1,000 draws, ${Object.keys(texts).length} boxes filled:`);
  console.log(`  wasm (Node): median ${median(wasm).toFixed(0)} ms; native numshrink-cli backtest (whole process): median ${median(native).toFixed(0)} ms; ratio ${(median(wasm) / median(native)).toFixed(2)}`);
}

transferSizes();
await timeToReady();
await statisticsTimes();
await backtestTimes();
