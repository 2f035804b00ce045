// Measures the browser edition in headless Chromium:
//   - the page's size (one self-contained file),
//   - the time from opening the page to the title screen shown (median of runs),
//   - the CPU used while the drill waits at a question, in two spells of 10
//     seconds: while the cursor still blinks after a key, and at rest (the
//     student thinking) from 40 s after it; by process (Chromium's own figures) and as the busy time of the
//     page's main thread (DevTools Performance metrics), beside the same
//     browser at a blank page; and the same at rest with the on-screen key
//     bar shown (?keys, as on a touch screen).
// Run it through the build: cmake --build build-web --target web_bench
// (it is copied beside the browser test's driver and node_modules there).
// Usage: node web_measure.mjs path/to/iondril.html [chromium]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { chromiumPath, kTitleText, launchChromium, newTab, pageUrl, toFirstQuestion } from './page_driver.mjs';

const [htmlPath, chromiumArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node web_measure.mjs path/to/iondril.html [chromium]');
  process.exit(2);
}
const kTitleRuns = 11;
const kIdleSeconds = 10;
// The blink rests 10 s after a key; the engine's own housekeeping after the
// activity (compiling hot code, a garbage collection) is over some 30 s after it.
const kSettleSeconds = 30;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes, from the page's start, when the title is first in the screen's rows
// and when the frame after it is drawn.
function watchForTitle(text) {
  const seen = () => [...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(text));
  window.titleTimes = null;
  const observer = new MutationObserver(() => {
    if (window.titleTimes || !seen()) return;
    window.titleTimes = { inRows: performance.now() };
    requestAnimationFrame(() => requestAnimationFrame(() => { window.titleTimes.drawn = performance.now(); }));
    observer.disconnect();
  });
  document.addEventListener('DOMContentLoaded', () => {
    observer.observe(document.getElementById('screen'), { subtree: true, childList: true, characterData: true });
  });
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
  console.log(`page size:                 ${statSync(htmlPath).size} bytes`);

  // Opening the page to the title, each time in a new tab.
  const inRows = [];
  const drawn = [];
  for (let i = 0; i < kTitleRuns; i++) {
    const { page } = await newTab(run.browser);
    await page.evaluateOnNewDocument(watchForTitle, kTitleText);
    await page.goto(pageUrl(htmlPath));
    await page.waitForFunction(() => window.titleTimes && window.titleTimes.drawn, { timeout: 10000 });
    const times = await page.evaluate(() => window.titleTimes);
    if (i > 0) {  // the first run warms the browser up
      inRows.push(times.inRows);
      drawn.push(times.drawn);
    }
    await page.close();
  }
  console.log(`open to title (median of ${drawn.length}): ${median(inRows).toFixed(0)} ms in the rows, ` +
              `${median(drawn).toFixed(0)} ms drawn`);

  // The same browser at a blank page, for comparison.
  const blank = await newTab(run.browser);
  await blank.page.goto('about:blank');
  await sleep(1000);
  let before = await processCpu(session);
  await sleep(kIdleSeconds * 1000);
  const blankCpu = cpuDelta(before, await processCpu(session));
  await blank.page.close();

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
