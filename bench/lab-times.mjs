// Opens bench/lab-times.html in Debian's Chromium, headless, and prints what the page prints
// once its title says "fertig". Called by bench/compare-browser with the page's address.
import puppeteer from "puppeteer-core";

const [address] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: "new",
  protocolTimeout: 600000,
  args: ["--no-sandbox"],
});
const page = await browser.newPage();
await page.goto(address);
await page.waitForFunction(() => document.title === "fertig", { timeout: 600000, polling: 500 });
process.stdout.write(await page.$eval("#zeiten", (element) => element.textContent));
await browser.close();
