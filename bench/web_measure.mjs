// Measures the browser edition in headless Chromium, against a blank page in
// the same run:
//   - the page's size (one self-contained file), against its limit,
//   - the time from opening the page to its title screen drawn (the title
//     drawn ahead by the page, before the program has loaded) and to the
//     program's own first frame, beside the time a blank page takes to its
//     first frame drawn (medians of runs),
//   - the program's speed in the page: a screen change (the F2 window opened)
//     and judging a wrong answer, from the key to the rows changed,
//   - the CPU used while the drill waits at a question, in two spells of 10
//     seconds: while the cursor still blinks after a key, and at rest (the
//     student thinking) from 40 s after it; by process (Chromium's own figures) and as the busy time of the
//     page's main thread (DevTools Performance metrics), beside the same
//     browser at a blank page; and the same at rest with the on-screen key
//     bar shown (?keys, as on a touch screen).
// Run it through the build: cmake --build build-web --target web_bench
// (it is copied beside the browser test's driver and node_modules there).
// Usage: node web_measure.mjs path/to/iondril.html [chromium]
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, kTitleText, launchChromium, newTab, pageUrl, press, toFirstQuestion, waitForText,
  waitForTextGone } from './page_driver.mjs';

const [htmlPath, chromiumArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node web_measure.mjs path/to/iondril.html [chromium]');
  process.exit(2);
}
const kPageLimit = 300000;  // bytes
const kTitleRuns = 21;
const kSpeedRuns = 9;
const kIdleSeconds = 10;
// The blink rests 10 s after a key; the engine's own housekeeping after the
// activity (compiling hot code, a garbage collection) is over some 30 s after it.
const kSettleSeconds = 30;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes, from the page's start: when the title is first in the screen's rows
// (drawn ahead or by the program), when the frame after it is drawn, and when
// the program first draws a row. Without a title to wait for (a blank page),
// the first frame drawn.
function watchForTitle(text) {
  window.titleTimes = {};
  const afterFrame = (then) => requestAnimationFrame(() => requestAnimationFrame(() => then(performance.now())));
  if (!text) {
    afterFrame((now) => { window.titleTimes.drawn = now; });
    return;
  }
  const seen = () => [...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(text));
  const observer = new MutationObserver((records) => {
    const times = window.titleTimes;
    if (!times.inRows && seen()) {
      times.inRows = performance.now();
      afterFrame((now) => { times.drawn = now; });
    }
    if (!times.program && records.some((record) => record.target.classList?.contains('row'))) {
      times.program = performance.now();
    }
    if (times.inRows && times.program) observer.disconnect();
  });
  observer.observe(document, { subtree: true, childList: true, characterData: true });
}

// Opens each of `pages` ({name: [url, the title's text or '']}) in new tabs
// `kTitleRuns` times, in turns; for each, the medians of the times that
// watchForTitle notes.
async function openingTimes(browser, pages) {
  const times = Object.fromEntries(Object.keys(pages).map((name) => [name, {}]));
  for (let i = 0; i < kTitleRuns; i++) {
    for (const [name, [url, text]] of Object.entries(pages)) {
      const { page } = await newTab(browser);
      await page.evaluateOnNewDocument(watchForTitle, text);
      await page.goto(url);
      await page.waitForFunction((t) => window.titleTimes.drawn && (!t || window.titleTimes.program),
                                 { timeout: 10000 }, text);
      const seen = await page.evaluate(() => window.titleTimes);
      if (i > 0) {  // the first run warms the browser up
        for (const [what, ms] of Object.entries(seen)) (times[name][what] ||= []).push(ms);
      }
      await page.close();
    }
  }
  return Object.fromEntries(Object.entries(times).map(([name, seen]) => [
    name, Object.fromEntries(Object.entries(seen).map(([what, values]) => [what, median(values)]))]));
}

// Milliseconds from pressing `key` to the screen's rows showing `text`.
async function keyToText(page, key, text) {
  await page.evaluate((wanted) => {
    window.keyTimes = {};
    addEventListener('keydown', (event) => { window.keyTimes.key ??= event.timeStamp; }, { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if ([...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(wanted))) {
        window.keyTimes.shown = performance.now();
        observer.disconnect();
      }
    });
    observer.observe(document.getElementById('screen'), { subtree: true, childList: true, characterData: true });
  }, text);
  await press(page, key);
  await waitForText(page, text);
  const { key: pressed, shown } = await page.evaluate(() => window.keyTimes);
  return shown - pressed;
}

// Creates a blank page to compare with, in a folder of its own.
function blankPage() {
  const folder = mkdtempSync(join(tmpdir(), 'iondril-blank-'));
  const path = join(folder, 'blank.html');
  writeFileSync(path, '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');
  return { path, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// CPU milliseconds so far of the browser's processes, by kind (browser,
// renderer, GPU, utility): on Linux exactly, summed over every thread of each
// process (schedstat), elsewhere from Chromium's own figures (10 ms steps).
async function processCpu(session) {
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  const byKind = {};
  for (const p of processInfo) {
    byKind[p.type] = (byKind[p.type] || 0) + (exactCpuMs(p.id) ?? p.cpuTime * 1000);
  }
  return byKind;
}

function exactCpuMs(pid) {
  try {
    let ns = 0;
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
    }
    return ns / 1e6;
  } catch {
    return undefined;
  }
}

function cpuDelta(before, after) {
  const delta = {};
  for (const kind of Object.keys(after)) {
    delta[kind] = Math.round((after[kind] || 0) - (before[kind] || 0));
  }
  return delta;
}

const run = await launchChromium(chromiumPath(chromiumArg));
try {
  const session = await run.browser.target().createCDPSession();
  const size = statSync(htmlPath).size;
  console.log(`page size:                 ${size} bytes (${size <= kPageLimit ? 'within' : 'OVER'} ${kPageLimit})`);

  // Opening the page to the title, and a blank page to its first frame, in turns, each time in a new tab.
  const blank = blankPage();
  const opened = await openingTimes(run.browser, { blank: [pageUrl(blank.path), ''],
                                                   title: [pageUrl(htmlPath), kTitleText] });
  blank.remove();
  const { blank: blankTimes, title: titleTimes } = opened;
  const ratio = titleTimes.drawn / blankTimes.drawn;
  console.log(`open to title (median of ${kTitleRuns - 1}): ${titleTimes.inRows.toFixed(0)} ms in the rows, ` +
              `${titleTimes.drawn.toFixed(0)} ms drawn, ${ratio.toFixed(2)}x a blank page's ` +
              `${blankTimes.drawn.toFixed(0)} ms to its first frame (${ratio <= 2 ? 'within' : 'OVER'} 2x); ` +
              `the program's first frame ${titleTimes.program.toFixed(0)} ms`);

  // The program's speed in the page: the F2 window opened and closed, and a wrong answer judged.
  {
    const { page } = await newTab(run.browser);
    await page.goto(pageUrl(htmlPath));
    await toFirstQuestion(page);
    const change = [];
    const judging = [];
    for (let i = 0; i < kSpeedRuns; i++) {
      change.push(await keyToText(page, 'F2', 'F2 MONO-OXIDATION STATES OF ELEMENTS'));
      await press(page, 'F2');
      await waitForTextGone(page, 'F2 MONO-OXIDATION STATES OF ELEMENTS');
    }
    for (let i = 0; i < kSpeedRuns; i++) {
      await page.keyboard.type('x');
      judging.push(await keyToText(page, 'Enter', "That's not correct! Try it again."));
      await press(page, 'Enter');  // the analysis
      await page.keyboard.type('x');
      await press(page, 'Enter');
      await waitForText(page, "That's STILL incorrect!");
      await press(page, 'Enter');
      if (i + 1 < kSpeedRuns) await waitForText(page, `${i + 2}. Type the NAME of this compound`);
    }
    await page.close();
    console.log(`a screen change (F2's window opened), key to rows (median of ${kSpeedRuns}): ` +
                `${median(change).toFixed(1)} ms; a wrong answer judged, Enter to its verdict: ` +
                `${median(judging).toFixed(1)} ms`);
  }

  // The same browser at a blank page, for comparison.
  const blankTab = await newTab(run.browser);
  await blankTab.page.goto('about:blank');
  await sleep(1000);
  const before = await processCpu(session);
  await sleep(kIdleSeconds * 1000);
  const blankCpu = cpuDelta(before, await processCpu(session));
  await blankTab.page.close();

  // Idle at a question: title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES, 10 questions.
  const { page, errors } = await newTab(run.browser);
  await page.goto(pageUrl(htmlPath));
  await toFirstQuestion(page);
  await page.keyboard.type('x');
  // Two spells of 10 s: while the cursor still blinks after the key, then at rest.
  const metric = async (name) => (await page.metrics())[name] * 1000;
  const spell = async () => {
    const task = await metric('TaskDuration');
    const cpu = await processCpu(session);
    await sleep(kIdleSeconds * 1000);
    return { busy: (await metric('TaskDuration')) - task, cpu: cpuDelta(cpu, await processCpu(session)) };
  };
  await sleep(500);
  const blinking = await spell();
  await sleep(kSettleSeconds * 1000);
  const resting = await spell();
  await page.close();

  // The same at rest with the key bar shown.
  const withKeys = await newTab(run.browser);
  await withKeys.page.goto(pageUrl(htmlPath, '?keys'));
  await toFirstQuestion(withKeys.page);
  await withKeys.page.keyboard.type('x');
  const keyBarShown = await withKeys.page.$eval('#keybar', (bar) => !bar.hidden);
  await sleep((kSettleSeconds + kIdleSeconds) * 1000);  // as long after the key as the spell at rest
  const keyMetric = async (name) => (await withKeys.page.metrics())[name] * 1000;
  const keyTask = await keyMetric('TaskDuration');
  const keyCpu = await processCpu(session);
  await sleep(kIdleSeconds * 1000);
  const keysResting = { busy: (await keyMetric('TaskDuration')) - keyTask, cpu: cpuDelta(keyCpu, await processCpu(session)) };
  errors.push(...withKeys.errors);
  for (const [what, s] of [['blinking (just after a key)', blinking], [`at rest (from ${kSettleSeconds + kIdleSeconds} s after the key)`, resting],
    [`at rest with the key bar ${keyBarShown ? "shown" : "NOT shown"} (?keys, from ${kSettleSeconds + kIdleSeconds} s after the key)`, keysResting]]) {
    console.log(`idle ${kIdleSeconds} s at a question, ${what}: page's main thread busy ${s.busy.toFixed(1)} ms; ` +
                `CPU ms by process ${JSON.stringify(s.cpu)}`);
  }
  console.log(`the same browser at a blank page:  CPU ms by process ${JSON.stringify(blankCpu)}`);
  if (errors.length) console.log(`script errors: ${errors.join('; ')}`);
} finally {
  await run.close();
}
