// Drives Gangflur's page in a headless Chromium and checks what it shows, cell for cell on
// screenshots: the start board, "Beispiel 40*60", "Suche 1" to "Schritte = 4487", a maze saved
// (a download) and one loaded (the browser's chooser), the lab stepping forth and back, the
// keys a browser takes for itself (Ctrl+O, Ctrl+P with a PDF and an SVG, F1), the ball moved
// by the arrows on the screen and by a swipe, a wall set by a tap, the lab closed by a tap on
// its title bar, the main window whole on tablet screens (also once turned), and the page again
// without a network. Called by tools/web/test with the
// page's address, the native program (for the expected boards) and a scratch folder.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [address, nativeProgram, scratch] = process.argv.slice(2);
const downloads = path.join(scratch, "downloads");
fs.mkdirSync(downloads, { recursive: true });

let failures = 0;
function check(what, ok, detail = "") {
  console.log((ok ? "ok    " : "FEHLER") + " " + what + (ok || !detail ? "" : ": " + detail));
  if (!ok) {
    failures += 1;
  }
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
// With GANGFLUR_WEB_SHOTS set to a folder, the page as it stood at the main moments, to be looked
// at: NAME.png there.
const shots = process.env.GANGFLUR_WEB_SHOTS;
async function keep(name) {
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, name + ".png") });
  }
}

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: "new",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--use-gl=angle",
         "--enable-unsafe-swiftshader", "--window-size=1280,900"],
});
const decoder = await browser.newPage();
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 900 });
const errors = [];
page.on("pageerror", (error) => errors.push(error.message));
// The program's builds the page asked for.
const wasmAsked = [];
page.on("request", (request) => {
  const name = new URL(request.url()).pathname.split("/").pop();
  if (name.endsWith(".wasm")) {
    wasmAsked.push(name);
  }
});
const cdp = await page.createCDPSession();
await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

async function key(combination) {
  const keys = combination.split("+");
  for (const modifier of keys.slice(0, -1)) {
    await page.keyboard.down(modifier);
  }
  await page.keyboard.press(keys[keys.length - 1]);
  for (const modifier of keys.slice(0, -1).reverse()) {
    await page.keyboard.up(modifier);
  }
  await sleep(250);
}

async function started() {
  const begin = Date.now();
  await page.waitForFunction(
    () => document.getElementById("programm").style.display === "block", { timeout: 120000 });
  await sleep(1500);
  return Date.now() - begin;
}

// A screenshot decoded by the browser itself in a page of its own (behind the program's, which
// must stay in front: a page behind gets no frames), and looked at there by `look` (a function
// of the pixels' RGBA bytes, the width and the height, run in that page).
async function onScreen(look) {
  const png = await page.screenshot({ encoding: "base64" });
  return decoder.evaluate(async (data, source) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    return (0, eval)("(" + source + ")")(bytes, image.width, image.height);
  }, png, look.toString());
}

// The screenshot's pixels.
async function pixels() {
  return onScreen((bytes, width, height) => ({ width, height, data: Array.from(bytes) }));
}

// The caption line of the window in front: the rows of its title bar (its blue over a third of
// the page's width), as a picture of what stands on it, each pixel "1" where it is not the bar's
// blue. Two captions alike give the same picture; "" where no title bar shows.
function captionLine(shot) {
  const isBar = (i) => Math.abs(shot.data[i] - 48) < 16 && Math.abs(shot.data[i + 1] - 140) < 16 &&
                       Math.abs(shot.data[i + 2] - 198) < 16;
  const lines = [];
  for (let y = 0; y < shot.height; y += 1) {
    let bar = 0;
    for (let x = 0; x < shot.width; x += 1) {
      bar += isBar(4 * (y * shot.width + x)) ? 1 : 0;
    }
    if (bar > shot.width / 3) {
      let line = "";
      for (let x = 0; x < shot.width; x += 1) {
        line += isBar(4 * (y * shot.width + x)) ? "0" : "1";
      }
      lines.push(line);
    }
  }
  return lines.join("\n");
}
const writing = (line) => line.replace(/[^1]/g, "").length;

// Where the main window's board starts on the screen: 20 pixels inside its blue frame (a small
// board leaves blue to its right, where the menu bar makes the window wider). The frame's rows
// and columns hold more blue than an icon or a title bar does.
function boardOrigin(shot) {
  const isBlue = (i) => shot.data[i] < 40 && shot.data[i + 1] < 40 && shot.data[i + 2] > 215;
  const rowsBlue = Array(shot.height).fill(0);
  const colsBlue = Array(shot.width).fill(0);
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      if (isBlue(4 * (y * shot.width + x))) {
        rowsBlue[y] += 1;
        colsBlue[x] += 1;
      }
    }
  }
  return { x: colsBlue.findIndex((n) => n > 100) + 20, y: rowsBlue.findIndex((n) => n > 100) + 20 };
}

// The main window's board as the screen shows it: one digit a cell, as the program's state
// files write them (0 open, 1 wall, 2 on the way, 3 given up), the ball's cell as open.
function boardOnScreen(shot, rows, cols, size) {
  const at = (x, y) => shot.data.slice(4 * (y * shot.width + x), 4 * (y * shot.width + x) + 3);
  const origin = boardOrigin(shot);
  const lines = [];
  for (let row = 0; row < rows; row += 1) {
    let line = "";
    for (let col = 0; col < cols; col += 1) {
      const [r, g, b] = at(origin.x + col * size + Math.floor(size / 2) + 2,
                           origin.y + row * size + Math.floor(size / 2) + 2);
      if (r > 200 && g > 200 && b > 200) line += "0";
      else if (r < 60 && g < 60 && b < 60) line += "1";
      else if (r < 60 && g > 200 && b > 200) line += "2";
      else if (r > 200 && g < 60 && b < 60) line += "3";
      else if (r > 200 && g < 60 && b > 200) line += "0"; // the ball
      else line += "?";
    }
    lines.push(line);
  }
  return lines.join("\n");
}

// A maze or state file's rows, after its three lines of size.
function fileRows(text) {
  const lines = text.split("\r\n");
  const maxRow = Number(lines[1]);
  return { size: Number(lines[0]), rows: maxRow + 1, cols: Number(lines[2]) + 1,
           cells: lines.slice(3, 3 + maxRow + 1).join("\n") };
}

// The name of a file with this ending that came down since `before` (a list of names).
async function newDownload(ending, before) {
  for (let waited = 0; waited < 20000; waited += 200) {
    const fresh = fs.readdirSync(downloads).filter((name) => name.endsWith(ending) &&
                                                    !before.includes(name));
    if (fresh.length > 0) {
      await sleep(300);
      return path.join(downloads, fresh[0]);
    }
    await sleep(200);
  }
  return "";
}

async function download(name) {
  const file = path.join(downloads, name);
  for (let waited = 0; waited < 10000 && !fs.existsSync(file); waited += 200) {
    await sleep(200);
  }
  return fs.existsSync(file) ? fs.readFileSync(file, "latin1") : "";
}

// Whether the screen shows the main window's blue frame yet: a row of 400 blue pixels.
async function boardShown() {
  return onScreen((bytes, width, height) => {
    for (let y = 0; y < height; y += 4) {
      let blue = 0;
      for (let x = 0; x < width; x += 1) {
        const i = 4 * (y * width + x);
        blue += bytes[i] < 40 && bytes[i + 1] < 40 && bytes[i + 2] > 215 ? 1 : 0;
      }
      if (blue >= 400) {
        return true;
      }
    }
    return false;
  });
}

// The start board, and how soon it stands on the screen after the navigation began.
const navigated = Date.now();
await page.goto(address);
while (!(await boardShown()) && Date.now() - navigated < 120000) {
  await sleep(50);
}
const firstPicture = Date.now() - navigated;
await started();
console.log(`       erstes Bild ${firstPicture} ms nach dem Aufruf der Seite`);
check("Seitentitel am Anfang „Labyrinth“", (await page.title()) === "Labyrinth", await page.title());
check("Chromium lädt den Bau mit Vektorbefehlen (gangflur.wasm)",
      wasmAsked.join() === "gangflur.wasm", wasmAsked.join());
const open = Array(41).fill("0".repeat(61)).join("\n");
const startShot = await pixels();
check("Startbrett: 41 × 61 offene Felder", boardOnScreen(startShot, 41, 61, 16) === open);
// The caption stands in the line above the menu bar, the main window's title bar in the page.
const startCaption = captionLine(startShot);
check("die Überschrift „Labyrinth“ steht in der Zeile über der Menüleiste",
      writing(startCaption) > 100, `${writing(startCaption)} Bildpunkte Schrift`);

// "Beispiel 40*60", saved: the download is the board the screen shows.
await page.mouse.click(640, 600); // a cell of the board: the page has the keyboard
await key("Alt+e");
await key("4");
await sleep(800);
await key("Alt+d");
await key("s");
await sleep(800);
await page.keyboard.type("beispiel.txt");
await key("Enter");
const saved = await download("beispiel.txt");
check("Speichere Gangflur lädt beispiel.txt herunter", saved.startsWith("16\r\n40\r\n60\r\n"));
const example = fileRows(saved);
check("Beispiel 40*60 Feld für Feld wie die Datei",
      boardOnScreen(await pixels(), 41, 61, 16) === example.cells);

// Ctrl+S, which a browser takes for itself, reaches the program while the page has the focus.
await key("Control+s");
await sleep(800);
await page.keyboard.type("taste.txt");
await key("Enter");
check("Strg+S speichert wie im Menü", (await download("taste.txt")) === saved);

// "Suche 1" at once to its end: while its closing message stands, the title names the order;
// closed, the title counts the steps, and the board is the native program's search.
await key("Alt+i");
await key("z");
await key("Alt+s");
await key("1");
await sleep(2000);
check("Seitentitel bei der Meldung am Ende der Suche: ihre Reihenfolge",
      (await page.title()) === "Reihenfolge der Suche: 1. rechts unten links oben",
      await page.title());
// A click on the main window behind the message leaves the keyboard with the message.
const behind = boardOrigin(await pixels());
await page.mouse.click(behind.x + 8, behind.y + 39 * 16 + 8);
await sleep(300);
await key("Enter");
await sleep(800);
check("nach einem Klick hinter die Meldung schließt Enter sie: Seitentitel „Schritte = 4487“",
      (await page.title()) === "Schritte = 4487", await page.title());
const searchCaption = captionLine(await pixels());
check("die Zeile über der Menüleiste zeigt nach Suche 1 eine andere Überschrift",
      writing(searchCaption) > 100 && searchCaption !== startCaption);
await keep("suche1");
const mazeFile = path.join(scratch, "beispiel.txt");
fs.writeFileSync(mazeFile, saved, "latin1");
const stateFile = path.join(scratch, "suche1.txt");
execFileSync(nativeProgram, ["--search", "dfs", "--order", "1", "--output", stateFile, mazeFile]);
const state = fileRows(fs.readFileSync(stateFile, "latin1")).cells.replace(/4/g, "0");
check("Suche 1 Feld für Feld wie die Suche des Programms auf dem Rechner",
      boardOnScreen(await pixels(), 41, 61, 16) === state);

// A maze file through the browser's chooser.
const loadedFile = path.join(scratch, "klein.txt");
execFileSync(nativeProgram, ["--generate", "prim", "--seed", "7", "--size", "10x15",
                             "--output", loadedFile]);
const loaded = fileRows(fs.readFileSync(loadedFile, "latin1"));
const [chooser] = await Promise.all([
  page.waitForFileChooser({ timeout: 10000 }).catch(() => null),
  (async () => { await key("Alt+d"); await key("l"); })(),
]);
check("Lade Gangflur öffnet die Dateiauswahl des Browsers", chooser !== null);
if (chooser) {
  await chooser.accept([loadedFile]);
  await sleep(1500);
  check("die geladene Datei Feld für Feld",
        boardOnScreen(await pixels(), loaded.rows, loaded.cols, loaded.size) === loaded.cells);
}

// The lab, forth and back: the board after 40 steps back is the one before them.
await key("Alt+s");
await key("l");
await sleep(2500);
const labStart = (await page.screenshot({ encoding: "base64" }));
await keep("suchlabor");
for (let i = 0; i < 40; i += 1) {
  await page.keyboard.press("ArrowRight");
}
await sleep(800);
const labForth = (await page.screenshot({ encoding: "base64" }));
for (let i = 0; i < 40; i += 1) {
  await page.keyboard.press("ArrowLeft");
}
await sleep(800);
const labBack = (await page.screenshot({ encoding: "base64" }));
check("Suchlabor: 40 Schritte vor ändern das Bild", labForth !== labStart);
check("Suchlabor: 40 Schritte zurück zeigen das Bild vom Anfang", labBack === labStart);
await key("Escape");
await sleep(800);
// Closed, the lab leaves the page as it was: the main window with its board, and nothing
// beside it (no empty frame of a window that is none).
const afterLab = await pixels();
const pageColour = (shot, x, y) => shot.data.slice(4 * (y * shot.width + x), 4 * (y * shot.width + x) + 3).join();
check("Esc schließt das Suchlabor; das Hauptfenster steht wieder allein da",
      boardOnScreen(afterLab, loaded.rows, loaded.cols, loaded.size) === loaded.cells &&
      pageColour(afterLab, 8, 450) === pageColour(afterLab, 1270, 890) &&
      pageColour(afterLab, 8, 8) === pageColour(afterLab, 1270, 890));

// The keys a browser takes for itself reach the program: Ctrl+O opens the chooser, Ctrl+P the
// worksheet (a PDF to download, or an SVG page), F1 the help.
const [keyChooser] = await Promise.all([
  page.waitForFileChooser({ timeout: 10000 }).catch(() => null),
  key("Control+o"),
]);
check("Strg+O öffnet die Dateiauswahl", keyChooser !== null);
if (keyChooser) {
  await keyChooser.cancel();
  await sleep(500);
}
for (const [ending, start, typeKeys] of [[".pdf", "%PDF", []], [".svg", "<?xml", ["Alt+t", "ArrowDown"]]]) {
  const before = fs.readdirSync(downloads);
  await key("Control+p");
  await sleep(800);
  await key("Enter"); // the worksheet as it stands
  await sleep(800);
  for (const typeKey of typeKeys) {
    await key(typeKey);
  }
  await key("Enter"); // "Herunterladen"
  const sheet = await newDownload(ending, before);
  const text = sheet ? fs.readFileSync(sheet, "latin1") : "";
  check(`Strg+P: das Arbeitsblatt als ${ending.slice(1).toUpperCase()} heruntergeladen`,
        text.startsWith(start) && (ending !== ".svg" || text.includes("<svg")),
        sheet ? path.basename(sheet) + ": " + text.slice(0, 20) : "keine Datei");
}
const beforeHelp = await page.screenshot({ encoding: "base64" });
await key("F1");
await sleep(800);
check("F1 zeigt den Hinweis", (await page.screenshot({ encoding: "base64" })) !== beforeHelp);

// A tablet without a keyboard: the arrows on the screen move the ball, a tap sets a wall.
await page.setViewport({ width: 1280, height: 900, hasTouch: true });
await page.goto(address + "?pfeile");
await started();
await key("Alt+s");
await key("v");
await sleep(500);
await key("Enter"); // "Bewege die Kugel mit den Cursor-Tasten."
for (const [arrow, times] of [["ArrowRight", 3], ["ArrowDown", 2]]) {
  const button = await page.$(`#pfeile button[data-taste="${arrow}"]`);
  for (let i = 0; i < times; i += 1) {
    await button.tap();
    await sleep(150);
  }
}
await sleep(500);
const walked = boardOnScreen(await pixels(), 41, 61, 16).split("\n");
check("die Pfeile auf dem Bildschirm bewegen die Kugel",
      walked[0].startsWith("22220") && walked[1].startsWith("00020") &&
      walked[2].startsWith("00000") && walked.slice(3).every((row) => !row.includes("2")),
      walked.slice(0, 3).join(" / "));
const origin = boardOrigin(await pixels());
await page.touchscreen.tap(origin.x + 10 * 16 + 8, origin.y + 10 * 16 + 8);
await sleep(500);
const tapped = boardOnScreen(await pixels(), 41, 61, 16).split("\n");
check("ein Tippen auf ein Feld setzt eine Wand", tapped[10][10] === "1",
      tapped[10].slice(0, 20));
// A swipe three cells long downwards, away from the ball (which the tap put back on the start):
// the ball walks three cells, the cell the finger came down on stays open.
const touch = (type, x, y) => cdp.send("Input.dispatchTouchEvent", {
  type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
const swipeFrom = { x: origin.x + 20 * 16 + 8, y: origin.y + 20 * 16 + 8 };
await touch("touchStart", swipeFrom.x, swipeFrom.y);
for (let moved = 8; moved <= 3 * 16 + 4; moved += 8) {
  await touch("touchMove", swipeFrom.x, swipeFrom.y + moved);
  await sleep(30);
}
await touch("touchEnd");
await sleep(500);
const swiped = boardOnScreen(await pixels(), 41, 61, 16).split("\n");
const column = swiped.slice(0, 5).map((row) => row[0]).join("");
check("ein Wischen nach unten bewegt die Kugel drei Felder",
      column === "22200" && swiped[20][20] === "0", column + " / " + swiped[20].slice(18, 23));

// A tablet has no Esc: a tap on the ✕ of the lab's title bar (the lab fills the page) closes it.
await key("Alt+s");
await key("l");
await sleep(2500);
const labShown = await pixels();
await page.touchscreen.tap(labShown.width - 14, 13);
await sleep(800);
const labTapped = await pixels();
const pageOnly = (shot) => pageColour(shot, 8, 8) === pageColour(shot, 1270, 890) &&
                           pageColour(shot, 8, 450) === pageColour(shot, 1270, 890);
check("ein Tippen auf das ✕ in der Titelleiste schließt das Suchlabor",
      !pageOnly(labShown) && pageOnly(labTapped));

// The arrows fold away to one small button and come back; the page keeps them folded.
const arrowsShown = () => page.$eval('#pfeile button[data-taste="ArrowUp"]',
                                     (button) => button.offsetParent !== null);
await (await page.$('#pfeile [data-rolle="einklappen"]')).tap();
await sleep(300);
const foldedAway = !(await arrowsShown());
await page.reload();
await started();
const stillFolded = !(await arrowsShown());
await (await page.$('#pfeile [data-rolle="ausklappen"]')).tap();
await sleep(300);
check("die Pfeile klappen ein, bleiben es nach dem Neuladen und klappen wieder aus",
      foldedAway && stillFolded && (await arrowsShown()));

// Tablet screens in either orientation (an iPad's 2160 × 1620 at two device pixels a CSS
// pixel): the main window with its blue frame stands whole in the page.
// Whether the main window's blue frame stands whole in the page, and where it is.
const wholeInThePage = (shot) => {
  const blue = (i) => shot.data[i] < 40 && shot.data[i + 1] < 40 && shot.data[i + 2] > 215;
  let rows = 0, first = -1, last = -1, left = shot.width, right = -1;
  for (let y = 0; y < shot.height; y += 1) {
    let count = 0;
    for (let x = 0; x < shot.width; x += 1) {
      if (blue(4 * (y * shot.width + x))) {
        count += 1;
        left = Math.min(left, x);
        right = Math.max(right, x);
      }
    }
    if (count > 100) {
      rows += 1;
      first = first < 0 ? y : first;
      last = y;
    }
  }
  return [rows >= 20 && first > 0 && last < shot.height - 1 && left > 0 && right < shot.width - 1,
          `Rahmen ${left}–${right} × ${first}–${last}`];
};
for (const [width, height, scale] of [[1024, 768, 1], [768, 1024, 1], [1080, 810, 2],
                                      [810, 1080, 2]]) {
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  await page.goto(address);
  await started();
  check(`Seite ${width * scale} × ${height * scale}: das Hauptfenster steht ganz darin`,
        ...wholeInThePage(await pixels()));
}
// Turned from landscape to portrait without loading anew, the main window fits the page again.
await page.setViewport({ width: 1024, height: 768, hasTouch: true });
await page.goto(address);
await started();
await page.setViewport({ width: 768, height: 1024, hasTouch: true });
await sleep(1000);
check("gedreht von 1024 × 768 auf 768 × 1024: das Hauptfenster steht wieder ganz darin",
      ...wholeInThePage(await pixels()));
await page.setViewport({ width: 1280, height: 900 });

// Offline: once the service worker keeps the files, the page starts without a network.
const kept = await page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  return registration.active !== null;
});
check("der Service Worker hält die Dateien", kept);
// What Chrome (and so a Chromebook) asks of a page before it offers to install it: a manifest
// with a name and icons, a page served from a secure origin, a service worker.
const installable = await cdp.send("Page.getInstallabilityErrors");
check("die Seite lässt sich als App installieren (Home-Bildschirm)",
      installable.installabilityErrors.length === 0,
      installable.installabilityErrors.map((error) => error.errorId).join(", "));
await sleep(1500);
await page.setOfflineMode(true);
await page.reload();
const offlineStart = await started().catch(() => -1);
check("ohne Netz startet die Seite wieder", offlineStart >= 0);
if (offlineStart >= 0) {
  const offlineShot = await pixels();
  check("ohne Netz: das Startbrett", boardOnScreen(offlineShot, 41, 61, 16) === open);
  check("ohne Netz: wieder „Labyrinth“ in der Zeile über der Menüleiste",
        captionLine(offlineShot) === startCaption);
}

// The build without vector instructions, as older iPads load it: the same program.
await page.setOfflineMode(false);
wasmAsked.length = 0;
await page.goto(address + "?einfach");
const plainStart = await started().catch(() => -1);
check("?einfach lädt den Bau ohne Vektorbefehle und startet",
      plainStart >= 0 && wasmAsked.join() === "gangflur-einfach.wasm", wasmAsked.join());
if (plainStart >= 0) {
  check("ohne Vektorbefehle: das Startbrett", boardOnScreen(await pixels(), 41, 61, 16) === open);
}

check("keine Fehler der Seite", errors.length === 0, errors.join("; "));
await browser.close();
console.log(failures === 0 ? "Alle Prüfungen bestanden." : `${failures} Prüfungen fehlgeschlagen.`);
process.exit(failures === 0 ? 0 : 1);
