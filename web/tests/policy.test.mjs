// The page as a web server or a careful browser has it: a strict content
// security policy, no console errors, no script at all, and accessibility
// rules (axe-core).
import { test, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { pagePolicy } from '../page_policy.mjs';
import { pagePath, pageUrl, kStartQuestion, screenText, open } from './support.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

/// Serves the page from 127.0.0.1 with these headers while use(url) runs.
async function serving(headers, use) {
  const html = readFileSync(pagePath);
  const server = createServer((request, response) => {
    if (request.url !== '/mathsol.html') {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', ...headers });
    response.end(html);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    await use(`http://127.0.0.1:${server.address().port}/mathsol.html`);
  } finally {
    server.close();
  }
}

/// Everything the console says that is an error, and every page error.
function collectErrors(page) {
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

async function runsAndSaysNothingWrong(page, url) {
  const errors = collectErrors(page);
  await open(page, url);
  await page.keyboard.press(' ');
  await expect(screenText(page)).toContainText(kStartQuestion);
  await page.waitForTimeout(300);  // for a late favicon request
  expect(errors).toEqual([]);
}

test('from disk, no console error', async ({ page }) => {
  await runsAndSaysNothingWrong(page, pageUrl);
});

test('served over http with a strict content security policy, no console error', async ({ page }) => {
  const policy = pagePolicy(readFileSync(pagePath, 'utf8'));
  expect(policy).toMatch(/^default-src 'none'; script-src 'wasm-unsafe-eval' 'sha256-[^']+'; style-src 'sha256-[^']+'; img-src data:$/);
  await serving({ 'Content-Security-Policy': policy }, (url) => runsAndSaysNothingWrong(page, url));
});

test('without JavaScript the page says what it is and how to run the program', async ({ browser }) => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(pageUrl);
  const text = await page.locator('noscript').textContent();
  expect(text).toContain('mathsol');
  expect(text).toContain('needs JavaScript');
  expect(text).toContain('terminal');
  await expect(page.locator('noscript p')).toBeVisible();
  await expect(page.locator('#bar')).toBeHidden();
  await context.close();
});

async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const results = await axe.run(document);
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

test('axe-core finds no violation, running, with help open, and ended', async ({ page }) => {
  await open(page);
  expect(await axeViolations(page)).toEqual([]);
  await page.locator('#help-button').click();
  await expect(page.locator('#help')).toBeVisible();
  expect(await axeViolations(page)).toEqual([]);
  await page.keyboard.press('Escape');
  await expect(page.locator('#help')).toBeHidden();
  await page.keyboard.press(' ');
  await page.keyboard.press('ArrowUp');
  await expect(page.locator('#ending')).toBeVisible();
  expect(await axeViolations(page)).toEqual([]);
});
