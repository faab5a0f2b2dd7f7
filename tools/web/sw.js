// Gangflur offline: the page's files are kept in the browser's cache once loaded, so that the
// program starts again without a network (a classroom without Wi-Fi). A new build has a new
// version name below (tools/web/build writes it), which replaces the cache as a whole.
"use strict";
const VERSION = "gangflur-@VERSION@";
const FILES = ["./", "index.html", "qtloader.js", "gangflur.js", "gangflur.wasm",
               "manifest.webmanifest", "gangflur-64.png", "gangflur-128.png",
               "gangflur-192.png", "gangflur-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== VERSION)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first, the network for what it does not hold.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept || fetch(event.request)));
});
