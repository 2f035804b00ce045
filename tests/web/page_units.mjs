// Loads units of the page's script (src/screen/web) without a browser, as the
// build does (cmake/web_node.mjs): their text run together in one function's
// scope, as the page runs them; gives the names asked for.
import { fileURLToPath } from 'node:url';
import { loadUnits as loadUnitsFrom } from '../../cmake/web_node.mjs';

const kUnitsDir = fileURLToPath(new URL('../../src/screen/web/', import.meta.url));

export function loadUnits(files, names) {
  return loadUnitsFrom(kUnitsDir, files, names);
}
