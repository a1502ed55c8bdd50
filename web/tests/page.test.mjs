// The page in a real browser: what it shows, the keys it takes, how it ends.
import { test, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const pagePath = resolve(process.env.MATHSOL_PAGE || `${root}/build-web/mathsol.html`);
const pageUrl = pathToFileURL(pagePath).href;
// The native test run writes it (tests/graphics/title_screen_test.cpp).
const titlePng = resolve(process.env.MATHSOL_TITLE_PNG ||
  `${root}/build/tests/graphics/second_title_screen.png`);

const kPressAnyKey = 'Press any key to start....';
const kStartQuestion = 'Do you want to start the application ?';
const kBackToMain = 'BACK TO MAIN MENU PRESS Y/N';
const kChoicePrompt = 'Enter your choice? <E.g. press A for calculation>';

const screenText = (page) => page.locator('#screen-text');
const endingStatus = (page) => page.locator('#ending-status');

async function open(page, url = pageUrl) {
  await page.goto(url);
  await expect(screenText(page)).toContainText(kPressAnyKey);
}

/// Presses each key in turn (Playwright's names: 'Enter', 'ArrowUp', 'Control+z', 'a').
async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

async function toStartQuestion(page) {
  await open(page);
  await page.keyboard.press(' ');
  await expect(screenText(page)).toContainText(kStartQuestion);
}

/// The canvas's pixels against a PNG's, in the page: how many differ, and the first.
async function compareCanvasWithPng(page, pngBase64) {
  return page.evaluate(async (png) => {
    const canvas = document.getElementById('canvas');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const scratch = new OffscreenCanvas(image.width, image.height);
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const expected = context.getImageData(0, 0, image.width, image.height).data;
    let differing = 0;
    let first = null;
    for (let i = 0; i < Math.min(shown.length, expected.length); i += 4) {
      if (shown[i] === expected[i] && shown[i + 1] === expected[i + 1] && shown[i + 2] === expected[i + 2])
        continue;
      if (!differing++) first = { pixel: i / 4, shown: [...shown.slice(i, i + 3)], expected: [...expected.slice(i, i + 3)] };
    }
    return { size: [canvas.width, canvas.height], pngSize: [image.width, image.height], differing, first };
  }, pngBase64);
}

test('the second title screen is the native framebuffer, pixel for pixel', async ({ page }) => {
  await open(page);
  const result = await compareCanvasWithPng(page, readFileSync(titlePng).toString('base64'));
  expect(result.size).toEqual([640, 480]);
  expect(result.pngSize).toEqual([640, 480]);
  expect(result.differing, JSON.stringify(result.first)).toBe(0);
  // The live region has the texts of the title screen.
  await expect(screenText(page)).toContainText('<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>');
});

test('opened from a file:// URL, a typical session adds 3 and 4', async ({ page }) => {
  expect(pageUrl.startsWith('file://')).toBe(true);
  await open(page);
  await press(page, [' ', 'Y', 'A', 'Enter', '1', 'Enter', '2', 'Enter', '3', ' ', '4', 'Enter']);
  await expect(screenText(page)).toContainText('The addition result is 7');
  await expect(page.locator('#ending')).toBeHidden();
  // The live region holds the 25 rows, one element each.
  const rows = page.locator('#screen-text > div');
  await expect(rows).toHaveCount(25);
  await expect(rows.nth(4)).toHaveText('                     The addition result is 7');
});

test('the cursor is an underline in the cell after the text, and it blinks', async ({ page }) => {
  await toStartQuestion(page);
  await page.keyboard.press('y');
  await expect(screenText(page)).toContainText(kChoicePrompt);
  // The choice prompt ends with " " on row 9: the cursor is in row 9, column 1.
  const underline = () => page.evaluate(() => {
    const pixels = document.getElementById('canvas').getContext('2d').getImageData(8, 9 * 16, 8, 16).data;
    const lit = (row) => [0, 1, 2, 3, 4, 5, 6, 7].every((x) => pixels[(row * 8 + x) * 4] === 0xaa);
    return { top: lit(0), line: lit(13) && lit(14), below: lit(15) };
  });
  // Looked at more often than it blinks, so that neither phase is missed.
  const often = { intervals: [40] };
  await expect.poll(underline, often).toEqual({ top: false, line: true, below: false });
  await expect.poll(underline, often).toEqual({ top: false, line: false, below: false });
  await expect.poll(underline, often).toEqual({ top: false, line: true, below: false });
});

test('the text screen keeps the 4:3 screen, scaled in whole steps and centred', async ({ page }) => {
  await page.setViewportSize({ width: 1500, height: 1000 });
  await toStartQuestion(page);
  const canvas = page.locator('#canvas');
  expect(await canvas.evaluate((c) => [c.width, c.height])).toEqual([640, 400]);
  // Twice the PC's 640x480 is the largest whole step that fits 1500x1000.
  expect(await canvas.boundingBox()).toEqual({ x: 110, y: 20, width: 1280, height: 960 });
  // A window smaller than the PC's screen: fitted, still 4:3 and centred.
  await page.setViewportSize({ width: 500, height: 420 });
  await expect.poll(() => canvas.boundingBox()).toEqual({ x: 0, y: 22.5, width: 500, height: 375 });
});

test('the steps are whole in device pixels', async ({ browser }) => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: 1.5 });
  const page = await context.newPage();
  await open(page);
  // 1500x1200 device pixels: twice the PC's screen, 1280x960 of them.
  const box = await page.locator('#canvas').boundingBox();
  expect([box.width * 1.5, box.height * 1.5].map(Math.round)).toEqual([1280, 960]);
  await context.close();
});

test('a whole step that would leave most of the room empty gives way to a fitted screen', async ({ browser }) => {
  // A phone: 1170 device pixels across, less than twice the PC's 640.
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
  const page = await context.newPage();
  await open(page);
  const box = await page.locator('#canvas').boundingBox();
  expect(box.width).toBeCloseTo(390, 0);
  expect(box.width / box.height).toBeCloseTo(4 / 3, 2);
  await context.close();
});

test('the divide error shows its text and status 3, and running again starts over', async ({ page }) => {
  await open(page);
  await press(page, [' ', 'Y', 'A', 'Enter', '4', 'Enter', '7', 'Enter', '0', 'Enter']);
  await expect(endingStatus(page)).toHaveText('mathsol ended with status 3.');
  await expect(page.locator('#ending-text')).toHaveText('Divide error');
  // The last screen stays, whole, above the bar.
  await expect(screenText(page)).toContainText('Enter');
  const canvasBox = await page.locator('#canvas').boundingBox();
  const barBox = await page.locator('#ending').boundingBox();
  expect(canvasBox.y + canvasBox.height).toBeLessThanOrEqual(barBox.y + 0.5);
  await page.locator('#run-again').click();
  await expect(page.locator('#ending')).toBeHidden();
  await expect(screenText(page)).toContainText(kPressAnyKey);
  await page.keyboard.press(' ');
  await expect(screenText(page)).toContainText(kStartQuestion);
});

test('Ctrl-Z at the start question is not yes; Y then starts over', async ({ page }) => {
  await toStartQuestion(page);
  await page.keyboard.press('Control+z');
  await expect(screenText(page)).toContainText(kBackToMain);
  await page.keyboard.press('y');
  await expect(screenText(page)).toContainText(kPressAnyKey);
});

test('a cursor key at the start question is 0 and its scan code: two keys, the end', async ({ page }) => {
  await toStartQuestion(page);
  await page.keyboard.press('ArrowUp');
  await expect(screenText(page)).toContainText(kBackToMain);
  await expect(endingStatus(page)).toHaveText('mathsol ended with status 1.');
});

test('lines are typed with the PC line editor', async ({ page }) => {
  await toStartQuestion(page);
  await press(page, ['y']);
  await expect(screenText(page)).toContainText(kChoicePrompt);
  // Backspace takes the x back, Escape the whole line: only z is read.
  await press(page, ['Q', 'x', 'Backspace', 'Escape', 'z', 'Enter']);
  await expect(screenText(page)).toContainText('Ok ! U have pressed z');
  await expect(screenText(page)).toContainText('Do U want to start again Press Y or N');
});

test('pasted text comes as typed keys, a line break as Enter', async ({ page }) => {
  await toStartQuestion(page);
  await page.keyboard.press('y');
  await expect(screenText(page)).toContainText(kChoicePrompt);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'A\r\n1\n2\n3 4\n');
    window.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));
  });
  await expect(screenText(page)).toContainText('The addition result is 7');
});

test('a tap brings up the on-screen keyboard, whose text comes as keys', async ({ page }) => {
  await open(page);
  await page.locator('#canvas').dispatchEvent('pointerdown');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('touch-keys');
  const typed = (data) => page.evaluate((text) => {
    document.getElementById('touch-keys').dispatchEvent(
      new InputEvent('beforeinput', { inputType: 'insertText', data: text, cancelable: true }));
  }, data);
  await typed(' ');
  await expect(screenText(page)).toContainText(kStartQuestion);
  await typed('y');
  await expect(screenText(page)).toContainText(kChoicePrompt);
});

test('served by a static web server, the page works as from disk', async ({ page }) => {
  const html = readFileSync(pagePath);
  const server = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end(html);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    await open(page, `http://127.0.0.1:${server.address().port}/mathsol.html`);
    await page.keyboard.press(' ');
    await expect(screenText(page)).toContainText(kStartQuestion);
  } finally {
    server.close();
  }
});

test('browser keys become PC keys', async ({ page }) => {
  await open(page);
  // What the page hands the program, recorded instead: {key} or {char}.
  await page.evaluate(() => {
    window.handed = [];
    Module._mathsol_push_key = (key) => window.handed.push({ key });
    Module._mathsol_push_char = (c) => window.handed.push({ char: c });
  });
  const extended = (scan) => ({ key: 0x100 + scan });
  const cases = [
    ['Enter', { key: 13 }], ['Backspace', { key: 8 }], ['Tab', { key: 9 }], ['Escape', { key: 27 }],
    ['ArrowUp', extended(72)], ['ArrowDown', extended(80)], ['ArrowLeft', extended(75)],
    ['ArrowRight', extended(77)], ['Home', extended(71)], ['End', extended(79)],
    ['PageUp', extended(73)], ['PageDown', extended(81)], ['Insert', extended(82)],
    ['Delete', extended(83)], ['F1', extended(59)], ['F10', extended(68)], ['F11', extended(133)],
    ['F12', extended(134)], ['Control+z', { key: 26 }], ['Control+a', { key: 1 }],
    ['a', { char: 0x61 }], ['Shift+A', { char: 0x41 }], ['5', { char: 0x35 }], [' ', { char: 0x20 }],
    // The browser keeps these: copy, paste, and keys with Alt.
    ['Control+c', null], ['Control+v', null], ['Alt+x', null], ['Shift', null],
  ];
  for (const [key, expected] of cases) {
    await page.evaluate(() => { window.handed = []; });
    await page.keyboard.press(key);
    expect(await page.evaluate(() => window.handed), key).toEqual(expected ? [expected] : []);
  }
});
