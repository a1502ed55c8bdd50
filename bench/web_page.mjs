// The web page's figures: its size and gzipped size; the time from opening it
// from disk to the first title screen on the canvas, beside a floor page of the
// same size (one that decodes the same bytes and draws one canvas frame); the
// time from a key to the canvas updated; the CPU the page takes while it waits
// for a key for a minute; and its memory after 10,000 runs ended and started
// again. Usage (after scripts/web.sh and npm ci in web/):
//   node bench/web_page.mjs [build-web/mathsol.html] [--quick]
// --quick leaves out the minute of waiting and does 1,000 runs instead.
// Chromium is the one on PATH, or the one MATHSOL_CHROMIUM names. Times are the
// page's own clock (performance.now()), so the browser's start is not in them.
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromiumPath, kChromiumArgs } from '../web/chromium_path.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('@playwright/test');

const quick = process.argv.includes('--quick');
const page_path = resolve(process.argv.slice(2).find((arg) => !arg.startsWith('--')) ||
  'build-web/mathsol.html');
const url = pathToFileURL(page_path).href;
const kOpenings = 30;
const kIdleSeconds = quick ? 5 : 60;
const kRestarts = quick ? 1000 : 10_000;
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

/// A page of the same size that does the least a page of this kind can: decodes
/// the same base64 WebAssembly and draws one 640x480 frame on a canvas.
function floorPage(html) {
  const wasm = /data:application\/octet-stream;base64,[A-Za-z0-9+/=]+/.exec(html)[0];
  const script = `const bytes = Uint8Array.from(atob(${JSON.stringify(wasm)}.split(',')[1]), (c) => c.charCodeAt(0));
const canvas = document.getElementById('canvas');
const pixels = new Uint8ClampedArray(640 * 480 * 4).fill(bytes.length & 255);
canvas.getContext('2d').putImageData(new ImageData(pixels, 640, 480), 0, 0);
window.firstFrameAt = performance.now();`;
  const page = `<!doctype html><html><head><meta charset="utf-8"><title>floor</title></head><body>
<canvas id="canvas" width="640" height="480"></canvas><script>${script}</script></body></html>`;
  const padding = Math.max(0, html.length - page.length - 9);
  return page.replace('</body>', `<!--${' '.repeat(padding)}--></body>`);
}

/// Opens the page and the floor page by turns, so that both see the same load
/// on the machine; the time to the first frame of each opening.
async function openings(kinds) {
  const times = kinds.map(() => []);
  for (let i = 0; i < kOpenings; ++i)
    for (const [k, kind] of kinds.entries()) {
      const page = await browser.newPage();
      await page.goto(kind.url);
      await kind.ready(page);
      times[k].push(await page.evaluate(kind.firstFrame));
      await page.close();
    }
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/// The CPU the page's renderer used over the next seconds, in ms a second.
async function idleCpu(page, seconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  await page.waitForTimeout(seconds * 1000);
  return ((await taskSeconds()) - before) * 1000 / seconds;
}

/// Ends the program (its title key, then a cursor key at the start question) and
/// runs it again, count times, inside the page; the memory before and after.
async function restarts(page, count) {
  return page.evaluate(async (times) => {
    const field = document.getElementById('touch-keys');
    const rows = document.getElementById('screen-text');
    const turn = () => new Promise((done) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(0);
    });
    const until = async (check) => { while (!check()) await turn(); };
    const key = (name) => field.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
    // Collected, and given the time to let go of what the collection freed.
    const memory = async () => {
      for (let i = 0; i < 3; ++i) {
        gc();
        await new Promise((done) => setTimeout(done, 100));
      }
      return { wasm: HEAP8.length, js: performance.memory.usedJSHeapSize };
    };
    const before = await memory();
    for (let i = 0; i < times; ++i) {
      await until(() => rows.textContent.includes('Press any key to start....'));
      key(' ');
      await until(() => rows.textContent.includes('Do you want to start the application ?'));
      key('ArrowUp');
      await until(() => document.body.dataset.state === 'ended');
      document.getElementById('run-again').dispatchEvent(new MouseEvent('click', { detail: 1 }));
    }
    await until(() => rows.textContent.includes('Press any key to start....'));
    return { before, after: await memory() };
  }, count);
}

const kib = (bytes) => `${Math.round(bytes / 1024)} KiB`;

const browser = await chromium.launch({ executablePath: chromiumPath(),
  args: [...kChromiumArgs, '--js-flags=--expose-gc', '--enable-precise-memory-info'] });
const scratch = mkdtempSync(join(tmpdir(), 'mathsol-bench-'));
try {
  const html = readFileSync(page_path, 'utf8');
  console.log(`page: ${statSync(page_path).size} bytes, ${gzipSync(html, { level: 9 }).length} gzipped`);

  const floorPath = join(scratch, 'floor.html');
  writeFileSync(floorPath, floorPage(html));
  const [opened, floor] = await openings([
    { url, firstFrame: () => mathsolPage.stats.firstFrameAt,
      ready: (page) => waitForText(page, 'Press any key to start....') },
    { url: pathToFileURL(floorPath).href, firstFrame: () => window.firstFrameAt,
      ready: (page) => page.waitForFunction(() => window.firstFrameAt) },
  ]);
  console.log(`opened from disk to the title screen drawn: ${summary(opened)}`);
  console.log(`the floor page (${statSync(floorPath).size} bytes) to its frame drawn: ${summary(floor)}`);
  const ratios = opened.map((time, i) => time / floor[i]);
  console.log(`the page against the floor: ${median(ratios).toFixed(2)}x (median of ${ratios.length} pairs), medians ${(median(opened) / median(floor)).toFixed(2)}x`);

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

  await waitForText(page, 'Do U want to start again');
  await page.keyboard.press('y');
  await waitForText(page, 'Press any key to start....');
  await page.keyboard.press(' ');
  await waitForText(page, 'Do you want to start the application ?');
  await page.keyboard.press('y');
  await waitForText(page, 'Enter your choice?');
  console.log(`waiting at a line prompt, the cursor blinking: ${(await idleCpu(page, kIdleSeconds)).toFixed(2)} ms of CPU a second (${kIdleSeconds} s)`);
  await page.close();  // pages from disk may share a renderer, whose time is measured
  const steady = await browser.newPage({ reducedMotion: 'reduce' });
  await steady.goto(url);
  await waitForText(steady, 'Press any key to start....');
  await steady.keyboard.press(' ');
  await steady.keyboard.press('y');
  await waitForText(steady, 'Enter your choice?');
  console.log(`the same under reduced motion (a steady cursor): ${(await idleCpu(steady, kIdleSeconds)).toFixed(2)} ms of CPU a second`);
  await steady.close();
  const still = await browser.newPage();
  await still.goto(pathToFileURL(floorPath).href);
  await still.waitForFunction(() => window.firstFrameAt);
  console.log(`the floor page, which does nothing once drawn: ${(await idleCpu(still, kIdleSeconds)).toFixed(2)} ms of CPU a second`);
  await still.close();

  const fresh = await browser.newPage();
  await fresh.goto(url);
  await waitForText(fresh, 'Press any key to start....');
  const { before, after } = await restarts(fresh, kRestarts);
  console.log(`memory after ${kRestarts} runs ended and started again: WebAssembly ${kib(before.wasm)} -> ${kib(after.wasm)}, script heap ${kib(before.js)} -> ${kib(after.js)}`);
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
