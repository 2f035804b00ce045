// The page's script and the program, run in Node.js for the build, the tests
// and the benchmarks: units of the page's script loaded alone, and the
// program on a page of Node's own (its frames, keys pressed).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';

// Runs the units `files` of the page's script (in the folder `dir`) together
// in one function's scope, as the page runs them (with Node's globals in
// place of the window's); gives the names asked for.
export function loadUnits(dir, files, names) {
  const text = files.map((file) => readFileSync(join(dir, file), 'utf8')).join('\n');
  return vm.compileFunction(`'use strict';\n${text}\nreturn {${names.join(', ')}};`, [],
                            { filename: files.join(' + ') })();
}

// A frame of the program (startProgram's) as the page's markup, drawn as the
// page draws it (rows.js, in `dir`): {rows: its 25 rows, style: its colours}.
export function pageFrame(dir, frame) {
  const { paletteColours, paletteStyle, rowRuns, rowBackground } = loadUnits(
    dir, ['rows.js'], ['paletteColours', 'paletteStyle', 'rowRuns', 'rowBackground']);
  const colours = paletteColours(frame.palette);
  const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const rows = frame.rows.map(({ text, attributes }) => {
    const runs = rowRuns(text, attributes);
    const spans = runs.map((run) => `<span class="${run.classes}" style="width:${run.cells}ch">${escape(run.text)}</span>`);
    return `<div class="row" aria-hidden="true" style="background-image:${rowBackground(runs, colours)}">` +
           `${spans.join('')}</div>`;
  });
  return { rows: rows.join(''), style: paletteStyle(colours) };
}

// The program (emscripten's JavaScript `js`, with its compiled
// WebAssembly.Module `wasm`) started for the address's `query` on a page of
// Node's own, which keeps what the program gives the page. Resolves at the
// program's first wait for a key to {frame, press}, or to {message} where the
// program does not start. `frame` is what the page shows: {palette: 48 bytes,
// rows: [{text, attributes}], cursor: {visible, ...}, spoken}.
// `press(name, modifiers)` gives the program a key (named as a key event names
// it) and resolves when it waits for the next one; its timed waits pass at once.
export function startProgram(js, wasm, query) {
  return new Promise((resolve, reject) => {
    const frame = { rows: [], spoken: '' };
    const keys = [];
    let waiting = null;  // resolves the program's wait for a key
    let waited = null;   // resolves the caller's wait for the program's next wait
    const page = {
      setPalette: (rgb) => { frame.palette = Array.from(rgb); },
      drawRow: (row, text, attributes) => { frame.rows[row] = { text, attributes: Array.from(attributes) }; },
      showCursor: (visible, row, col, start, stop, colour) => {
        frame.cursor = { visible, row, col, start, stop, colour };
      },
      announce: (text) => { frame.spoken = text; },
      takeKey: () => (keys.length ? keys.shift() : -1),
      awaitKey: (timeoutMs) => {
        if (keys.length) return Promise.resolve(keys.shift());
        if (timeoutMs >= 0) return new Promise((done) => setTimeout(() => done(-1), 0));
        const then = waited;
        waited = null;
        then?.();
        return new Promise((done) => { waiting = done; });
      },
      lockState: () => 0,
      showMessage: (message) => resolve({ message }),
    };
    // What else the program tells the page (the beep, the platform, the key
    // row...) does nothing here.
    const pageAsked = new Proxy(page, { get: (own, name) => own[name] ?? (() => {}) });
    const keyNumber = (name, modifiers) => {
      const stack = Module.stackSave();
      try {
        const size = Module.lengthBytesUTF8(name) + 1;
        const text = Module.stackAlloc(size);
        Module.stringToUTF8(name, text, size);
        return Module._iondril_web_key(text, modifiers);
      } finally {
        Module.stackRestore(stack);
      }
    };
    const press = (name, modifiers = 0) => new Promise((done) => {
      const number = keyNumber(name, modifiers);
      if (number < 0) throw new Error(`${name} is no key of the drill`);
      waited = done;
      const wake = waiting;
      waiting = null;
      if (wake) wake(number);
      else keys.push(number);
    });
    waited = () => resolve({ frame, press });
    const Module = {
      page: pageAsked,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), reject);
        return {};
      },
      onAbort: (what) => reject(new Error(`the program stopped: ${what}`)),
      print() {},
      printErr() {},
    };
    vm.runInNewContext(js, {
      Module, location: { search: query }, console, performance, setTimeout, clearTimeout, TextDecoder, WebAssembly,
    });
  });
}
