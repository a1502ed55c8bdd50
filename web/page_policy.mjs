// The strictest content security policy the page runs under: nothing from
// anywhere, its own inline script and style by their hashes, WebAssembly
// compiled from the script's bytes, and images only from data: URLs, for the
// empty icon that keeps the browser from asking the server for one. For a server that sends the page:
//   node web/page_policy.mjs [build-web/mathsol.html]
// prints the header's value for that build of the page.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

function hashes(html, tag) {
  const found = [];
  const pattern = new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g');
  for (const match of html.matchAll(pattern))
    found.push(`'sha256-${createHash('sha256').update(match[1]).digest('base64')}'`);
  return found.join(' ');
}

/// The policy for a page's text.
export function pagePolicy(html) {
  return `default-src 'none'; script-src 'wasm-unsafe-eval' ${hashes(html, 'script')}; ` +
    `style-src ${hashes(html, 'style')}; img-src data:`;
}

if (process.argv[1] === fileURLToPath(import.meta.url))
  console.log(pagePolicy(readFileSync(process.argv[2] || 'build-web/mathsol.html', 'utf8')));
