// What the page hands the engine module, loaded in Node: texts as strings
// (as UTF-8) or bytes (as they are, from any view), and numbers as a box
// gives them, whatever was typed.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { kTimeout, nodeEngine } from './browser.mjs';

const engine = await nodeEngine();

// `bytes` inside a larger buffer, at an odd offset, as Node's small file
// reads and a slice of a pasted buffer come.
function offsetView(bytes) {
  const buffer = new Uint8Array(bytes.length + 10).fill(0x7b);
  buffer.set(bytes, 3);
  return buffer.subarray(3, 3 + bytes.length);
}

test('a scheme reads the same from a string, bytes at an offset, or an ArrayBuffer', kTimeout, () => {
  const scheme = {
    name: '方案😀一',
    panels: { last_three: { texts: { 保留直选大底: '001，002\r\n😀 003\r\n\u3000004', 和值: '1 2' } } },
  };
  const { text } = engine.writeScheme(scheme);
  const bytes = new TextEncoder().encode(text);
  for (const [form, input] of [['string', text], ['Uint8Array', bytes], ['offset view', offsetView(bytes)],
    ['ArrayBuffer', bytes.slice().buffer], ['Node Buffer', Buffer.from(text)]]) {
    assert.deepEqual(engine.readScheme(input, 'a.json'), { scheme }, form);
  }
});

test('bytes that are not UTF-8 reach the engine as they are', kTimeout, () => {
  // "期号 号码" in GBK, as a draw file saved on Chinese Windows begins.
  const gbk = Uint8Array.from([0xc6, 0xda, 0xba, 0xc5, 0x20, 0xba, 0xc5, 0xc2, 0xeb, 0x0d, 0x0a,
    ...new TextEncoder().encode('2024001 1 2 3\r\n2024002 4 5 6\r\n')]);
  for (const input of [gbk, offsetView(gbk)]) {
    const { draws, count } = engine.readDraws(input, 'gbk.txt', 0);
    assert.equal(count, 2);
    assert.ok(draws.text.startsWith('期号 号码\r\n2024001'), draws.text);
  }
});

test('a million-line base crosses whole both ways', kTimeout, () => {
  const lines = Array.from({ length: 1_000_000 }, (_, i) => String(i % 1000).padStart(3, '0'));
  assert.equal(engine.shownLines(lines.join('\n')), 1_000_000);
  const { result, count } = engine.intersect([lines.join('\r\n'), lines.slice(0, 500).join(' ')], 3);
  assert.equal(result, lines.slice(0, 500).join(' '));
  assert.equal(count, '计500注');
});

test('draws past the file limit, pasted or as bytes, are refused before they are read', kTimeout, () => {
  const { byteLimit } = engine.drawLimits();
  const refusal = `粘贴的开奖数据：超过 ${byteLimit} 字节，不像开奖数据文件`;
  assert.equal(engine.drawFileTooLong('粘贴的开奖数据'), refusal);
  // Within the limit in UTF-16 units, past it once written as UTF-8.
  const wide = '期'.repeat(Math.floor(byteLimit / 3) + 1);
  const held = engine.readDraws('2024001 1 2 3\n', '粘贴的开奖数据', 0).draws;
  for (const [form, text] of [['string', '1'.repeat(byteLimit + 1)], ['wide string', wide],
    ['bytes', new Uint8Array(byteLimit + 1).fill(0x31)]]) {
    assert.deepEqual(engine.readDraws(text, '粘贴的开奖数据', 0), { error: refusal }, form);
    assert.deepEqual(engine.mergeDraws(held, text, '粘贴的开奖数据'), { error: refusal }, form);
  }
});

test('a value that is neither a string nor bytes is refused', kTimeout, () => {
  for (const value of [42, null, {}, [1, 2]]) assert.throws(() => engine.readScheme(value, 'x.json'));
});

test('验证期数 and 奖金 as typed: refused with the engine\'s words, or capped', kTimeout, () => {
  const file = new URL('../../examples/fc3d_2011078-2016288.txt', import.meta.url);
  const { draws, count } = engine.readDraws(readFileSync(file), 'fc3d.txt', 0);
  const backtest = (last, prize = 1040) =>
    engine.backtest('last_three', { 定胆码: '1' }, draws, { last, tolerance: null, prize });
  for (const last of [0, -5, Number.NaN, -Infinity]) assert.equal(backtest(last).error, '验证期数至少为 1', String(last));
  for (const last of [1e20, Infinity, 2 ** 32 + 1]) assert.equal(backtest(last).draws.length, count - 1, String(last));
  assert.equal(backtest(2.5).draws.length, 2);
  for (const prize of [-1, Infinity, 1e300, Number.NaN]) {
    assert.equal(backtest(10, prize).error, '奖金应为 0 至 100000000 元', String(prize));
  }
});
