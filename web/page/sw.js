// The page's service worker: keeps every file of the game, so that once loaded it plays offline, at any of
// its addresses (a query string or a fragment still opens the page): those of the first visit when it is
// made, and each building's art pack as it comes, which the page downloads only once the game wants it. A
// new build names a new cache (VERSION is filled in by tools/web.sh) and drops the old one. The manifest's
// screenshots are for installing only.
'use strict';

const kCache = 'tarrowmark-VERSION';
const kFiles = ['./', 'index.html', 'saves.js', 'start.js', 'tarrowmark.js.gz', 'tarrowmark.wasm.gz', 'title.pack', 'sprites.pack',
  'DejaVuSans.ttf.gz', 'DejaVuSans-Bold.ttf.gz', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'icon-maskable.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(kCache).then((c) => c.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== kCache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

const kLater = /\/sprite-\d+\.pack$/;

// From the cache first; what it lacks comes from the network, and a building's pack is kept as it comes.
// Every page address in scope is the one page; a file is the same file whatever query follows it.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const wanted = e.request.mode === 'navigate' ? 'index.html' : e.request;
  e.respondWith(caches.open(kCache).then((c) => c.match(wanted, { ignoreSearch: true }).then((hit) => hit ||
    fetch(e.request).then((r) => {
      if (r.ok && kLater.test(new URL(e.request.url).pathname)) e.waitUntil(c.put(e.request, r.clone()));
      return r;
    }))));
});

// The page names the buildings' packs it downloaded before this worker looked after it: they are kept too.
self.addEventListener('message', (e) => {
  const names = (e.data && e.data.keep || []).filter((n) => kLater.test('/' + n));
  e.waitUntil(caches.open(kCache).then((c) => Promise.all(names.map((n) =>
    c.match(n).then((hit) => hit || c.add(n))))).catch(() => {}));
});
