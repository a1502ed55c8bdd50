// Phones, tablets and composing keyboards: a real tap sequence brings the field
// that the on-screen keyboard types into, the screen stays in the visible part
// of the page, and composed text arrives once.
import { test, expect } from '@playwright/test';
import { kStartQuestion, kChoicePrompt, screenText, open, toChoicePrompt, recordHandedKeys } from './support.mjs';

const kPhones = [
  { name: 'portrait', viewport: { width: 390, height: 844 } },
  { name: 'landscape', viewport: { width: 844, height: 390 } },
];

for (const { name, viewport } of kPhones) {
  test(`a phone in ${name}: a tap focuses the keyboard's field, and what it types are keys`, async ({ browser }) => {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await open(page);
    const focused = () => page.evaluate(() => document.activeElement.id);
    // Focus elsewhere first, as after any earlier tap on nothing in particular.
    await page.evaluate(() => document.getElementById('touch-keys').blur());
    await page.tap('#canvas');
    expect(await focused()).toBe('touch-keys');
    // The margin beside or below the screen counts as the screen.
    await page.touchscreen.tap(viewport.width - 2, viewport.height / 2);
    expect(await focused()).toBe('touch-keys');
    await page.keyboard.insertText(' ');
    await expect(screenText(page)).toContainText(kStartQuestion);
    await page.keyboard.insertText('y');
    await expect(screenText(page)).toContainText(kChoicePrompt);
    expect(await focused()).toBe('touch-keys');
    await context.close();
  });

  test(`a phone in ${name}: the screen follows the visual viewport, the cursor's row above the keyboard`, async ({ browser }) => {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await toChoicePrompt(page);
    await expect(page.locator('meta[name=viewport]'))
      .toHaveAttribute('content', /interactive-widget=resizes-content/);
    // An on-screen keyboard takes the lower part of the window.
    const keyboardTop = Math.round(viewport.height * 0.55);
    await page.setViewportSize({ width: viewport.width, height: keyboardTop });
    await expect.poll(async () => {
      const cursor = await page.evaluate(() => mathsolScreen.cursorBox());
      return cursor.y >= 0 && cursor.y + cursor.height <= keyboardTop;
    }).toBe(true);
    const box = await page.locator('#canvas').boundingBox();
    expect(box.y + box.height).toBeLessThanOrEqual(keyboardTop);
    await context.close();
  });
}

test('an IME composition reaches the program once, when it ends', async ({ page }) => {
  await open(page);
  await recordHandedKeys(page);
  const cdp = await page.context().newCDPSession(page);
  for (const text of ['1', '12'])
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  expect(await page.evaluate(() => window.handed)).toEqual([]);
  await cdp.send('Input.insertText', { text: '12' });
  await expect.poll(() => page.evaluate(() => window.handed)).toEqual([{ char: 0x31 }, { char: 0x32 }]);
  // The field is empty again for the next word.
  await expect.poll(() => page.evaluate(() => document.getElementById('touch-keys').value)).toBe('');
  await cdp.send('Input.imeSetComposition', { text: 'é', selectionStart: 1, selectionEnd: 1 });
  await cdp.send('Input.insertText', { text: 'é' });
  await expect.poll(() => page.evaluate(() => window.handed.length)).toBe(3);
  expect(await page.evaluate(() => window.handed[2])).toEqual({ char: 0xe9 });
});

test('an on-screen keyboard\'s edits: text, Backspace and Enter', async ({ page }) => {
  await toChoicePrompt(page);
  const input = (inputType, data = null) => page.evaluate(([type, text]) => {
    document.getElementById('touch-keys').dispatchEvent(
      new InputEvent('beforeinput', { inputType: type, data: text, cancelable: true }));
  }, [inputType, data]);
  await input('insertText', 'Qx');
  await input('deleteContentBackward');
  await input('insertLineBreak');
  await expect(screenText(page)).toContainText('Ok ! U have pressed Q');
});
