// Keeps the page, its worker and the engine in a cache named after this
// version, so the page opens and runs offline after one visit. A new version
// fills a new cache before it takes over and then deletes numshrink's older
// ones, so a page never mixes files of two versions. Other caches of the
// origin (other sites on the same host) are not numshrink's to touch.
const kCachePrefix = 'numshrink-';
const kVersion = '@VERSION@';
const kCache = `${kCachePrefix}${kVersion}`;
const kFiles = [@FILES@];

// Each file from the server itself: the browser's HTTP cache may still hold
// an older version's, which must never be kept under this one.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
