// Puts the browser edition's page together, iondril.html, one self-contained
// file: the page's markup, style and script (src/screen/web), the program that
// emscripten made (its JavaScript, and its WebAssembly gzip-compressed in
// base64), and the title screen drawn ahead from the program's own first
// frame, with the program's colours. Run by cmake/web.cmake:
//   node web_page.mjs <src/screen/web> <iondril.js> <iondril.wasm> <iondril.html> <script unit>...
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pageFrame, startProgram } from './web_node.mjs';

const [dir, jsPath, wasmPath, htmlPath, ...units] = process.argv.slice(2);
if (!units.length) {
  console.error('usage: node web_page.mjs <units dir> <iondril.js> <iondril.wasm> <iondril.html> <script unit>...');
  process.exit(2);
}
const read = (file) => readFileSync(join(dir, file), 'utf8');
// A unit of the script as the page holds it: without the lines that are only
// a comment, which are for the reader of the source (no unit has a string
// across lines, in which such a line could stand).
const scriptUnit = (file) => {
  const lines = read(file).split('\n');
  const across = lines.findIndex((line) => (line.split('`').length - 1) % 2 === 1);
  if (across >= 0) throw new Error(`${file}:${across + 1}: a template string across lines`);
  return lines.filter((line) => !/^\s*\/\//.test(line)).join('\n');
};
const js = readFileSync(jsPath, 'utf8');
const wasm = readFileSync(wasmPath);

// The title, drawn ahead as the page draws the program's first frame.
const { frame, message } = await startProgram(js, await WebAssembly.compile(wasm), '');
if (message) throw new Error(`the program does not start: ${message}`);
if (frame.rows.length !== 25 || frame.cursor?.visible !== false) {
  throw new Error('the first frame is not 25 rows without a cursor: the page cannot draw it ahead');
}
const title = pageFrame(dir, frame);

// The page's script: its units in the order given, in one function's scope
// whose pageModule is the program's Module.
const script = `'use strict';\nvar Module = (function () {\n${units.map(scriptUnit).join('\n')}\nreturn pageModule;\n})();`;

const parts = {
  STYLE: read('page.css'),
  PALETTE: title.style,
  TITLE: title.rows,
  SCRIPT: script,
  WASM: gzipSync(wasm, { level: 9 }).toString('base64'),
  PROGRAM: js,
};
let page = read('page.html');
for (const [name, text] of Object.entries(parts)) {
  const mark = `@IONDRIL_${name}@`;
  if (page.split(mark).length !== 2) throw new Error(`page.html must hold ${mark} once`);
  if (/<\/script/i.test(text)) throw new Error(`the page's ${name.toLowerCase()} holds </script`);
  page = page.replace(mark, () => text);
}
writeFileSync(htmlPath, page);
