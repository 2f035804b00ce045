// Loads units of the page's script (src/screen/web) without a browser: their
// text run together in one function's scope, as the page runs them (with
// Node's globals in place of the window's); gives the names asked for.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const kUnitsDir = new URL('../../src/screen/web/', import.meta.url);

export function loadUnits(files, names) {
  const text = files.map((file) => readFileSync(new URL(file, kUnitsDir), 'utf8')).join('\n');
  return vm.compileFunction(`'use strict';\n${text}\nreturn {${names.join(', ')}};`, [],
                            { filename: files.join(' + ') })();
}
