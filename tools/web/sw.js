// Gangflur offline: the page's files are kept in the browser's cache once loaded, so that the
// program starts again without a network (a classroom without Wi-Fi). A new build has a new
// version name below (tools/web/build writes it), which replaces the cache as a whole.
"use strict";
const VERSION = "gangflur-@VERSION@";
importScripts("wasm-wahl.js");
// Of the program's two builds the one this browser runs (wasm-wahl.js); the other is kept too
// once the page has asked for it (?einfach).
const FILES = ["./", "index.html", "qtloader.js", "wasm-wahl.js", gangflurBau() + ".js",
               gangflurBau() + ".wasm", "manifest.webmanifest", "gangflur-64.png",
               "gangflur-128.png", "gangflur-192.png", "gangflur-512.png"];
const KEPT_AS_THEY_COME = ["gangflur.js", "gangflur.wasm", "gangflur-einfach.js",
                           "gangflur-einfach.wasm"];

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

// The cache first, the network for what it does not hold; a .wasm from the network is kept.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  const name = new URL(event.request.url).pathname.split("/").pop();
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((kept) => {
    if (kept) {
      return kept;
    }
    return fetch(event.request).then((answer) => {
      if (answer.ok && KEPT_AS_THEY_COME.includes(name)) {
        const copy = answer.clone();
        event.waitUntil(caches.open(VERSION).then((cache) => cache.put(event.request, copy)));
      }
      return answer;
    });
  }));
});
