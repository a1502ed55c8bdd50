// The chromium that the tests and the benchmark drive: the one MATHSOL_CHROMIUM
// names, else the first on PATH. Playwright needs its full path.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

export function chromiumPath() {
  if (process.env.MATHSOL_CHROMIUM) return process.env.MATHSOL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('no chromium on PATH: install it or set MATHSOL_CHROMIUM');
}

/// No background connections: the machines that run the tests may have no network.
export const kChromiumArgs = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
