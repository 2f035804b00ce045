// The SCORM 1.2 package in a learning platform, in headless Chromium: the
// package's manifest names one SCO, the page; a page of a platform made here
// holds a real SCORM run-time (the npm package scorm-again) as window.API and
// the package's page in a frame. A practice set and a quiz set are played
// there with real key presses, and the run-time must hold the score, the
// status and a commit for each. The same page opened by itself (no platform)
// runs as ever and asks for no icon.
// Usage: node scorm_test.mjs path/to/iondril-scorm.zip [chromium] [cmake]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { createRequire } from 'node:module';
import {
  check, chromiumPath, kTitleText, launchChromium, newTab, press, toFirstQuestion, waitForText,
} from './page_driver.mjs';

const [zipPath, chromiumArg, cmakeArg] = process.argv.slice(2);
if (!zipPath) {
  console.error('usage: node scorm_test.mjs path/to/iondril-scorm.zip [chromium] [cmake]');
  process.exit(2);
}

// The package, unpacked by cmake's own zip reader.
const unpacked = mkdtempSync(join(tmpdir(), 'iondril-scorm-'));
execFileSync(cmakeArg || 'cmake', ['-E', 'tar', 'xf', resolve(zipPath)], { cwd: unpacked });
const runtime = createRequire(import.meta.url).resolve('scorm-again/scorm12');

// The platform's page: the run-time as window.API, the package's launch file in a frame.
const kPlatformPage = `<!doctype html><html><head><meta charset="utf-8"><title>platform</title>
<script src="/runtime/scorm12.js"></script>
<script>
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  window.commits = 0;
  const commit = window.API.LMSCommit.bind(window.API);
  window.API.LMSCommit = (value) => { window.commits++; return commit(value); };
</script></head>
<body><iframe id="activity" src="/package/LAUNCH" style="width:1200px;height:680px;border:0"></iframe></body></html>`;

const requests = [];
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  requests.push(path);
  let body = null;
  if (path === '/platform.html') body = kPlatformPage.replace('LAUNCH', launchFile);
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

const run = await launchChromium(chromiumPath(chromiumArg));
let launchFile = '';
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

  // --- The manifest: SCORM 1.2, one SCO whose launch file is the page, in the package.
  const { page, errors } = await newTab(run.browser);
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

  // --- In the platform: a practice set of one question, answered right.
  await page.goto(`${origin}/platform.html`);
  const frame = await (await page.waitForSelector('#activity')).contentFrame();
  const activity = {  // the frame, with the page's keyboard
    waitForFunction: (...a) => frame.waitForFunction(...a),
    $$eval: (...a) => frame.$$eval(...a),
    evaluate: (...a) => frame.evaluate(...a),
    keyboard: page.keyboard,
  };
  await waitForText(activity, kTitleText);
  await frame.click('#screen');
  const lms = () => page.evaluate(() => ({
    initialized: window.API.isInitialized(),
    status: window.API.cmi.core.lesson_status,
    raw: window.API.cmi.core.score.raw,
    min: window.API.cmi.core.score.min,
    max: window.API.cmi.core.score.max,
    commits: window.commits,
  }));
  let state = await lms();
  check(state.initialized && state.status === 'incomplete', `the run-time is started, the activity incomplete: ${JSON.stringify(state)}`);
  const commitsAtStart = state.commits;
  await toFirstQuestion(activity, '1');
  await press(activity, 'F10', 'Control');
  await frame.waitForFunction(() => document.querySelectorAll('#screen .row')[6].textContent.slice(11).split('│')[0].trim() !== '',
                              { polling: 'mutation' });
  await press(activity, 'Enter');
  await waitForText(activity, "you tried.  That's  100 %.");
  state = await lms();
  check(Number(state.raw) > 0 && state.raw === state.max && state.min === '0' && state.status === 'passed' &&
        state.commits === commitsAtStart + 1, `the practice set's score, passed, committed: ${JSON.stringify(state)}`);
  // The platform has the marks the score window shows.
  await waitForText(activity, `You got  ${state.raw} / ${state.max} for the 1 questions`);
  const practiceScore = state.raw;

  // --- Then a quiz set of one question: completed, and committed; the score stays.
  await press(activity, 'n');
  await waitForText(activity, 'KIND of POSITIVE IONS');
  await press(activity, 'Enter');
  await press(activity, 'Enter');
  await waitForText(activity, 'MIX of PRACTICE QUESTIONS');
  await press(activity, 'q');
  await press(activity, 'Enter');
  await waitForText(activity, 'HOW MANY QUESTIONS?');
  await press(activity, '1');
  await press(activity, 'Enter');
  await waitForText(activity, 'Take a few moments to WRITE the answer');
  await press(activity, ' ');
  await waitForText(activity, 'The QUESTIONS asked and their correct ANSWERS are:');
  state = await lms();
  check(state.status === 'passed', 'nothing is reported before the quiz set has ended');
  await press(activity, 'Enter');
  await waitForText(activity, 'Do you want to EXIT program (Y or N)?');
  state = await lms();
  check(state.status === 'completed' && state.raw === practiceScore && state.commits === commitsAtStart + 2,
        `the quiz set completed and committed, the score kept: ${JSON.stringify(state)}`);

  // --- Leaving the activity finishes the session with the platform.
  const finished = page.evaluate(() => new Promise((done) => {
    const finish = window.API.LMSFinish.bind(window.API);
    window.API.LMSFinish = (value) => { done(true); return finish(value); };
  }));
  await frame.evaluate(() => { location.href = 'about:blank'; });
  check(await finished, 'leaving the page finishes the run-time session');

  const all = [...errors, ...alone.errors];
  check(all.length === 0, `no script errors:\n${all.join('\n')}`);
  console.log('ok: the SCORM package in a platform run by scorm-again');
} finally {
  await run.close();
  server.close();
  rmSync(unpacked, { recursive: true, force: true });
}
