// Screen readers: a live log of what is new at each wait, the rows in the page
// but not live, and the ending told.
import { test, expect } from '@playwright/test';
import { endingStatus, open, press } from './support.mjs';

/// Watches the live log: every text added to it, in order.
async function watchLog(page) {
  await page.evaluate(() => {
    window.told = [];
    new MutationObserver((changes) => {
      for (const change of changes)
        for (const node of change.addedNodes) window.told.push(node.textContent);
    }).observe(document.getElementById('log'), { childList: true, subtree: true, characterData: true });
  });
}

async function toldAfter(page, key) {
  await page.evaluate(() => { window.told = []; });
  const before = await page.evaluate(() => mathsolPage.stats.lastPresentAt);
  await page.keyboard.press(key);
  await expect.poll(() => page.evaluate(() => mathsolPage.stats.lastPresentAt)).toBeGreaterThan(before);
  return page.evaluate(() => window.told);
}

test('on a full, scrolling screen each key tells only what is new', async ({ page }) => {
  await open(page);
  await expect(page.locator('#log')).toHaveAttribute('aria-live', 'polite');
  expect(await page.locator('#screen-text').getAttribute('aria-live')).toBeNull();
  // Thirty operands for the addition: after twenty the screen has scrolled.
  await press(page, [' ', 'Y', 'A', 'Enter', '1', 'Enter', '3', '0', 'Enter']);
  for (let i = 0; i < 25; ++i) await press(page, ['5', 'Enter']);
  await watchLog(page);
  expect(await toldAfter(page, '7')).toEqual(['7']);
  expect(await toldAfter(page, 'Backspace')).toEqual([]);
  expect(await toldAfter(page, '8')).toEqual(['8']);
  expect(await toldAfter(page, 'Enter')).toEqual([]);
  for (let i = 0; i < 3; ++i) await press(page, ['1', 'Enter']);
  // The last operand: the result and the prompt after it, and nothing of the rows before.
  const told = await toldAfter(page, '1');
  expect(told).toEqual(['1']);
  const result = await toldAfter(page, 'Enter');
  expect(result.length).toBe(1);
  expect(result[0]).toContain('The addition result is');
  expect(result[0]).not.toContain('5\n');
  expect(result[0].split('\n').length).toBeLessThan(5);
});

test('the ending is told, and it describes the Run again button', async ({ page }) => {
  await open(page);
  await press(page, [' ', 'Y', 'A', 'Enter', '4', 'Enter', '7', 'Enter']);
  await watchLog(page);
  await press(page, ['0', 'Enter']);
  await expect(endingStatus(page)).toHaveText('mathsol ended with status 3.');
  await expect.poll(() => page.evaluate(() => window.told.at(-1))).toBe('mathsol ended with status 3. Divide error');
  const description = await page.locator('#run-again').evaluate((button) => button.getAttribute('aria-describedby')
    .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
  expect(description).toBe('mathsol ended with status 3. Divide error');
  await expect.poll(() => page.evaluate(() => document.activeElement.id)).toBe('run-again');
});
