// The page around the drill, in headless Chromium: what its address means
// (?seed=N as the terminal's --seed, ?real as its --real, the parameters platforms add to links
// ignored, a bad value refused), the leave-page question while a set runs,
// the browser's keys left to it, what a screen reader is told (through the
// accessibility tree), Print Screen and its download notice, and the
// browser's own print on one page, and the title the page draws before the
// program has loaded.
// Usage: node page_test.mjs path/to/iondril.html [chromium] [screenshot folder] [terminal iondril]
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import {
  asUtterance, check, chromiumPath, kTitleText, launchChromium, newTab, pageUrl, press, screenRows, spokenTexts,
  toFirstQuestion, waitForSpoken, waitForText,
} from './page_driver.mjs';

const [htmlPath, chromiumArg, shotArg, terminalEdition] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node page_test.mjs path/to/iondril.html [chromium] [screenshot folder] [terminal iondril]');
  process.exit(2);
}
const shots = resolve(shotArg || 'screenshots');
mkdirSync(shots, { recursive: true });
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The first question of the menus' first choices (MONO, SIMPLE IONS, BOTH
// FORMULAS and NAMES, 10 questions): its question line and formula or name,
// from what the live region says once it is asked.
async function firstQuestionSaid(page) {
  await waitForText(page, kTitleText);
  await press(page, 'Enter');
  await waitForText(page, 'INSTRUCTIONS:');
  await press(page, 'Enter');
  await press(page, 'Enter');
  await waitForSpoken(page, 'KIND of POSITIVE IONS');
  const menu = await spokenTexts(page);
  check(menu.length === 1 && menu[0].endsWith('PREVIOUS SCREEN. KIND of POSITIVE IONS. 1) MONO OXIDATION STATES.'),
        `the menu is one utterance, its title and the line under its bar last: ${JSON.stringify(menu)}`);
  await press(page, 'ArrowDown');
  await waitForSpoken(page, '2) MULTI OXIDATION STATES');
  check(JSON.stringify(await spokenTexts(page)) === '["2) MULTI OXIDATION STATES."]',
        `the moving bar says only its new line: ${await spokenTexts(page)}`);
  await press(page, 'ArrowUp');
  await press(page, 'Enter');
  await waitForText(page, 'KIND of NEGATIVE IONS');
  await press(page, 'Enter');
  await waitForText(page, 'MIX of PRACTICE QUESTIONS');
  await press(page, 'Enter');
  await waitForText(page, 'HOW MANY QUESTIONS?');
  await press(page, 'Enter');
  await waitForText(page, '1. Type the');
  await waitForSpoken(page, (await screenRows(page))[2].slice(11).split('│')[0].trim());
  const said = await spokenTexts(page);
  const question = /^(1\. Type the (?:NAME|FORMULA) of this compound)\. (.*)\.$/.exec(said.join('|'));
  check(question, `the question is said, its line first: ${JSON.stringify(said)}`);
  return question.slice(1);
}

const run = await launchChromium(chromiumPath(chromiumArg));
const downloads = mkdtempSync(join(tmpdir(), 'iondril-downloads-'));
const errors = [];
const tab = async (query = '') => {
  const opened = await newTab(run.browser);
  errors.push(opened.errors);
  await opened.page.goto(pageUrl(htmlPath, query));
  return opened.page;
};
try {
  const browserSession = await run.browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  // --- ?seed=5 asks what the terminal edition asks with --seed 5: the
  // worksheet of the same selections begins with the same question. The
  // live region reads it with plain digits, as the worksheet writes it
  // where the locale has no subscripts.
  const seeded = await tab('?seed=5');
  const said = await firstQuestionSaid(seeded);
  if (terminalEdition && existsSync(terminalEdition)) {
    const sheet = execFileSync(terminalEdition, ['--worksheet', '--seed', '5'], {
      encoding: 'utf8', env: { ...process.env, LANG: 'C', LC_ALL: 'C' },
    });
    const first = /^1\. (.*?) {2,}_/m.exec(sheet);
    check(first && first[1] === said[1], `the page's first question "${said[1]}" is the worksheet's: ${first && first[1]}`);
  } else {
    console.log('note: no terminal edition given; ?seed=5 is not compared with its worksheet');
  }
  // --- ?real asks real compounds only, as --real does: the first question
  // is the --real worksheet's, and the F1 window says the option is on.
  const real = await tab('?real&seed=5');
  const realSaid = await firstQuestionSaid(real);
  if (terminalEdition && existsSync(terminalEdition)) {
    const sheet = execFileSync(terminalEdition, ['--worksheet', '--seed', '5', '--real'], {
      encoding: 'utf8', env: { ...process.env, LANG: 'C', LC_ALL: 'C' },
    });
    const first = /^1\. (.*?) {2,}_/m.exec(sheet);
    check(first && first[1] === realSaid[1], `?real's first question "${realSaid[1]}" is the --real worksheet's: ${first && first[1]}`);
  }
  await press(real, 'F1');
  await waitForText(real, 'REAL COMPOUNDS ONLY');
  await real.close();

  // The same seed after the drill is started again asks the same again.
  const again = await firstQuestionSaid(await tab('?seed=5&utm_source=newsletter'));
  check(again[1] === said[1], `the same seed, the same question: ${again[1]} and ${said[1]}`);

  // --- The focus, from the start, is on an editable text field (for which
  // screen readers pass the keys on), labelled with the read-back key and
  // how to leave it; none of the screen's drawing reaches the accessibility tree.
  const tree = await seeded.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
  walk(tree);
  const focused = nodes.find((n) => n.focused);
  check(focused && focused.role === 'textbox' && /^iondril, the drill\b.*\bF8 reads back your answer\b.*\bF6 leaves\b.*\bTab comes back/.test(focused.name),
        `the focus is on the labelled field: ${JSON.stringify(focused)}`);
  check(!nodes.some((n) => /[─│┌┐└┘├┤]/.test(n.name || '')), 'no box drawing is read');

  // --- A wrong answer: the answer as typed, the judgement and each message of
  // the analysis as drawn, in one utterance; F8 reads the answer line back.
  const typed = said[0].includes('NAME') ? 'x' : 'X';  // a formula starts with a capital
  await seeded.keyboard.type(typed);
  await press(seeded, 'F8');
  await seeded.waitForFunction((t) => document.getElementById('spoken').textContent.trim() === t + '.', {}, typed);
  await press(seeded, 'Enter');
  await waitForSpoken(seeded, "That's not correct! Try it again.");
  const drawn = (await screenRows(seeded)).slice(10, 23)
    .map((row) => row.slice(11, 69).replace(/[│─┌┐└┘▼]/g, ' ').replace(/ +/g, ' ').trim())
    .map((line) => line.replace(/<ENTER>/, 'Enter'))
    .filter((line) => line !== '');
  const analysis = asUtterance([typed, "That's not correct! Try it again.", ...drawn]);
  check(JSON.stringify(await spokenTexts(seeded)) === JSON.stringify([analysis]),
        `the answer, the judgement and the analysis are said as drawn:\n${analysis}\n---\n${await spokenTexts(seeded)}`);
  // Out of the answer, F8 says the last words again.
  await seeded.evaluate(() => { document.querySelector('#spoken p').dataset.said = 'before'; });
  await press(seeded, 'F8');
  await seeded.waitForFunction(() => !document.querySelector('#spoken p').dataset.said);
  check(JSON.stringify(await spokenTexts(seeded)) === JSON.stringify([analysis]), 'F8 says them again');
  // The second try: the judgement, the answer to correct and how.
  await press(seeded, 'Enter');
  await waitForSpoken(seeded, 'to EDIT');
  check(JSON.stringify(await spokenTexts(seeded)) ===
        JSON.stringify([`That's not correct! Try it again. ${typed}. Use Left Right Backspace Delete to EDIT.`]),
        `the second try is said: ${await spokenTexts(seeded)}`);
  // Tab in the field is the drill's; from elsewhere it brings the focus back.
  await press(seeded, 'Tab');
  await waitForSpoken(seeded, 'Beep');
  check(await seeded.evaluate(() => document.activeElement.id) === 'typing', 'Tab stays in the field');
  await seeded.evaluate(() => {
    const before = document.createElement('button');  // something before it that has the focus
    before.id = 'before';
    document.body.prepend(before);
    before.focus();
  });
  await press(seeded, 'Tab');
  check(await seeded.evaluate(() => document.activeElement.id) === 'typing', 'Tab reaches the field');
  await seeded.evaluate(() => document.getElementById('before').remove());

  // --- The parameters platforms and chat tools add change nothing: the
  // title as with no parameters; a bad seed is refused, and the drill does not start.
  const plain = await tab();
  await waitForText(plain, 'ARE Loaded');
  const tagged = await tab('?utm_source=x&fbclid=y');
  await waitForText(tagged, 'ARE Loaded');
  check(JSON.stringify(await screenRows(tagged)) === JSON.stringify(await screenRows(plain)),
        '?utm_source=x&fbclid=y starts as the page with no parameters');
  await tagged.close();
  const refused = await tab('?seed=abc');
  await refused.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none');
  const refusal = await refused.$eval('#message', (m) => m.textContent);
  check(refusal.startsWith("The link that opened this page gives seed the value 'abc', but seed takes a whole number from 0 to 4294967295, so the drill has not started.") &&
        !refusal.includes('--'), `the refusal, in words for a student: ${refusal}`);
  await sleep(300);
  check(!(await screenRows(refused)).join('').includes('FOR ALL'), 'the drill does not start with a bad seed');
  await refused.close();

  // --- The title is there before the program has loaded, drawn from the
  // page's own markup in the very cells and colours the program then draws
  // over it, and a key pressed then is not lost; where the program's first
  // frame is another (?mono) the screen waits blank; a browser that cannot
  // unpack the program is told so in words.
  const rowsLook = (page) => page.$$eval('#screen .row', (rows) => rows.map((row) => ({
    background: getComputedStyle(row).backgroundImage,
    cells: [...row.children].map((span) => [span.className, getComputedStyle(span).width, span.textContent,
      getComputedStyle(span).color, getComputedStyle(span).backgroundColor]),
  })));
  const before = async (query, unready) => {
    const opened = await newTab(run.browser);
    errors.push(opened.errors);
    await opened.page.evaluateOnNewDocument(unready);
    await opened.page.goto(pageUrl(htmlPath, query));
    await sleep(300);
    return opened.page;
  };
  const neverLoads = () => {
    WebAssembly.instantiateStreaming = WebAssembly.instantiate = () => new Promise(() => {});
  };
  const ahead = await before('', neverLoads);
  check(JSON.stringify(await rowsLook(ahead)) === JSON.stringify(await rowsLook(plain)),
        "the title before the program has loaded is the program's own, cell for cell");
  await ahead.screenshot({ path: join(shots, 'page-title-ahead.png') });
  await ahead.close();
  // Enter at the title drawn ahead, before the program has started, is the program's first key.
  const early = await before('', () => {
    const instantiate = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) => new Promise((done) => setTimeout(done, 700))
      .then(() => instantiate.apply(WebAssembly, args));
  });
  await press(early, 'Enter');
  check(!(await early.evaluate(() => Module.calledRun)), 'Enter came before the program started');
  await waitForText(early, 'INSTRUCTIONS:');
  await early.close();
  for (const query of ['?mono', '?colour']) {
    const waiting = await before(query, neverLoads);
    check((await screenRows(waiting)).every((row) => row.trim() === ''), `${query}: blank until the program draws`);
    await waiting.close();
  }
  const old = await before('', () => { delete window.DecompressionStream; });
  const oldTold = await old.$eval('#message', (m) => ({ text: m.textContent, shown: getComputedStyle(m).display !== 'none' }));
  check(oldTold.shown && oldTold.text.includes('cannot start in this browser'), `an old browser is told: ${JSON.stringify(oldTold)}`);
  check((await screenRows(old)).every((row) => row.trim() === ''), 'and shown no title it cannot start');
  await old.close();

  // --- Leaving: no question at the title; the browser's question while a
  // set runs (answered "stay"); none at the menus after the set.
  const leaving = plain;
  const dialogs = [];
  leaving.on('dialog', (dialog) => { dialogs.push(dialog.type()); dialog.dismiss(); });
  await leaving.reload();
  await waitForText(leaving, kTitleText);
  check(dialogs.length === 0, `no question when leaving at the title: ${dialogs}`);
  await leaving.evaluate(() => {
    window.keysSeen = [];
    addEventListener('keydown', (e) => window.keysSeen.push({ key: e.key, prevented: e.defaultPrevented }));
    window.beeps = 0;
    const bell = Module.page.bell;
    Module.page.bell = () => { window.beeps++; bell(); };
  });
  await toFirstQuestion(leaving, '2');
  // The browser's keys, which the drill would only refuse, reach it during a question.
  const screenBefore = await screenRows(leaving);
  const browserKeys = [['F6'], ['l', 'Control'], ['d', 'Alt'], ['f', 'Control'], ['g', 'Control'],
    ['Equal', 'Control'], ['Minus', 'Control'], ['0', 'Control'], ['f', 'Alt']];
  for (const [key, ...modifiers] of browserKeys) await press(leaving, key, ...modifiers);
  await sleep(200);
  const seen = await leaving.evaluate(() => window.keysSeen);
  for (const [key] of browserKeys) {
    const name = { Equal: '=', Minus: '-' }[key] || key;
    check(seen.some((k) => k.key === name) && !seen.some((k) => k.key === name && k.prevented), `${key} reaches the browser`);
  }
  check(await leaving.evaluate(() => window.beeps) === 0, 'and the drill does not refuse them');
  check(JSON.stringify(await screenRows(leaving)) === JSON.stringify(screenBefore), 'nor act on them');
  // A navigation key is kept from the browser while the set runs.
  const backKept = () => leaving.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'BrowserBack', bubbles: true, cancelable: true });
    document.dispatchEvent(event);
    return event.defaultPrevented;
  });
  check(await backKept(), 'Back is kept from the browser during a set');
  const reloading = new Promise((done) => leaving.once('dialog', done));
  await leaving.evaluate(() => { setTimeout(() => location.reload(), 0); });
  await reloading;
  await sleep(300);
  check(dialogs.join() === 'beforeunload', `the browser asks before a running set is left: ${dialogs}`);
  await waitForText(leaving, '1. Type the NAME of this compound');  // stayed in the set
  await press(leaving, 'Escape');
  await press(leaving, 'Enter');
  await waitForText(leaving, 'KIND of POSITIVE IONS');
  check(!(await backKept()), 'Back is the browser\'s at the menus');
  await leaving.reload();
  await waitForText(leaving, kTitleText);
  check(dialogs.length === 1, `no question when leaving at the menus: ${dialogs}`);

  // --- Print Screen after "p" in the review list downloads the screen, and
  // a notice outside the screen names the file.
  const printing = await tab();
  await toFirstQuestion(printing, '1');
  await press(printing, 'F10', 'Control');
  await printing.waitForFunction(() => document.querySelectorAll('#screen .row')[6].textContent.slice(11).split('│')[0].trim() !== '',
                                 { polling: 'mutation' });
  await press(printing, 'Enter');
  await waitForText(printing, 'Want to REVIEW these QUESTIONS (Y/N)? ');
  await waitForSpoken(printing, "you tried. That's 100 %.");
  await press(printing, 'y');
  await waitForText(printing, 'The QUESTIONS asked and their correct ANSWERS are:');
  await press(printing, 'p');
  await press(printing, 'PrintScreen');
  let saved = [];
  for (let i = 0; i < 100 && saved.length === 0; i++) {
    saved = readdirSync(downloads).filter((name) => /^iondril-screen-\d{8}-\d{6}\.txt$/.test(name));
    if (saved.length === 0) await sleep(50);
  }
  check(saved.length === 1, `Print Screen downloaded the screen: ${readdirSync(downloads)}`);
  const told = await printing.$eval('#notice', (n) => ({ text: n.textContent, shown: n.classList.contains('shown') }));
  check(told.shown && told.text.includes(saved[0]), `the download's notice names the file: ${JSON.stringify(told)}`);
  await printing.screenshot({ path: join(shots, 'page-print-screen-notice.png') });

  // --- The browser's print: the screen in its colours, on one page, without the page's other parts.
  const pdf = Buffer.from(await printing.pdf({ preferCSSPageSize: true, printBackground: false })).toString('latin1');
  const pages = (pdf.match(/\/Type\s*\/Page\b/g) || []).length;
  check(pages === 1, `the screen prints on one page, not ${pages}`);
  await printing.emulateMediaType('print');
  const printed = await printing.evaluate(() => ({
    width: document.getElementById('screen').getBoundingClientRect().width,
    colour: getComputedStyle(document.getElementById('screen')).printColorAdjust,
    notice: getComputedStyle(document.getElementById('notice')).display,
  }));
  check(printed.width <= 980 && printed.colour === 'exact' && printed.notice === 'none',
        `printed: the screen within the page, in its colours, alone: ${JSON.stringify(printed)}`);
  await printing.emulateMediaType('screen');
  // The download's notice goes with the next key: Enter leaves the review list.
  await press(printing, 'Enter');
  await waitForText(printing, 'KIND of POSITIVE IONS');
  check(!(await printing.$eval('#notice', (n) => n.classList.contains('shown'))),
        'the download\'s notice is gone once the drill has moved on');

  const all = errors.flat();
  check(all.length === 0, `no script errors:\n${all.join('\n')}`);
  console.log('ok: the page around the drill');
} finally {
  await run.close();
  rmSync(downloads, { recursive: true, force: true });
}
