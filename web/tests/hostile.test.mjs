// What users paste from chats and web pages, pasted for real (Ctrl+V) into
// the boxes of each panel: NUL and other control characters, a lone "\r",
// U+2028, emoji, full-width digits and 100,000 line breaks. Each box holds
// what the browser lets in, and the run gives what numshrink-cli gives for
// the text the box then holds, read back as a user would copy it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { kTimeout, lastThree, lastTwo, sharedBrowser, runCli, shrink, tempFile } from './browser.mjs';

const browser = sharedBrowser();

// A one-line box keeps a U+2028 as typed, where a scheme or the command line
// refuses it, and a bold-group box takes only the first 32,767 characters of a
// paste (with the desktop's message), here line breaks a one-line box drops:
// those texts go to the other boxes.
const kAllBoxes = [
  { panel: lastThree, cli: 'three', names: ['定胆码', '胆组①', '保留直选大底'] },
  { panel: lastTwo, cli: 'two', names: ['保留胆码', '保留直选单式'] },
];
const kDigitAndListBoxes = [
  { panel: lastThree, cli: 'three', names: ['定胆码', '保留直选大底'] },
  { panel: lastTwo, cli: 'two', names: ['保留胆码', '保留直选单式'] },
];
const kListBoxes = [
  { panel: lastThree, cli: 'three', names: ['保留直选大底'] },
  { panel: lastTwo, cli: 'two', names: ['保留直选单式'] },
];
const kTexts = {
  'NUL and control characters': ['1\u00002\u0001 3\u007f4,5', kAllBoxes],
  'a lone CR': ['12\r34\r\n56\n7', kAllBoxes],
  'U+2028 and U+2029': ['12\u202834\u202956', kListBoxes],
  'emoji and full-width digits': ['1😀2 ３４ 5\u03016', kAllBoxes],
  '100,000 line breaks': [`${'\n'.repeat(100_000)}123 45`, kDigitAndListBoxes],
};

async function pasteForReal(page, box, text) {
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await box.focus();
  await page.keyboard.press('Control+V');
}

// The text a box holds: its value, or for a long text's view what Ctrl+C copies.
async function heldText(page, box) {
  if (await box.evaluate((element) => element.tagName === 'TEXTAREA' || element.tagName === 'INPUT')) {
    return box.inputValue();
  }
  await box.press('Control+C');
  return page.evaluate(() => navigator.clipboard.readText());
}

for (const [what, [text, boxes]] of Object.entries(kTexts)) {
  test(`${what}, pasted into each kind of box, runs as numshrink-cli runs it`, kTimeout, async () => {
    const page = await browser.newPage();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    for (const { panel, cli, names } of boxes) {
      for (const name of names) {
        const box = panel(page).getByRole('textbox', { name });
        await pasteForReal(page, box, text);
        // The paste lands (a list box's is checked by the engine first); a
        // long text's view, once there, holds it.
        await page.waitForFunction((element) => (element.longText ?? element.value) !== '',
          await box.elementHandle());
        const held = await heldText(page, box);
        const { result, count } = await shrink(panel(page));
        assert.equal(`${result}\n${count}\n`,
          runCli(['run', '--panel', cli, '--set-file', `${name}=${tempFile('held', held)}`]), `${name} holding ${JSON.stringify(held)}`);
        await box.dblclick();
      }
    }
  });
}
