// Random schemes from a fixed seed, run in the page and by numshrink-cli:
// the results must be the same bytes.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { kTimeout, sharedBrowser, runCli } from './browser.mjs';

const browser = sharedBrowser();

// A small generator of its own, so the same seed gives the same schemes on
// any Node.
function random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

const kDigits = '0123456789';
function text(next, kind, width, family) {
  if (kind === 'valueSet') {
    const { values } = family;
    return Array.from({ length: 1 + next(4) }, () => {
      // A numeric family also takes a range that runs forwards.
      if (!family.numeric || next(2) === 0) return values[next(values.length)];
      const first = next(values.length);
      return `${first}-${first + next(values.length - first)}`;
    }).join([' ', ','][next(2)]);
  }
  if (kind === 'digits') {
    return Array.from({ length: 1 + next(4) }, () => kDigits[next(10)]).join('');
  }
  if (kind === 'boldGroup') {
    const digits = Array.from({ length: 1 + next(6) }, () => kDigits[next(10)]).join('');
    return `${digits}=${Array.from({ length: 1 + next(3) }, () => kDigits[next(4)]).join('')}`;
  }
  const separators = [' ', ',', '\r\n', '\t'];
  return Array.from({ length: 1 + next(300) }, () => String(next(10 ** width)).padStart(width, '0'))
    .map((entry, i) => (i ? separators[next(4)] : '') + entry).join('');
}

test('random schemes give the same result in the page and in numshrink-cli', { timeout: 240_000 }, async () => {
  const page = await browser.newPage();
  const panels = await page.evaluate(async () => {
    const { EngineClient } = await import('./engine_client.js');
    window.testEngine = new EngineClient(new URL('engine_worker.js', location.href));
    return window.testEngine.call('panels');
  });
  const next = random(20261213);
  const folder = mkdtempSync(join(tmpdir(), 'numshrink-differential-'));
  for (let round = 0; round < 40; ++round) {
    const panel = panels[round % 2];
    const texts = {};
    for (const step of panel.steps) {
      // The history conditions read draws: the backtest's tests cover them.
      if (panel.historySets.some(({ key }) => key === step.key)) continue;
      const family = panel.valueSets.find(({ key }) => key === step.key);
      // Fewer value sets, so that some rounds keep numbers.
      if (next(family ? 8 : 3) === 0) texts[step.key] = text(next, step.kind, panel.width, family);
    }
    const scheme = { format: 'numshrink-scheme', version: 1, name: `round ${round}`, [panel.name]: texts };
    const file = join(folder, `${round}.json`);
    writeFileSync(file, JSON.stringify(scheme));
    const fromPage = await page.evaluate(async ([name, conditions]) => {
      const answer = await window.testEngine.call('runPanel', name, conditions, null);
      return `${answer.result}\n${answer.count}\n`;
    }, [panel.name, texts]);
    assert.equal(fromPage, runCli(['run', file]), `round ${round}: ${JSON.stringify(texts)}`);
  }
});
