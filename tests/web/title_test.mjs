// The title the page draws ahead, against the program's own first frames (the
// built program run in Node.js on a page of its own): the page holds the
// program's first frame as the page draws it, and every address whose first
// frame the page takes it to be (title.js) draws that frame.
// Usage: node --test title_test.mjs, with IONDRIL_PAGE, IONDRIL_JS and IONDRIL_WASM
// naming the built iondril.html, iondril.js and iondril.wasm.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { pageFrame, startProgram } from '../../cmake/web_node.mjs';
import { loadUnits } from './page_units.mjs';

const kUnitsDir = fileURLToPath(new URL('../../src/screen/web/', import.meta.url));
const { IONDRIL_PAGE: htmlPath, IONDRIL_JS: jsPath, IONDRIL_WASM: wasmPath } = process.env;
const { titleFits } = loadUnits(['title.js'], ['titleFits']);
const js = readFileSync(jsPath, 'utf8');
const wasm = await WebAssembly.compile(readFileSync(wasmPath));
const firstFrame = async (query) => {
  const { frame, message } = await startProgram(js, wasm, query);
  return message ? { message } : { rows: frame.rows, palette: frame.palette, cursor: frame.cursor };
};
const title = await firstFrame('');

test("the page's title drawn ahead is the program's first frame, as the page draws it", () => {
  const page = readFileSync(htmlPath, 'utf8');
  const held = /<template id="title">(.*?)<\/template>/s.exec(page);
  assert.ok(held, 'the page holds the title');
  assert.equal(held[1], pageFrame(kUnitsDir, title).rows);
  assert.ok(page.includes(pageFrame(kUnitsDir, title).style), "and the title's colours");
});

test('the title drawn ahead is shown for addresses that draw it first, and never for another', async () => {
  const cases = [
    // the address's query, whether the page shows the title drawn ahead, whether the program draws it first
    ['', true, true],
    ['?', true, true],
    ['?/vga', true, true],
    ['?/EGA', true, true],
    ['?/bat&real', true, true],
    ['?SEED=123456789&&Real', true, true],
    // The key row, which the program shows at its start, would shrink the title.
    ['?keys', false, true],
    ['?mono', false, false],
    ['?/bat&mono', false, false],
    ['?colour', false, false],
    ['?/xga', false, false],
    ['?seed=abc', false, false],
    ['?seed=4294967296', false, false],
  ];
  for (const [query, shown, same] of cases) {
    assert.equal(titleFits(query), shown, `${query}: the title drawn ahead shown`);
    const frame = await firstFrame(query);
    if (same) assert.deepEqual(frame, title, `${query} draws the title drawn ahead`);
    else assert.notDeepEqual(frame, title, `${query} draws another first frame`);
  }
});
