// Which keys the page hands the program, as PC keys, and which it leaves to the
// browser; how the focus leaves the screen.
import { test, expect } from '@playwright/test';
import { open, recordHandedKeys } from './support.mjs';

const extended = (scan) => ({ key: 0x100 + scan });

/// Presses each key and gives what the page handed the program for it.
async function handedFor(page, keys) {
  const handed = {};
  for (const key of keys) {
    await page.evaluate(() => { window.handed = []; });
    await page.keyboard.press(key);
    handed[key] = await page.evaluate(() => window.handed);
  }
  return handed;
}

test('PC keys, plain and modified, reach the program with the PC\'s codes', async ({ page }) => {
  await open(page);
  await recordHandedKeys(page);
  const cases = [
    ['Enter', { key: 13 }], ['Backspace', { key: 8 }], ['Tab', { key: 9 }], ['Escape', { key: 27 }],
    ['ArrowUp', extended(72)], ['ArrowDown', extended(80)], ['ArrowLeft', extended(75)],
    ['ArrowRight', extended(77)], ['Home', extended(71)], ['End', extended(79)],
    ['PageUp', extended(73)], ['PageDown', extended(81)], ['Insert', extended(82)],
    ['Delete', extended(83)], ['F1', extended(59)], ['F6', extended(64)], ['F10', extended(68)],
    ['Control+z', { key: 26 }], ['Control+b', { key: 2 }],
    ['a', { char: 0x61 }], ['Shift+A', { char: 0x41 }], ['5', { char: 0x35 }], [' ', { char: 0x20 }],
    // The modified keys of the PC keyboard.
    ['Shift+Tab', extended(15)], ['Shift+F1', extended(84)], ['Shift+F10', extended(93)],
    ['Control+F1', extended(94)], ['Control+F10', extended(103)], ['Alt+F1', extended(104)],
    ['Alt+F10', extended(113)], ['Shift+F12', extended(136)], ['Alt+x', extended(45)],
    ['Alt+q', extended(16)], ['Alt+m', extended(50)], ['Alt+1', extended(120)], ['Alt+0', extended(129)],
  ];
  const handed = await handedFor(page, cases.map(([key]) => key));
  for (const [key, expected] of cases) expect(handed[key], key).toEqual([expected]);
});

test('the browser keeps its own keys, unhandled', async ({ page }) => {
  await open(page);
  await recordHandedKeys(page);
  // Reload, hard reload, full screen, developer tools, address bar, find, print,
  // save, bookmark, select all, copy, paste. Dispatched rather than pressed, so
  // that the browser does not act on them here.
  const shortcuts = [
    { key: 'F5' }, { key: 'r', ctrlKey: true }, { key: 'R', ctrlKey: true, shiftKey: true },
    { key: 'F11' }, { key: 'F12' }, { key: 'I', ctrlKey: true, shiftKey: true },
    { key: 'l', ctrlKey: true }, { key: 'f', ctrlKey: true }, { key: 'p', ctrlKey: true },
    { key: 's', ctrlKey: true }, { key: 'd', ctrlKey: true }, { key: 'a', ctrlKey: true },
    { key: 'c', ctrlKey: true }, { key: 'v', ctrlKey: true }, { key: 'x', metaKey: true },
  ];
  const results = await page.evaluate((list) => list.map((init) => {
    const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
    document.getElementById('touch-keys').dispatchEvent(event);
    return { init, prevented: event.defaultPrevented };
  }), shortcuts);
  for (const { init, prevented } of results) expect(prevented, JSON.stringify(init)).toBe(false);
  expect(await page.evaluate(() => window.handed)).toEqual([]);
});

test('Ctrl-M leaves the screen for the buttons, told by a hint; Shift-Tab comes back', async ({ page }) => {
  await open(page);
  await expect(page.locator('#hint')).toBeVisible();
  await expect(page.locator('#hint')).toContainText('Ctrl-M');
  // The field's description is the hint, so screen readers are told it too.
  await expect(page.locator('#touch-keys')).toHaveAttribute('aria-describedby', 'hint');
  await recordHandedKeys(page);
  await page.keyboard.press('Control+m');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('copy-text');
  // Keys among the buttons are not the program's.
  await page.keyboard.press('Tab');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('full-screen');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('touch-keys');
  expect(await page.evaluate(() => window.handed)).toEqual([]);
  await page.keyboard.press('x');
  expect(await page.evaluate(() => window.handed)).toEqual([{ char: 0x78 }]);
});

test('after a click elsewhere, keys and AltGr text still reach the program', async ({ page }) => {
  await open(page);
  await recordHandedKeys(page);
  await page.mouse.click(5, 5);
  await page.locator('#bar').click({ position: { x: 900, y: 5 } });
  // The focus comes back in a task after the blur: wait for it.
  await expect.poll(() => page.evaluate(() => document.activeElement.id)).toBe('touch-keys');
  // AltGr with Q on a German layout types '@'.
  await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: '@', code: 'KeyQ', ctrlKey: true, altKey: true,
      bubbles: true, cancelable: true });
    Object.defineProperty(event, 'getModifierState', { value: (m) => m === 'AltGraph' });
    document.getElementById('touch-keys').dispatchEvent(event);
  });
  expect(await page.evaluate(() => window.handed)).toEqual([{ char: 0x40 }]);
});
