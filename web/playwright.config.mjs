// The web page's tests: Playwright driving the chromium found on PATH (or the
// one MATHSOL_CHROMIUM names), headless, with nothing downloaded. The page is
// build-web/mathsol.html unless MATHSOL_PAGE names another.
import { defineConfig } from '@playwright/test';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`no ${name} on PATH: install it or set MATHSOL_CHROMIUM`);
}

export default defineConfig({
  testDir: 'tests',
  timeout: 30_000,
  workers: 2,
  reporter: 'list',
  use: {
    browserName: 'chromium',
    viewport: { width: 1280, height: 1024 },
    launchOptions: {
      executablePath: process.env.MATHSOL_CHROMIUM || onPath('chromium'),
      // No background connections: the machines that run the tests may have no network.
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    },
  },
});
