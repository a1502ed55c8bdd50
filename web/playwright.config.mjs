// The web page's tests: Playwright driving the chromium found on PATH (or the
// one MATHSOL_CHROMIUM names), headless, with nothing downloaded. The page is
// build-web/mathsol.html unless MATHSOL_PAGE names another.
import { defineConfig } from '@playwright/test';
import { chromiumPath, kChromiumArgs } from './chromium_path.mjs';

export default defineConfig({
  testDir: 'tests',
  timeout: 30_000,
  workers: 2,
  reporter: 'list',
  use: {
    browserName: 'chromium',
    viewport: { width: 1280, height: 1024 },
    launchOptions: { executablePath: chromiumPath(), args: kChromiumArgs },
  },
});
