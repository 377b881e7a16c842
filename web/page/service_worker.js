// Keeps the page, its worker and the engine in a cache named after this
// version, so the page opens and runs offline after one visit. A new version
// fills a new cache before it takes over and then deletes the old ones, so a
// page never mixes files of two versions.
const kVersion = '@VERSION@';
const kCache = `numshrink-${kVersion}`;
const kFiles = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
