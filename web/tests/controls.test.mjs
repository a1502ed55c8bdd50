// The buttons below the screen: copy the text, full screen, sound, help; by
// mouse, by keyboard, and out of the screen's way.
import { test, expect } from '@playwright/test';
import { kChoicePrompt, screenText, toChoicePrompt, open, recordHandedKeys } from './support.mjs';

test('Copy text puts the 25 rows on the clipboard, and the focus goes back to the screen', async ({ browser }) => {
  const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await context.newPage();
  await toChoicePrompt(page);
  await page.locator('#copy-text').click();
  await expect(page.locator('#notice')).toHaveText('The screen\'s text is copied.');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  expect(copied).toContain('*************MAIN MENU*************');
  expect(copied.trimEnd().split('\n').at(-1)).toBe(`          ${kChoicePrompt}`);
  await expect.poll(() => page.evaluate(() => document.activeElement.id)).toBe('touch-keys');
  await context.close();
});

test('the buttons work from the keyboard, and keys on them are not the program\'s', async ({ page }) => {
  await open(page);
  await recordHandedKeys(page);
  await page.keyboard.press('Control+m');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('sound');
  await page.keyboard.press('Enter');
  await expect(page.locator('#sound')).toHaveText('Sound off');
  await expect(page.locator('#sound')).toHaveAttribute('aria-pressed', 'false');
  await page.keyboard.press(' ');
  await expect(page.locator('#sound')).toHaveText('Sound on');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  const help = page.locator('#help');
  await expect(help).toBeVisible();
  for (const words of ['Press any key to start', 'Ctrl-Z', 'Shift-Tab', 'Ctrl-M', 'F5', 'Ctrl-Shift-I'])
    await expect(help).toContainText(words);
  await page.keyboard.press('Escape');
  await expect(help).toBeHidden();
  expect(await page.evaluate(() => document.activeElement.id)).toBe('help-button');
  expect(await page.evaluate(() => window.handed)).toEqual([]);
});

test('Full screen asks the browser for it and says so on the button', async ({ page }) => {
  await open(page);
  await page.locator('#full-screen').click();
  await expect(page.locator('#full-screen')).toHaveText('Leave full screen');
  await page.locator('#full-screen').click();
  await expect(page.locator('#full-screen')).toHaveText('Full screen');
  // Back on the screen: keys are the program's again.
  await page.keyboard.press(' ');
  await expect(screenText(page)).toContainText('Do you want to start the application ?');
});

test('the controls stay out of the screen\'s way, at every size', async ({ page }) => {
  await open(page);
  for (const [width, height] of [[1280, 1024], [390, 844], [844, 390], [640, 300]]) {
    await page.setViewportSize({ width, height });
    const overlapping = () => page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      return ['copy-text', 'full-screen', 'sound', 'help-button', 'hint'].filter((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return box.top < canvas.bottom - 0.5 && box.left < canvas.right && box.right > canvas.left;
      });
    });
    await expect.poll(overlapping, { message: `at ${width}x${height}` }).toEqual([]);
  }
});
