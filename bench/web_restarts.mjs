// The restart loop in the web page: the keys of N restarts of main (" ny" each,
// then " nn") handed to the page at once, and the time the program takes to go
// through them to its end, on the page's own clock. Usage (after scripts/web.sh
// and npm ci in web/):
//   node bench/web_restarts.mjs [build-web/mathsol.html [N]]
// Prints the median and the spread of a few runs, each in a freshly opened page.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromiumPath, kChromiumArgs } from '../web/chromium_path.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('@playwright/test');

const url = pathToFileURL(resolve(process.argv[2] || 'build-web/mathsol.html')).href;
const kRestarts = Number(process.argv[3] || 10000);
const kRuns = 7;

/// One run: opens the page, waits for the start question, hands over the keys and
/// times the run to its end.
async function timedRun(browser) {
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('screen-text').textContent
      .includes('Press any key to start'), null, { timeout: 10000 });
    return await page.evaluate((restarts) => new Promise((done) => {
      const keys = ' ny'.repeat(restarts) + ' n';
      const start = performance.now();
      new MutationObserver(() => {
        if (document.body.dataset.state !== 'ended') return;
        const ms = performance.now() - start;
        // The run must have gone through every restart to the closing no.
        done(document.body.textContent.includes('mathsol ended with status 1.') ? ms : NaN);
      }).observe(document.body, { attributes: true });
      // Every key but the last straight into the page's key queue; the last as a
      // key event, which wakes the program.
      for (const c of keys) Module._mathsol_push_char(c.codePointAt(0));
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'n' }));
    }), kRestarts);
  } finally {
    await page.close();
  }
}

const browser = await chromium.launch({ executablePath: chromiumPath(), args: kChromiumArgs });
try {
  const ms = [];
  for (let i = 0; i < kRuns; i++) {
    const run = await timedRun(browser);
    if (Number.isNaN(run)) throw new Error('the run did not end with status 1');
    ms.push(run);
  }
  ms.sort((a, b) => a - b);
  const median = ms[Math.floor(ms.length / 2)];
  console.log(`${kRestarts} restarts: median ${median.toFixed(1)} ms (${ms[0].toFixed(1)} to ` +
    `${ms.at(-1).toFixed(1)}), ${(1000 * median / kRestarts).toFixed(2)} us a restart`);
} finally {
  await browser.close();
}
