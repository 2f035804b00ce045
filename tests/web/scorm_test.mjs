// The SCORM 1.2 package in a learning platform, in headless Chromium: the
// package's manifest names one SCO, the page; a page of a platform made here
// holds a real SCORM run-time (the npm package scorm-again) as window.API and
// the package's page in a frame. Sets are played there with real key presses
// over two visits of one attempt, and the run-time must hold what a
// gradebook and a teacher read: the best set's percentage as the score, a
// status that never falls, the session's time and every practice question's
// answers. Run-times that lack functions, throw or answer "false" leave the
// drill running with one notice; an error inside the running program shows
// the page's fatal-error line. The same page opened by itself (no platform)
// runs as ever and asks for no icon.
// Usage: node scorm_test.mjs path/to/iondril-scorm.zip [chromium] [cmake]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { createRequire } from 'node:module';
import {
  answerShown, check, chromiumPath, kSecondTryRow, kTitleText, launchChromium, newTab, press, screenRows,
  toFirstQuestion, waitForAnswer, waitForText,
} from './page_driver.mjs';

const [zipPath, chromiumArg, cmakeArg] = process.argv.slice(2);
if (!zipPath) {
  console.error('usage: node scorm_test.mjs path/to/iondril-scorm.zip [chromium] [cmake]');
  process.exit(2);
}

// A gradebook's reading of a SCORM 1.2 activity (Moodle's, with the
// activity's defaults): the grade is cmi.core.score.raw out of the activity's
// maximum grade, 100; score.max is not read. So raw must be the percentage
// the drill showed.
const kMaximumGrade = 100;
const gradebook = (raw) => `${Number(raw).toFixed(2)} / ${kMaximumGrade}.00`;

// SCORM 1.2's data types for what the page writes (an identifier as the
// strictest platforms read it: printable ASCII without blanks).
const kIdentifier = /^[\x21-\x7e]{1,255}$/;
const kFeedback = /^[^\n]{0,255}$/;
const kTime = /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d(\.\d{1,2})?$/;
const kTimespan = /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/;

const kNotRecorded = "The learning platform is not recording the drill's results; the drill goes on.";

// The package, unpacked by cmake's own zip reader.
const unpacked = mkdtempSync(join(tmpdir(), 'iondril-scorm-'));
execFileSync(cmakeArg || 'cmake', ['-E', 'tar', 'xf', resolve(zipPath)], { cwd: unpacked });
const runtime = createRequire(import.meta.url).resolve('scorm-again/scorm12');

// The platform's page: the run-time as window.API (holding the attempt so
// far, when this is a later visit of it), the package's launch file in a
// frame. ?broken=LMSSetValue:throws,LMSCommit:missing,... breaks functions
// of the run-time: missing, throws or false (answers "false").
let attempt = null;  // the run-time's data at the end of the last visit
const kPlatformPage = `<!doctype html><html><head><meta charset="utf-8"><title>platform</title>
<script src="/runtime/scorm12.js"></script>
<script>
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  const attempt = ATTEMPT;
  if (attempt) window.API.loadFromJSON(attempt);
  window.commits = 0;
  const commit = window.API.LMSCommit.bind(window.API);
  window.API.LMSCommit = (value) => { window.commits++; return commit(value); };
  window.written = {};
  const setValue = window.API.LMSSetValue.bind(window.API);
  window.API.LMSSetValue = (element, value) => { window.written[element] = value; return setValue(element, value); };
  for (const fault of (new URLSearchParams(location.search).get('broken') || '').split(',').filter(Boolean)) {
    const [name, how] = fault.split(':');
    window.API[name] = how === 'missing' ? undefined
      : how === 'throws' ? () => { throw new Error(name + ' broke'); } : () => 'false';
  }
</script></head>
<body><iframe id="activity" src="/package/LAUNCH" style="width:1200px;height:680px;border:0"></iframe></body></html>`;

const requests = [];
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  requests.push(path);
  let body = null;
  if (path === '/platform.html') body = kPlatformPage.replace('LAUNCH', launchFile).replace('ATTEMPT', JSON.stringify(attempt));
  else if (path === '/runtime/scorm12.js') body = readFileSync(runtime);
  else if (path.startsWith('/package/') && !path.includes('..')) {
    try { body = readFileSync(join(unpacked, path.slice('/package/'.length))); } catch { body = null; }
  }
  if (path === '/favicon.ico') {  // the manifest's page asks for one
    response.writeHead(204);
    response.end();
    return;
  }
  if (body === null) {
    response.writeHead(404);
    response.end();
    return;
  }
  const type = { '.html': 'text/html', '.js': 'text/javascript', '.xml': 'application/xml' }[extname(path)];
  response.writeHead(200, { 'Content-Type': `${type}; charset=utf-8` });
  response.end(body);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

// Every text the page puts in its notice area, in every frame, from the start.
const kNoticeWatch = () => {
  const text = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
  window.noticesGiven = [];
  Object.defineProperty(Node.prototype, 'textContent', {
    ...text,
    set(value) {
      if (this.id === 'notice') window.noticesGiven.push(value);
      text.set.call(this, value);
    },
  });
};

// The platform's page, with the activity's frame as a page of its own for the driver.
async function openPlatform(browser, query = '') {
  const tab = await newTab(browser);
  await tab.page.evaluateOnNewDocument(kNoticeWatch);
  await tab.page.goto(`${origin}/platform.html${query}`);
  const frame = await (await tab.page.waitForSelector('#activity')).contentFrame();
  const activity = {
    waitForFunction: (...a) => frame.waitForFunction(...a),
    $$eval: (...a) => frame.$$eval(...a),
    $eval: (...a) => frame.$eval(...a),
    evaluate: (...a) => frame.evaluate(...a),
    keyboard: tab.page.keyboard,
  };
  await waitForText(activity, kTitleText);
  await frame.click('#screen');
  return { ...tab, frame, activity };
}

const screenText = async (activity) => (await screenRows(activity)).join('\n');

// Answers the question on the screen: r right at once (Ctrl+F10 fills the
// key), s wrong ("x") then right, w wrong twice ("x", then "xy"); then Enter
// through whatever waits for it until `next` shows. The answers as typed.
async function answer(activity, how, next) {
  const answers = [];
  if (how === 'r') {
    await press(activity, 'F10', 'Control');
    await activity.waitForFunction(() => document.querySelectorAll('#screen .row')[6].textContent.slice(11).split('│')[0].trim() !== '',
                                   { polling: 'mutation' });
    answers.push(await answerShown(activity));
  } else {
    await press(activity, 'x');
    await press(activity, 'Enter');
    answers.push('x');
    await waitForText(activity, 'RESPONSE ANALYSIS');
    await press(activity, 'Enter');
    await waitForAnswer(activity, 'x', kSecondTryRow);
    if (how === 's') {
      await press(activity, 'Backspace');
      await waitForAnswer(activity, '', kSecondTryRow);
      await press(activity, 'F10', 'Control');
      await activity.waitForFunction((row) => document.querySelectorAll('#screen .row')[row - 1].textContent.slice(11).split('│')[0].trim() !== '',
                                     { polling: 'mutation' }, kSecondTryRow);
    } else {
      await press(activity, 'y');
    }
    answers.push(await answerShown(activity, kSecondTryRow));
  }
  await press(activity, 'Enter');
  for (let tries = 0; !(await screenText(activity)).includes(next); tries++) {
    check(tries < 40, `"${next}" after the answer; the screen shows:\n${await screenText(activity)}`);
    if ((await screenText(activity)).includes('<ENTER>')) await press(activity, 'Enter');
    await new Promise((done) => setTimeout(done, 150));
  }
  return answers;
}

// A practice set of MONO, SIMPLE IONS, FORMULAS to NAMES ONLY, answered as
// `plan` says (a letter a question, see answer()), from the menus (or the
// title) to its score window; its answers as typed.
async function practiceSet(activity, plan, fromTitle) {
  if (fromTitle) {
    await toFirstQuestion(activity, String(plan.length));
  } else {
    await waitForText(activity, 'KIND of POSITIVE IONS');
    for (const key of ['Enter', 'Enter', '2', 'Enter', String(plan.length), 'Enter']) await press(activity, key);
    await waitForText(activity, '1. Type the NAME of this compound');
  }
  const typed = [];
  for (let i = 0; i < plan.length; i++) {
    typed.push(await answer(activity, plan[i], i + 1 < plan.length ? `${i + 2}. Type the NAME` : 'Want to REVIEW'));
  }
  return typed;
}

// From the score window back to the menus: "n", and Enter out of a review list shown by itself.
async function backToMenus(activity) {
  await press(activity, 'n');
  for (let tries = 0; !(await screenText(activity)).includes('KIND of POSITIVE IONS'); tries++) {
    check(tries < 40, `the menus after the set; the screen shows:\n${await screenText(activity)}`);
    if ((await screenText(activity)).includes('Check your answers')) await press(activity, 'Enter');
    await new Promise((done) => setTimeout(done, 150));
  }
}

// What the run-time holds: the core, the suspended data and the interactions.
const lms = (page) => page.evaluate(() => ({
  initialized: window.API.isInitialized(),
  status: window.API.cmi.core.lesson_status,
  raw: window.API.cmi.core.score.raw,
  min: window.API.cmi.core.score.min,
  max: window.API.cmi.core.score.max,
  sessionTime: window.written['cmi.core.session_time'],
  suspendData: window.API.cmi.suspend_data,
  commits: window.commits,
  interactions: Object.values(window.API.renderCMIToJSONObject(window.API.cmi, true).cmi.interactions).map((i) => ({
    id: i.id, type: i.type, time: i.time, response: i.student_response, result: i.result,
    pattern: i.correct_responses[0]?.pattern,
  })),
}));

// Leaves the activity's page (as a platform's "exit" does) and waits for LMSFinish.
async function leave(tab) {
  const finished = tab.page.evaluate(() => new Promise((done) => {
    const finish = window.API.LMSFinish.bind(window.API);
    window.API.LMSFinish = (value) => { const answer = finish(value); done(true); return answer; };
  }));
  await tab.frame.evaluate(() => { location.href = 'about:blank'; });
  check(await finished, 'leaving the page finishes the run-time session');
}

const run = await launchChromium(chromiumPath(chromiumArg));
let launchFile = '';
const errors = [];
try {
  // --- Outside a platform, first (an origin the browser has not asked for
  // an icon yet): the page by itself, as ever, and no icon fetched.
  const alone = await newTab(run.browser);
  await alone.page.goto(`${origin}/package/iondril.html`);
  await waitForText(alone.page, kTitleText);
  await waitForText(alone.page, 'ARE Loaded');
  await press(alone.page, 'Enter');
  await waitForText(alone.page, 'INSTRUCTIONS:');
  check(!requests.some((path) => path.endsWith('favicon.ico')), `no icon is asked for: ${requests}`);
  errors.push(...alone.errors);

  // --- The manifest: SCORM 1.2, one SCO whose launch file is the page, in the package.
  const { page } = alone;
  await page.goto(`${origin}/package/imsmanifest.xml`);
  const manifest = await page.evaluate(async () => {
    const xml = new DOMParser().parseFromString(await (await fetch(location.href)).text(), 'application/xml');
    const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
    const resources = [...xml.getElementsByTagName('resource')];
    return {
      broken: xml.getElementsByTagName('parsererror').length > 0,
      version: xml.getElementsByTagName('schemaversion')[0]?.textContent,
      items: xml.getElementsByTagName('item').length,
      scos: resources.filter((r) => r.getAttributeNS(adlcp, 'scormtype') === 'sco').map((r) => r.getAttribute('href')),
      defaultOrganization: xml.getElementsByTagName('organizations')[0]?.getAttribute('default'),
      organization: xml.getElementsByTagName('organization')[0]?.getAttribute('identifier'),
    };
  });
  check(!manifest.broken && manifest.version === '1.2' && manifest.items === 1 && manifest.scos.length === 1 &&
        manifest.defaultOrganization === manifest.organization, `the manifest: ${JSON.stringify(manifest)}`);
  launchFile = manifest.scos[0];
  readFileSync(join(unpacked, launchFile));  // the launch file is in the package

  // --- The first visit: a practice set of 14 of 20 marks (three right, one
  // right at the second try, one wrong twice).
  const first = await openPlatform(run.browser);
  errors.push(...first.errors);
  let state = await lms(first.page);
  check(state.initialized && state.status === 'incomplete', `the run-time is started, the activity incomplete: ${JSON.stringify(state)}`);
  const typed = await practiceSet(first.activity, 'rrrsw', true);
  await waitForText(first.activity, 'You got  14 / 20 for the 5 questions');
  await waitForText(first.activity, "That's  70 %.");
  state = await lms(first.page);
  check(state.raw === '70' && state.min === '0' && state.max === '100' && state.status === 'passed' &&
        gradebook(state.raw) === '70.00 / 100.00', `the set's percentage as the score, passed: ${JSON.stringify(state)}`);

  // Each question is an interaction: the answers as typed, the verdict, the
  // key, the time, all within SCORM 1.2's types.
  const results = ['correct', 'correct', 'correct', 'correct', 'wrong'];
  check(state.interactions.length === 5, `five interactions: ${JSON.stringify(state.interactions)}`);
  state.interactions.forEach((record, i) => {
    const what = `interaction ${i}: ${JSON.stringify(record)}`;
    check(record.id.startsWith(`set1-q${i + 1}-`) && kIdentifier.test(record.id) && record.type === 'fill-in' &&
          kTime.test(record.time) && record.result === results[i], what);
    check(record.response === typed[i].join(', ') && kFeedback.test(record.response) && kFeedback.test(record.pattern), what);
    if (results[i] === 'correct') check(record.pattern === typed[i].at(-1), what);
  });
  check(typed[3][0] === 'x' && typed[4].join(', ') === 'x, xy', `the typed answers: ${JSON.stringify(typed)}`);
  check(new Set(state.interactions.map((record) => record.id)).size === 5, 'five interactions, five ids');

  // A worse set leaves the score and the status; so does a quiz set after it.
  await backToMenus(first.activity);
  await practiceSet(first.activity, 'w', false);
  await waitForText(first.activity, 'You got  0 / 4 for the 1 questions');
  await backToMenus(first.activity);
  for (const key of ['Enter', 'Enter', 'q', 'Enter', '1', 'Enter']) await press(first.activity, key);
  await waitForText(first.activity, 'Take a few moments to WRITE the answer');
  await press(first.activity, ' ');
  await waitForText(first.activity, 'The QUESTIONS asked and their correct ANSWERS are:');
  await press(first.activity, 'Enter');
  await waitForText(first.activity, 'Do you want to EXIT program (Y or N)?');
  state = await lms(first.page);
  check(state.raw === '70' && state.status === 'passed' && state.interactions.length === 6 &&
        state.interactions[5].id.startsWith('set2-q1-'),
        `a worse set and a quiz set leave the score and the status: ${JSON.stringify(state)}`);

  // Leaving: the session's time, then the end of the session.
  const commitsBefore = state.commits;
  await leave(first);
  state = await lms(first.page);
  check(kTimespan.test(state.sessionTime) && state.sessionTime !== '00:00:00', `the session's time: ${state.sessionTime}`);
  check(state.commits >= commitsBefore, 'committed');
  attempt = await first.page.evaluate(() => window.API.renderCMIToJSONObject(window.API.cmi, true));
  await first.page.close();

  // --- A later visit of the same attempt: a worse set leaves the score, and
  // the sets go on being counted.
  const second = await openPlatform(run.browser);
  errors.push(...second.errors);
  state = await lms(second.page);
  check(state.raw === '70' && state.status === 'passed', `the attempt so far: ${JSON.stringify(state)}`);
  await practiceSet(second.activity, 'ww', true);
  await waitForText(second.activity, 'You got  0 / 8 for the 2 questions');
  state = await lms(second.page);
  check(state.raw === '70' && state.status === 'passed' && state.interactions.length === 8 &&
        state.interactions[7].id.startsWith('set3-q2-') && state.interactions[7].result === 'wrong',
        `a later visit's worse set: ${JSON.stringify(state)}`);
  await second.page.close();
  attempt = null;

  // --- Run-times that fail: the drill goes on through a set to the menus,
  // and the notice is given once.
  for (const broken of ['LMSGetValue:missing', 'LMSInitialize:throws', 'LMSSetValue:throws', 'LMSCommit:missing',
                        'LMSSetValue:false']) {
    const tab = await openPlatform(run.browser, `?broken=${broken}`);
    await practiceSet(tab.activity, 'r', true);
    await waitForText(tab.activity, 'You got  4 / 4 for the 1 questions');
    await backToMenus(tab.activity);
    const seen = await tab.frame.evaluate(() => ({
      notices: window.noticesGiven,
      stopped: getComputedStyle(document.getElementById('message')).display !== 'none',
    }));
    check(JSON.stringify(seen.notices) === JSON.stringify([kNotRecorded]) && !seen.stopped,
          `${broken}: the drill goes on, one notice: ${JSON.stringify(seen)}`);
    check(tab.errors.length === 0, `${broken}: no script errors:\n${tab.errors.join('\n')}`);
    await tab.page.close();
  }

  // --- An error inside the program once it runs on from a wait: the page's
  // fatal-error line, no more asking before the page is left, and no key
  // queued for a program that reads no more. (The page's
  // own drawing fails: an error thrown by a function of the test's would be
  // the test's, which the browser keeps from the page.)
  const broken = await openPlatform(run.browser);
  await toFirstQuestion(broken.activity, '1');
  await broken.frame.evaluate(() => { document.createDocumentFragment = undefined; });
  await press(broken.activity, 'l');
  await broken.frame.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none',
                                     { timeout: 5000 });
  await press(broken.activity, 'i');  // the browser's again, and no second error
  const shown = await broken.frame.evaluate(() => ({
    message: document.getElementById('message').textContent,
    running: Module.page.running,
    keys: Module.page.keys.length,
  }));
  check(shown.message.startsWith('iondril has stopped: ') && shown.message.includes('createDocumentFragment') &&
        !shown.running && shown.keys === 0, `the fatal-error line: ${JSON.stringify(shown)}`);
  await broken.page.close();

  check(errors.length === 0, `no script errors:\n${errors.join('\n')}`);
  console.log('ok: the SCORM package in a platform run by scorm-again');
} finally {
  await run.close();
  server.close();
  rmSync(unpacked, { recursive: true, force: true });
}
