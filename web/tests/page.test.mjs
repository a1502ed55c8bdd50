// The page in a real browser: what it shows, the typical session, how it ends.
import { test, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import {
  root, pageUrl, kPressAnyKey, kStartQuestion, kBackToMain, kChoicePrompt, screenText, endingStatus,
  open, press, toStartQuestion, paste,
} from './support.mjs';

// The native test run writes it (tests/pc/title_screen_test.cpp).
const titlePng = resolve(process.env.MATHSOL_TITLE_PNG ||
  `${root}/build/tests/pc/second_title_screen.png`);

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
  // The page holds the 25 rows, one element each.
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
  await paste(page, 'A\r\n1\n2\n3 4\n');
  await expect(screenText(page)).toContainText('The addition result is 7');
});

test('the ending stays: keys on Run again soon after the end, and key repeats, are ignored', async ({ page }) => {
  await open(page);
  await press(page, [' ', 'Y', 'A', 'Enter', '4', 'Enter', '7', 'Enter', '0', 'Enter']);
  await expect(endingStatus(page)).toHaveText('mathsol ended with status 3.');
  const barBefore = await page.locator('#bar').boundingBox();
  const canvasBefore = await page.locator('#canvas').boundingBox();
  // A second Enter 40 ms after the one that ended the program.
  await page.waitForTimeout(40);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(100);
  await expect(page.locator('#ending-text')).toHaveText('Divide error');
  await expect(screenText(page)).not.toContainText(kPressAnyKey);
  // The screen did not move for the bar.
  expect(await page.locator('#canvas').boundingBox()).toEqual(canvasBefore);
  expect(await page.locator('#bar').boundingBox()).toEqual(barBefore);
  // Later, a held key's repeats are still ignored; a fresh press runs again.
  await page.waitForTimeout(500);
  await page.evaluate(() => {
    const button = document.getElementById('run-again');
    const repeat = new KeyboardEvent('keydown', { key: 'Enter', repeat: true, bubbles: true, cancelable: true });
    button.dispatchEvent(repeat);
    window.repeatRefused = repeat.defaultPrevented;
  });
  expect(await page.evaluate(() => window.repeatRefused)).toBe(true);
  await page.keyboard.press('Enter');
  await expect(page.locator('#ending')).toBeHidden();
  await expect(screenText(page)).toContainText(kPressAnyKey);
});
