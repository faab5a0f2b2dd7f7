// Which build of the program this browser runs, by the name of its .js and .wasm: the one with
// WebAssembly's vector instructions (SIMD; Safari 16.4, Chrome 91 and later) or the one without
// them (older iPads). The page and its service worker both ask. The test is a module of one
// function that makes a vector of a number, which a browser without the instructions does not
// take.
"use strict";
function gangflurBau() {
  const vektoren = WebAssembly.validate(new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // the header
    0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b,       // a type: () -> v128
    0x03, 0x02, 0x01, 0x00,                         // a function of that type
    0x0a, 0x08, 0x01, 0x06, 0x00,                   // its code: no locals,
    0x41, 0x00, 0xfd, 0x0f, 0x0b,                   // i32.const 0, i8x16.splat, end
  ]));
  return vektoren ? "gangflur" : "gangflur-einfach";
}
