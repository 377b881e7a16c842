// Puts the page together as static files: the page's modules, index.html
// with the page's Content-Security-Policy, the engine built by emcmake, the
// program's icons, and the service worker stamped with a version made from
// every other file, so any change makes a new cache.
//   node web/make_site.mjs BUILD_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { kContentSecurityPolicy } from './content_security_policy.mjs';

const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: node web/make_site.mjs BUILD_DIR OUT_DIR');
  process.exit(2);
}
const root = dirname(dirname(fileURLToPath(import.meta.url)));
const page = join(root, 'web', 'page');

rmSync(outDir, { recursive: true, force: true });
mkdirSync(join(outDir, 'icons'), { recursive: true });
// Files written with something filled in, rather than copied.
const written = ['service_worker.js', 'index.html'];
const copies = [
  ...readdirSync(page).filter((name) => !written.includes(name)).map((name) => [join(page, name), name]),
  [join(buildDir, 'web/engine/numshrink_engine.mjs'), 'numshrink_engine.mjs'],
  [join(buildDir, 'web/engine/numshrink_engine.wasm'), 'numshrink_engine.wasm'],
  [join(root, 'packaging/icons/numshrink.svg'), 'icons/numshrink.svg'],
  ...[64, 128, 256].map((size) => [join(root, `packaging/icons/hicolor/${size}x${size}/apps/numshrink.png`),
    `icons/numshrink-${size}.png`]),
];
const hash = createHash('sha256');
for (const [from, to] of copies) {
  copyFileSync(from, join(outDir, to));
  hash.update(to).update(readFileSync(from));
}
const index = readFileSync(join(page, 'index.html'), 'utf8')
  .replace('@CONTENT_SECURITY_POLICY@', kContentSecurityPolicy);
writeFileSync(join(outDir, 'index.html'), index);
hash.update('index.html').update(index);
const files = ['./', 'index.html', ...copies.map(([, to]) => to)];
const worker = readFileSync(join(page, 'service_worker.js'), 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', files.map((file) => JSON.stringify(file)).join(', '));
writeFileSync(join(outDir, 'service_worker.js'), worker);
