// Huge pastes, long lists and the bell: the page keeps answering, the memory
// grows as the program needs, and a paste rings once.
import { test, expect } from '@playwright/test';
import { kChoicePrompt, screenText, endingStatus, open, press, toChoicePrompt, paste } from './support.mjs';

/// Samples how long the page takes to answer until check() holds; gives the worst.
async function worstAnswerUntil(page, check, timeoutMs) {
  let worst = 0;
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const asked = Date.now();
    const done = await page.evaluate(check);
    worst = Math.max(worst, Date.now() - asked);
    if (done) return worst;
    await page.waitForTimeout(50);
  }
  throw new Error(`not done within ${timeoutMs} ms`);
}

test('a paste of 10 million characters neither kills nor freezes the page, and rings once', async ({ page }) => {
  test.setTimeout(90_000);
  await toChoicePrompt(page);
  const memoryBefore = await page.evaluate(() => HEAP8.length);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'x'.repeat(10_000_000));
    document.getElementById('touch-keys').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, cancelable: true, bubbles: true }));
  });
  const worst = await worstAnswerUntil(page, () => mathsolFeed.empty(), 60_000);
  expect(worst).toBeLessThan(1000);
  // The line took 511 of them; the rest were refused with one bell.
  expect(await page.evaluate(() => mathsolPage.stats.bells)).toBe(1);
  expect(await page.evaluate(() => HEAP8.length)).toBeLessThanOrEqual(memoryBefore * 2);
  await page.keyboard.press('Enter');
  await expect(screenText(page)).toContainText('Ok ! U have pressed x');
  expect(await page.evaluate(() => document.body.dataset.state)).toBe('running');
});

test('a stack of 2,500,000 elements is stored and listed: the memory grows', async ({ page }) => {
  test.setTimeout(90_000);
  await open(page);
  await press(page, [' ', 'y', 'B', 'Enter', '1', 'Enter']);
  await expect(screenText(page)).toContainText('Enter an integer data');
  // More nodes than the first 16 MiB hold (a node takes 8 bytes).
  await paste(page, '5\ny\n'.repeat(2_499_999) + '7\nn\n');
  await worstAnswerUntil(page, () => mathsolFeed.empty(), 60_000);
  await expect(screenText(page)).toContainText('BACK TO PREVIOUS PRESS Y/y', { timeout: 20_000 });
  // Last in, first listed: the 7 heads the list, so it is the start of the
  // listing, which has scrolled away; the end of it is on the screen.
  await expect(screenText(page)).toContainText(' 5->  5->');
  expect(await page.evaluate(() => HEAP8.length)).toBeGreaterThan(16 * 1024 * 1024);
});

test('memory that cannot grow: the program stops, and the bar says why, with Run again', async ({ page }) => {
  test.setTimeout(90_000);
  // The browser refuses every request to grow the WebAssembly memory.
  await page.addInitScript(() => {
    const module = {};
    let instantiate = null;
    Object.defineProperty(module, 'instantiateWasm', {
      configurable: true,
      enumerable: true,
      // The page's own; what the runtime copies back later is this wrapper.
      set: (f) => { instantiate = instantiate || f; },
      get: () => instantiate && ((imports, receive) => {
        for (const [name, f] of Object.entries(imports.a))
          if (f.name === '_emscripten_resize_heap') imports.a[name] = () => 0;
        return instantiate(imports, receive);
      }),
    });
    window.Module = module;
  });
  await open(page);
  await press(page, [' ', 'y', 'B', 'Enter', '1', 'Enter']);
  await expect(screenText(page)).toContainText('Enter an integer data');
  await paste(page, '5\ny\n'.repeat(1_999_999) + '7\nn\n');
  // The stack's nodes take what there is (a node that finds no room ends its
  // input); then what the listing needs is not there either, and the C++
  // exception that says so leaves the program.
  await expect(endingStatus(page)).toHaveText('mathsol stopped: the browser has no more memory to give it.',
    { timeout: 30_000 });
  expect(await page.evaluate(() => HEAP8.length)).toBe(16 * 1024 * 1024);
  expect(await page.evaluate(() => mathsolFeed.empty())).toBe(true);
  await expect(page.locator('#run-again')).toBeVisible();
});

test('the page stopping at a real limit says so in the bar, with Run again', async ({ page }) => {
  await open(page);
  // What the runtime does when the memory cannot grow any more.
  await page.evaluate(() => {
    try {
      abort('OOM');
    } catch (e) {
      // abort throws, to stop whatever called it
    }
  });
  await expect(endingStatus(page)).toHaveText('mathsol stopped: the browser has no more memory to give it.');
  await expect(page.locator('#run-again')).toBeVisible();
  await page.waitForTimeout(600);
  await page.locator('#run-again').click();
  await expect(screenText(page)).toContainText('Press any key to start....');
  await expect(page.locator('#ending')).toBeHidden();
});

test('the bell: one soft tone at a time, and none with sound off, remembered', async ({ page }) => {
  await page.addInitScript(() => {
    window.tones = [];
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      window.tones.push({ frequency: this.frequency.value });
      return start.apply(this, args);
    };
    const ramp = AudioParam.prototype.linearRampToValueAtTime;
    AudioParam.prototype.linearRampToValueAtTime = function (value, time) {
      window.peak = Math.max(window.peak || 0, value);
      return ramp.call(this, value, time);
    };
  });
  await toChoicePrompt(page);
  await paste(page, 'x'.repeat(600));
  // A paste that overfills the line: one tone.
  await expect.poll(() => page.evaluate(() => window.tones.length)).toBe(1);
  await page.waitForTimeout(300);
  // Two refused keys at once: one tone.
  await page.evaluate(() => {
    for (let i = 0; i < 2; ++i)
      document.getElementById('touch-keys').dispatchEvent(
        new KeyboardEvent('keydown', { key: 'x', bubbles: true, cancelable: true }));
  });
  await expect.poll(() => page.evaluate(() => window.tones.length)).toBe(2);
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => window.tones.length)).toBe(2);
  expect(await page.evaluate(() => window.tones[0].frequency)).toBe(800);
  expect(await page.evaluate(() => window.peak)).toBeCloseTo(0.1, 5);
  // Sound off: no tone, and still off after the page is opened again.
  await page.locator('#sound').click();
  await expect(page.locator('#sound')).toHaveAttribute('aria-pressed', 'false');
  await page.waitForTimeout(200);
  await page.keyboard.press('x');
  await page.waitForTimeout(200);
  expect(await page.evaluate(() => window.tones.length)).toBe(2);
  await page.reload();
  await expect(screenText(page)).toContainText('Press any key');
  await expect(page.locator('#sound')).toHaveText('Sound off');
  await page.locator('#sound').click();
  await expect(page.locator('#sound')).toHaveText('Sound on');
});
