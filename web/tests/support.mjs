// What the page's tests share: where the page is, opening it, pressing keys,
// and the screen's texts.
import { expect } from '@playwright/test';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const pagePath = resolve(process.env.MATHSOL_PAGE || `${root}/build-web/mathsol.html`);
export const pageUrl = pathToFileURL(pagePath).href;

export const kPressAnyKey = 'Press any key to start....';
export const kStartQuestion = 'Do you want to start the application ?';
export const kBackToMain = 'BACK TO MAIN MENU PRESS Y/N';
export const kChoicePrompt = 'Enter your choice? <E.g. press A for calculation>';

export const screenText = (page) => page.locator('#screen-text');
export const endingStatus = (page) => page.locator('#ending-status');

export async function open(page, url = pageUrl) {
  await page.goto(url);
  await expect(screenText(page)).toContainText(kPressAnyKey);
}

/// Presses each key in turn (Playwright's names: 'Enter', 'ArrowUp', 'Control+z', 'a').
export async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

export async function toStartQuestion(page) {
  await open(page);
  await page.keyboard.press(' ');
  await expect(screenText(page)).toContainText(kStartQuestion);
}

export async function toChoicePrompt(page) {
  await toStartQuestion(page);
  await page.keyboard.press('y');
  await expect(screenText(page)).toContainText(kChoicePrompt);
}

/// From now on, what the page hands the program is recorded instead: {key} or {char}.
export async function recordHandedKeys(page) {
  await page.evaluate(() => {
    window.handed = [];
    Module._mathsol_push_key = (key) => window.handed.push({ key });
    Module._mathsol_push_char = (c) => window.handed.push({ char: c });
  });
}

/// Pastes text as the browser would.
export async function paste(page, text) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    document.getElementById('touch-keys').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, cancelable: true, bubbles: true }));
  }, text);
}

/// The canvas's size in device pixels as laid out.
export async function canvasDevicePixels(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return [box.width, box.height].map((x) => Math.round(x * devicePixelRatio));
  });
}
