// Run by orca_test.sh: a blind student does a practice set of three questions
// (MONO, SIMPLE IONS, FORMULAS to NAMES ONLY) in the page with Orca as it
// starts, in its default mode, from what Orca says alone: the lines that
// speech-dispatcher writes down. The keys are real X key presses (xdotool). The
// student knows the simple ions' names, gets the second question wrong at
// first and puts it right on the second try from what is heard of the field.
// The screen, read over the DevTools protocol, decides nothing: each step's
// words are checked line against line with it, in its reading order.
// Usage: node orca_student.mjs SAID_FILE DEVTOOLS_PORT OUT_DIR
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [saidPath, port, out] = process.argv.slice(2);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const literally = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${port}`, defaultViewport: null });
const page = (await browser.pages()).find((p) => p.url().includes('iondril'));
const rows = () => page.$$eval('#screen .row', (all) => all.map((row) => row.textContent));
const windowId = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'chromium'])
  .toString().trim().split('\n').pop();
execFileSync('xdotool', ['windowfocus', '--sync', windowId]);

// --- The ear: the lines written down since the last listening, whole lines only.
let heardUpTo = 0;
function newLines() {
  const text = readFileSync(saidPath, 'utf8');
  const end = text.lastIndexOf('\n') + 1;
  const lines = text.slice(heardUpTo, end).split('\n').map((line) => line.trim()).filter((line) => line);
  heardUpTo = Math.max(heardUpTo, end);
  return lines;
}
// Listens until a line matches `expect` (when given) and then until Orca has
// been quiet for a while; gives up after 15 s.
async function listen(expect) {
  const heard = [];
  let quiet = 0;
  for (let waited = 0; waited < 15000; waited += 100) {
    await sleep(100);
    const lines = newLines();
    heard.push(...lines);
    quiet = lines.length ? 0 : quiet + 100;
    const got = !expect || heard.some((line) => expect.test(line));
    if (got && quiet >= 900) break;
  }
  return heard;
}

// --- The hand.
const xKeys = { Enter: 'Return', Escape: 'Escape', Left: 'Left', Down: 'Down', Up: 'Up', Backspace: 'BackSpace' };
const hand = {
  key: (name) => execFileSync('xdotool', ['key', '--clearmodifiers', xKeys[name] || name]),
  type: (text) => execFileSync('xdotool', ['type', '--delay', '40', text]),
};

// --- The screen, in plain words, for the check of the order: box drawing,
// blocks and markers are blanks, subscripts and superscripts plain, arrows
// and the key signs the keys' names, leaders left out.
const kSmall = '₀₁₂₃₄₅₆₇₈₉⁰¹²³⁴⁵⁶⁷⁸⁹';
const kKeyNames = { ENTER: 'Enter', SPACE: 'Space', SHIFT: 'Shift', Esc: 'Escape', BkSp: 'Backspace', Del: 'Delete',
  PgDn: 'Page Down', PgUp: 'Page Up' };
const kArrows = { '←': 'Left', '→': 'Right', '↑': 'Up', '↓': 'Down' };
function plainWords(text) {
  return Array.from(text, (ch) => {
    if (/[\u2500-\u259f►▼▲]/.test(ch)) return ' ';
    if (kSmall.includes(ch)) return String(kSmall.indexOf(ch) % 10);
    if (ch === '⁺') return '+';
    if (ch === '⁻') return '-';
    return kArrows[ch] ? ` ${kArrows[ch]} ` : ch;
  }).join('').split(/\s+/).filter((word) => word && !/^\.+$/.test(word))
    .map((word) => word.replace(/^<?(\w+)>?([,.;:!?)]*)$/, (whole, name, rest) =>
      (kKeyNames[name] && (whole.startsWith('<') || name !== name.toUpperCase()) ? kKeyNames[name] + rest : whole)))
    .join(' ');
}
// The lines a region of the screen shows (rows and columns from 1, both ends in).
function shownLines(screen, [top, left, bottom, right]) {
  return screen.slice(top - 1, bottom).map((row) => plainWords(Array.from(row).slice(left - 1, right).join('')))
    .filter((line) => line);
}

// --- The set, step by step.
const problems = [];
const steps = [];
const problem = (what) => {
  problems.push(what);
  console.log(`PROBLEM: ${what}`);
};
// Presses (or types), listens for `expect`, and writes down what was heard.
async function step(what, act, expect) {
  await act();
  const heard = await listen(expect);
  const screen = await rows();
  steps.push({ what, heard, screen });
  const line = expect ? heard.find((l) => expect.test(l)) : heard.join(' ');
  if (expect && !line) problem(`${what}: expected ${expect}, heard ${JSON.stringify(heard)}`);
  return { heard, line: line || '', screen };
}
// The utterance says the regions' lines in this order, and only them when `whole`.
function checkOrder(what, said, screen, regions, whole = false) {
  const lines = regions.flatMap((region) => shownLines(screen, region));
  let at = 0;
  for (const line of lines) {
    const found = said.indexOf(line, at);
    if (found < 0) {
      problem(`${what}: "${line}" of the screen is not heard after "${said.slice(0, at)}" (heard "${said}")`);
      return;
    }
    at = found + line.length;
  }
  const rest = said.slice(at).replace(/^[.!?:;,]/, '').trim();
  if (whole && rest) problem(`${what}: heard more than the screen shows: "${rest}"`);
}

// The names the student knows.
const kPositive = { H: 'hydrogen', Li: 'lithium', Na: 'sodium', K: 'potassium', Ag: 'silver', Be: 'beryllium',
  Mg: 'magnesium', Ca: 'calcium', Ba: 'barium', Zn: 'zinc', B: 'boron', Al: 'aluminum', Si: 'silicon', NH4: 'ammonium' };
const kNegative = { H: 'hydride', F: 'fluoride', Cl: 'chloride', Br: 'bromide', I: 'iodide', O: 'oxide', S: 'sulfide',
  N: 'nitride', P: 'phosphide', Sb: 'antimonide', As: 'arsenide', C: 'carbide' };
function nameOf(formula) {
  const parts = /^(\(NH4\)\d|NH4|[A-Z][a-z]?)\d*([A-Z][a-z]?)\d*$/.exec(formula);
  if (!parts) return null;
  const positive = kPositive[parts[1].replace(/^\((NH4)\)\d$/, '$1')];
  const negative = kNegative[parts[2]];
  return positive && negative ? `${positive} ${negative}` : null;
}

try {
  // From load, with no key for the screen reader: the field's label, Orca in
  // its focus mode by itself, then the title.
  const opened = await step('(the page opened)', async () => {}, /ARE Loaded|NOT Loaded/);
  const all = opened.heard.join(' ');
  if (!/iondril, the drill\b.*F8 reads back your answer\b.*F6 leaves\b/.test(all)) {
    problem(`the field's label is not heard at load: ${all}`);
  }
  if (!opened.heard.includes('Focus mode')) problem(`Orca is not in its focus mode at load: ${all}`);
  checkOrder('the title', opened.line, opened.screen, [[5, 16, 16, 56], [18, 3, 22, 24]], true);

  // Enter until the first menu is heard (the drill's words end as sentences,
  // Orca's echo of the key does not).
  let heard = { line: '' };
  for (let i = 0; i < 5 && !/KIND of POSITIVE IONS\. 1\) /.test(heard.line); i++) {
    heard = await step('Enter (title, instructions)', () => hand.key('Enter'), /[.!?:]$/);
  }
  // The legend, then the window's title and the line under the bar.
  checkOrder('the first menu', heard.line, heard.screen, [[4, 61, 6, 78], [2, 2, 2, 33], [4, 3, 4, 32]], true);
  const menu = await step('Down (the first menu)', () => hand.key('Down'), /^2\) MULTI OXIDATION STATES\.$/);
  if (!menu.line) problem('the first menu\'s bar does not move, or says more than its line');
  await step('Up', () => hand.key('Up'), /^1\) MONO OXIDATION STATES\.$/);
  await step('Enter (MONO)', () => hand.key('Enter'), /^KIND of NEGATIVE IONS\. 1\) SIMPLE IONS\.$/);
  await step('Enter (SIMPLE IONS)', () => hand.key('Enter'), /^MIX of PRACTICE QUESTIONS\. /);
  await step('2 (FORMULAS to NAMES ONLY)', () => hand.key('2'), /^2\) FORMULAS to NAMES ONLY\.$/);
  await step('Enter (MIX)', () => hand.key('Enter'), /^HOW MANY QUESTIONS\? 10\.$/);
  await step('3 (questions)', () => hand.key('3'), /^3\.$/);
  let question = await step('Enter (HOW MANY)', () => hand.key('Enter'), /^1\. Type the NAME of this compound\. /);

  const account = { questions: [], marks: 0 };
  for (let n = 1; n <= 3 && question.line; n++) {
    const formula = (new RegExp(`^${n}\\. Type the NAME of this compound\\. (\\S+)\\.$`).exec(question.line) || [])[1];
    if (!formula) {
      problem(`question ${n}: not heard as its line, then the formula: ${question.line}`);
      break;
    }
    checkOrder(`question ${n}`, question.line, question.screen, [[3, 11, 5, 54]], true);
    if (question.line.includes('F1 KIND')) problem(`question ${n}: the F1 window is said again`);
    let name = nameOf(formula);
    if (!name) {
      const help = await step('F4 (special help)', () => hand.key('F4'), /NEGATIVE ION is/);
      const ions = /POSITIVE ION is ([a-z() ]+),.*NEGATIVE ION is ([a-z() ]+),/.exec(help.line);
      name = ions ? `${ions[1]} ${ions[2]}` : 'x';
      await step('Enter (after the help)', () => hand.key('Enter'));
    }
    account.questions.push({ formula, name });
    const right = new RegExp(`^${literally(name)}\\. YOU'RE RIGHT!!!$`);
    let judged;
    if (n === 1) {
      // A refused key is said, and said again.
      await step('Left (nothing typed)', () => hand.key('Left'), /^Beep\.$/);
      await step('Left again', () => hand.key('Left'), /^Beep\.$/);
      await step(`type "${name}"`, () => hand.type(name));
      await step('F8 (read back)', () => hand.key('F8'), new RegExp(`^${literally(name)}\\.$`));
      judged = await step('Enter (the answer)', () => hand.key('Enter'), right);
      account.marks += 4;
    } else if (n === 2) {
      // F1 once, left on; a first answer with only the first word.
      await step('F1', () => hand.key('F1'), /^F1 KIND, TYPE, KIND and MIX\. /);
      const first = name.split(' ')[0];
      await step(`type "${first}"`, () => hand.type(first));
      const wrong = await step('Enter (the first try)', () => hand.key('Enter'), /That's not correct! Try it again\./);
      checkOrder('the analysis', wrong.line, wrong.screen, [[7, 11, 7, 54], [9, 11, 9, 54], [11, 12, 23, 69]], true);
      const again = await step('Enter (after the analysis)', () => hand.key('Enter'), /to EDIT\.$/);
      checkOrder('the second try', again.line, again.screen, [[9, 10, 14, 55]], true);
      if (again.line.includes('F1 KIND')) problem('the second try says the F1 window again');
      // What the field holds, as heard: the student adds what is missing.
      const held = (/^That's not correct! Try it again\. (.*)\. Use Left Right Backspace Delete to EDIT\.$/.exec(again.line) || [])[1];
      if (held === undefined || !name.startsWith(held)) {
        problem(`the second try does not say the answer in the field: ${again.line}`);
      } else {
        await step(`type "${name.slice(held.length)}"`, () => hand.type(name.slice(held.length)));
      }
      await step('F8 (read back)', () => hand.key('F8'), new RegExp(`^${literally(name)}\\.$`));
      judged = await step('Enter (the second try)', () => hand.key('Enter'), right);
      account.marks += 2;
    } else {
      // Esc types EXIT: heard, read back, taken away again.
      await step('type "x"', () => hand.type('x'));
      await step('Escape', () => hand.key('Escape'), /^EXIT\.$/);
      const back = await step('F8 (read back)', () => hand.key('F8'), /^xEXIT\.$/);
      if (back.line) {
        for (let i = 0; i < 5; i++) await step('Backspace', () => hand.key('Backspace'));
      }
      await step('F8 (read back)', () => hand.key('F8'), /^Blank\.$/);
      await step(`type "${name}"`, () => hand.type(name));
      judged = await step('Enter (the answer)', () => hand.key('Enter'), right);
      account.marks += 4;
    }
    const answerRow = n === 2 ? 11 : 7;
    checkOrder(`question ${n}'s praise`, judged.line, judged.screen, [[answerRow, 11, answerRow, 54]]);
    if (n < 3) {
      question = await step('(the next question)', async () => {},
                            new RegExp(`^${n + 1}\\. Type the NAME of this compound\\. `));
    }
  }

  // The score, as the student counted it; the review list; back to the menus.
  const score = await step('(the score)', async () => {}, /REVIEW these QUESTIONS/);
  const got = /You got (\d+) \/ (\d+) for the 3 questions/.exec(score.line);
  if (!got || +got[1] !== account.marks || +got[2] !== 12) {
    problem(`the score heard is not the student's ${account.marks} / 12: ${score.line}`);
  }
  checkOrder('the score', score.line, score.screen, [[3, 4, 9, 44]], true);
  const review = await step('y (the review list)', () => hand.key('y'), /The QUESTIONS asked/);
  for (const { formula, name } of account.questions) {
    if (!new RegExp(`\\d ${literally(formula)} \\*?${literally(name)}`).test(review.line)) {
      problem(`the review list does not say ${formula} and ${name}: ${review.line}`);
    }
  }
  checkOrder('the review list', review.line, review.screen, [[1, 1, 25, 80]]);
  await step('Enter (back to the menus)', () => hand.key('Enter'), /KIND of POSITIVE IONS/);
  console.log(`the student's account: ${JSON.stringify(account)}`);
} finally {
  writeFileSync(join(out, 'transcript.txt'), steps.map((s) =>
    `=== ${s.what}\nHEARD: ${JSON.stringify(s.heard)}\n${s.screen.join('\n')}`).join('\n'));
  await browser.disconnect();
}
console.log(problems.length ? `${problems.length} problems; transcript in ${out}/transcript.txt`
                            : 'ok: a practice set of three from what Orca says alone');
process.exit(problems.length ? 1 : 0);
