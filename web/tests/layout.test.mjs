// The screen's size: square PC pixels in whole device-pixel steps where they
// fill the room well, else drawn a whole step larger and shrunk smoothly; a
// steady cursor under reduced motion.
import { test, expect } from '@playwright/test';
import { kChoicePrompt, screenText, open, toChoicePrompt, canvasDevicePixels } from './support.mjs';

// The bar below the screen takes 60 CSS pixels of the window's height.
const kSizes = [
  // window, device pixel ratio, mode: shown size in device pixels, canvas size
  { window: [1920, 1080], ratio: 1, mode: 'text', shown: [1280, 800], canvas: [640, 400] },
  { window: [1920, 1080], ratio: 1, mode: 'graphics', shown: [1280, 960], canvas: [640, 480] },
  { window: [1280, 800], ratio: 2, mode: 'text', shown: [1920, 1200], canvas: [640, 400] },
  { window: [1280, 800], ratio: 2, mode: 'graphics', shown: [1920, 1440], canvas: [640, 480] },
  { window: [1500, 1000], ratio: 1.5, mode: 'text', shown: [1920, 1200], canvas: [640, 400] },
  // No whole step fills 70%: twice the size, shown smoothly smaller.
  { window: [1366, 768], ratio: 1, mode: 'text', shown: [1133, 708], canvas: [1280, 800] },
  { window: [1280, 800], ratio: 1, mode: 'text', shown: [1184, 740], canvas: [1280, 800] },
  { window: [390, 844], ratio: 3, mode: 'text', shown: [1170, 731], canvas: [1280, 800] },
];

for (const size of kSizes) {
  const [width, height] = size.window;
  test(`${width}x${height}@${size.ratio}, ${size.mode} mode: ${size.shown.join('x')} device pixels`, async ({ browser }) => {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: size.ratio });
    const page = await context.newPage();
    if (size.mode === 'text') await toChoicePrompt(page);
    else await open(page);
    await expect.poll(() => canvasDevicePixels(page)).toEqual(size.shown);
    const canvas = page.locator('#canvas');
    expect(await canvas.evaluate((c) => [c.width, c.height])).toEqual(size.canvas);
    const whole = size.canvas[0] === 640;
    expect(await canvas.evaluate((c) => getComputedStyle(c).imageRendering)).toBe(whole ? 'pixelated' : 'auto');
    // Centred across, above the bar.
    const box = await canvas.boundingBox();
    expect(Math.abs(box.x + box.width / 2 - width / 2)).toBeLessThan(1);
    expect(box.y + box.height).toBeLessThanOrEqual((await page.locator('#bar').boundingBox()).y + 0.5);
    await context.close();
  });
}

test('an upscaled screen has every PC pixel the same number of canvas pixels', async ({ browser }) => {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await toChoicePrompt(page);
  // Row 8 of the text (the choice prompt), at twice the size: every lit run is an even width.
  const runs = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const line = canvas.getContext('2d').getImageData(0, 8 * 32 + 10, canvas.width, 1).data;
    const lengths = new Set();
    let run = 0;
    for (let x = 0; x < canvas.width; ++x) {
      const lit = line[x * 4] > 0;
      if (lit) ++run;
      else if (run) { lengths.add(run % 2); run = 0; }
    }
    return [...lengths];
  });
  expect(runs).toEqual([0]);
  await context.close();
});

test('under reduced motion the cursor stands still, and the canvas does not change', async ({ browser }) => {
  const context = await browser.newContext({ reducedMotion: 'reduce' });
  const page = await context.newPage();
  await toChoicePrompt(page);
  const pixels = () => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum = (sum * 31 + data[i]) >>> 0;
    return sum;
  });
  const cursorLit = () => page.evaluate(() => {
    const data = document.getElementById('canvas').getContext('2d').getImageData(8, 9 * 16 + 13, 8, 1).data;
    return data[0] === 0xaa;
  });
  const first = await pixels();
  expect(await cursorLit()).toBe(true);
  for (let i = 0; i < 10; ++i) {
    await page.waitForTimeout(100);
    expect(await pixels()).toBe(first);
  }
  await context.close();
});
