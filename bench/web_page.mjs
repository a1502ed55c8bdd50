// The web page's figures: its size, the time from opening it from disk to the
// first title screen on the canvas, and the time from a key to the canvas
// updated. Usage (after scripts/web.sh and npm ci in web/):
//   node bench/web_page.mjs [build-web/mathsol.html]
// Chromium is the one on PATH, or the one MATHSOL_CHROMIUM names. Times are the
// page's own clock (performance.now()), so the browser's start is not in them.
import { createRequire } from 'node:module';
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromiumPath, kChromiumArgs } from '../web/chromium_path.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('@playwright/test');

const page_path = resolve(process.argv[2] || 'build-web/mathsol.html');
const url = pathToFileURL(page_path).href;
const kOpenings = 20;
const kEchoKeys = 200;
const kMenuRounds = 20;

function summary(ms) {
  const sorted = [...ms].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(1)} ms, 95th ${at(0.95).toFixed(1)} ms, max ${sorted.at(-1).toFixed(1)} ms (${ms.length})`;
}

async function waitForText(page, text) {
  try {
    await page.waitForFunction((t) => document.getElementById('screen-text').textContent.includes(t),
      text, { timeout: 5000 });
  } catch (e) {
    const shown = await page.evaluate(() => document.getElementById('screen-text').textContent);
    throw new Error(`"${text}" not on the screen:\n${shown}`);
  }
}

/// Presses a key; the time from the page's key handler to the canvas drawn, and to
/// the next animation frame after it (when the browser shows it).
async function timedKey(page, key) {
  await page.evaluate(() => {
    window.frameAfterKey = new Promise((done) => {
      window.addEventListener('keydown', () => {
        const at = performance.now();
        requestAnimationFrame(() => done(performance.now() - at));
      }, { once: true });
    });
  });
  await page.keyboard.press(key);
  return page.evaluate(async () => {
    const frame = await window.frameAfterKey;
    const { lastKeyAt, lastPresentAt } = mathsolPage.stats;
    return { present: lastPresentAt - lastKeyAt, frame };
  });
}

const browser = await chromium.launch({ executablePath: chromiumPath(), args: kChromiumArgs });
try {
  console.log(`page: ${statSync(page_path).size} bytes`);

  const openings = [];
  for (let i = 0; i < kOpenings; ++i) {
    const page = await browser.newPage();
    await page.goto(url);
    await waitForText(page, 'Press any key to start....');
    openings.push(await page.evaluate(() => mathsolPage.stats.firstFrameAt));
    await page.close();
  }
  console.log(`opened from disk to the title screen drawn: ${summary(openings)}`);

  const page = await browser.newPage();
  await page.goto(url);
  await waitForText(page, 'Press any key to start....');
  const title = await timedKey(page, ' ');
  console.log(`title key to the text screen: ${title.present.toFixed(1)} ms drawn, ${title.frame.toFixed(1)} ms to the next frame`);
  await page.keyboard.press('y');
  await waitForText(page, 'Enter your choice?');

  const echo = { present: [], frame: [] };
  for (let i = 0; i < kEchoKeys; ++i) {
    const t = await timedKey(page, i % 2 ? 'Backspace' : 'x');
    echo.present.push(t.present);
    echo.frame.push(t.frame);
  }
  console.log(`a typed key echoed: drawn ${summary(echo.present)}; on screen at the next frame, ${summary(echo.frame)}`);

  // Round the program: an unlisted choice asks to start again, whose Y draws the
  // second title screen (a frame with the stroked texts); its key, the start
  // question; y clears the screen and prints the main menu, whose choice is the
  // line end left pending after the Q when there is one (every other round),
  // else a Q typed: unlisted again.
  const menu = [];
  const frame = [];
  await page.keyboard.press('Escape');
  await page.keyboard.press('Q');
  await page.keyboard.press('Enter');
  for (let i = 0; i < kMenuRounds; ++i) {
    await waitForText(page, 'Do U want to start again');
    frame.push((await timedKey(page, 'Y')).present);
    await waitForText(page, 'Press any key to start....');
    menu.push((await timedKey(page, ' ')).present);
    await waitForText(page, 'Do you want to start the application ?');
    menu.push((await timedKey(page, 'y')).present);
    await waitForText(page, 'Enter your choice?');
    const asked = await page.evaluate(() =>
      document.getElementById('screen-text').textContent.includes('Do U want to start again'));
    if (asked) continue;
    await page.keyboard.press('Q');
    await page.keyboard.press('Enter');
  }
  console.log(`a key to a new screen of text drawn: ${summary(menu)}`);
  console.log(`a key to the title screen drawn: ${summary(frame)}`);
} finally {
  await browser.close();
}
