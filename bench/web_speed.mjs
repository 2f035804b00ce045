// The browser edition's program, timed in Node.js on a page of its own
// (cmake/web_node.mjs), without the browser's part: its start (from the
// compiled WebAssembly to the title drawn, waiting for Enter), a screen change
// (the F2 window opened or closed) and judging a wrong answer (Enter to the
// verdict), each from the key until the program waits for the next one (its
// timed waits pass at once). Run by the web_bench target after web_measure.mjs.
// Usage: node web_speed.mjs path/to/iondril.js path/to/iondril.wasm
import { readFileSync } from 'node:fs';
import { startProgram } from '../cmake/web_node.mjs';

const [jsPath, wasmPath] = process.argv.slice(2);
if (!wasmPath) {
  console.error('usage: node web_speed.mjs path/to/iondril.js path/to/iondril.wasm');
  process.exit(2);
}
const kStarts = 21;
const kChanges = 400;
const kSets = 20;  // of 9 questions, each judged wrong twice
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const shows = (frame, text) => frame.rows.some((row) => row.text.includes(text));
function expect(frame, text) {
  if (!shows(frame, text)) throw new Error(`the screen does not show "${text}":\n${frame.rows.map((r) => r.text).join('\n')}`);
}

const js = readFileSync(jsPath, 'utf8');
const wasm = await WebAssembly.compile(readFileSync(wasmPath));
const starts = [];
for (let i = 0; i < kStarts; i++) {
  const start = performance.now();
  await startProgram(js, wasm, '');
  starts.push(performance.now() - start);
}
const { frame, press } = await startProgram(js, wasm, '');
const timed = async (name, modifiers) => {
  const start = performance.now();
  await press(name, modifiers);
  return (performance.now() - start) * 1000;  // µs
};

// Title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES, 9 questions.
for (const key of ['Enter', 'Enter', 'Enter', 'Enter', 'Enter', '2', 'Enter', '9', 'Enter']) await press(key);
expect(frame, '1. Type the NAME of this compound');
const changes = [];
for (let i = 0; i < kChanges; i++) changes.push(await timed('F2'));
expect(frame, '1. Type the NAME of this compound');

const judging = [];
for (let set = 0; set < kSets; set++) {
  for (let question = 1; question <= 9; question++) {
    expect(frame, `${question}. Type the NAME of this compound`);
    await press('x');
    judging.push(await timed('Enter'));
    expect(frame, "That's not correct! Try it again.");
    await press('Enter');
    await press('x');
    judging.push(await timed('Enter'));
    expect(frame, "That's STILL incorrect!");
    await press('Enter');
  }
  // The set's end: no review; the menus again, the same set.
  expect(frame, 'Want to REVIEW these QUESTIONS (Y/N)?');
  for (const key of ['n', 'Enter', 'Enter', 'Enter', '2', 'Enter', '9', 'Enter']) await press(key);
}
console.log(`the program alone (Node.js): start to the title ${median(starts).toFixed(1)} ms (median of ${kStarts}), a screen change (F2's window) ${median(changes).toFixed(0)} µs, ` +
            `a wrong answer judged ${median(judging).toFixed(0)} µs (medians of ${changes.length} and ${judging.length})`);
