// Drives the browser edition in a headless Chromium that is already on the
// machine (puppeteer-core downloads none): starts the browser with a fresh
// profile, opens the page from file:// and reads its screen. Shared by the
// browser test and the page's measurements.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

// The Chromium to drive: the one named, else $CHROMIUM, else chromium on the PATH.
export function chromiumPath(named) {
  return named || process.env.CHROMIUM || 'chromium';
}

export async function launchChromium(executablePath) {
  const profile = mkdtempSync(join(tmpdir(), 'iondril-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start its sandbox as root (as in a CI container).
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath, headless: true, args });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Ends the test as skipped (77) when poppler's pdftotext, which reads a
// printed PDF back, is not installed.
export function skipWithoutPdftotext() {
  try {
    execFileSync('pdftotext', ['-v'], { stdio: 'ignore' });
  } catch {
    console.log('pdftotext (poppler-utils) not installed: the printed pages are not read');
    process.exit(77);
  }
}

export function pageUrl(htmlPath, query = '') {
  return pathToFileURL(resolve(htmlPath)).href + query;
}

// A new tab of 1200x700 pixels, with every script error and console error kept in `errors`.
export async function newTab(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 700 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console error: ${msg.text()}`);
  });
  return { page, errors };
}

// The 25 rows of the screen as text.
export function screenRows(page) {
  return page.$$eval('#screen .row', (rows) => rows.map((row) => row.textContent));
}

// Waits until a row of the screen shows `text`; the rows are looked at on every change.
export async function waitForText(page, text, timeout = 10000) {
  try {
    await page.waitForFunction(
      (wanted) => [...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(wanted)),
      { polling: 'mutation', timeout },
      text,
    );
  } catch (error) {
    const rows = await screenRows(page).catch(() => []);
    throw new Error(`timed out waiting for "${text}"; the screen shows:\n${rows.join('\n')}`);
  }
}

export async function waitForTextGone(page, text, timeout = 10000) {
  await page.waitForFunction(
    (gone) => ![...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(gone)),
    { polling: 'mutation', timeout },
    text,
  );
}

// Presses `key` (a puppeteer key name) with the modifiers held, as the student does.
export async function press(page, key, ...modifiers) {
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
}

// The title screen's line that says the page has started.
export const kTitleText = 'FOR ALL PC/MS-DOS PERSONAL COMPUTERS';

// From the title to the first question of a practice set: the instructions,
// then MONO, SIMPLE IONS, FORMULAS to NAMES ONLY and `count` questions (a
// digit; none gives the menu's 10). `atScreen(name)` is called at the
// 'instructions' and at the first 'menu'.
export async function toFirstQuestion(page, count = '', atScreen = async () => {}) {
  await waitForText(page, kTitleText);
  await press(page, 'Enter');
  await waitForText(page, 'INSTRUCTIONS:');
  await atScreen('instructions');
  await press(page, 'Enter');  // the first Enter pages on, the second leaves
  await press(page, 'Enter');
  await waitForText(page, 'KIND of POSITIVE IONS');
  await atScreen('menu');
  await press(page, 'Enter');
  await waitForText(page, 'KIND of NEGATIVE IONS');
  await press(page, 'Enter');
  await waitForText(page, 'MIX of PRACTICE QUESTIONS');
  await press(page, '2');
  await press(page, 'Enter');
  await waitForText(page, 'HOW MANY QUESTIONS?');
  if (count) await press(page, count);
  await press(page, 'Enter');
  await waitForText(page, '1. Type the NAME of this compound');
}

// Resolves after the page's next two frames: a change of its view is laid out by then.
export function nextFrames(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

export function check(condition, what) {
  if (!condition) throw new Error(`check failed: ${what}`);
}

// What the live region says now, as the accessibility tree gives it to a
// screen reader: its texts (one utterance is one text), without the blanks
// that no reader says.
export async function spokenTexts(page) {
  const region = await page.$('#spoken');
  const tree = await page.accessibility.snapshot({ root: region, interestingOnly: false });
  const texts = [];
  const walk = (node) => {
    if (!node) return;
    if (node.role === 'StaticText' && node.name.trim()) texts.push(node.name.trim());
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  return texts;
}

// Waits until what the live region says contains `words`.
export async function waitForSpoken(page, words, timeout = 10000) {
  try {
    await page.waitForFunction((want) => document.getElementById('spoken').textContent.includes(want),
                               { polling: 'mutation', timeout }, words);
  } catch (error) {
    throw new Error(`timed out waiting for "${words}" in the live region, which says: ` +
                    JSON.stringify(await spokenTexts(page)));
  }
}

// A step's lines (as the screen shows them, in plain words) as the live
// region says them: one text, each line ended as a sentence.
export function asUtterance(lines) {
  return lines.map((line) => (/[.!?:;,]$/.test(line) ? line : line + '.')).join(' ');
}

// The answer as the RESPONSE window of a question shows it, from column 12 of
// row 7 (row 11 in the second try).
export const kSecondTryRow = 11;
export async function answerShown(page, row = 7) {
  return (await screenRows(page))[row - 1].slice(11).split('│')[0].trimEnd();
}

export async function waitForAnswer(page, want, row = 7) {
  await page.waitForFunction((w, r) => document.querySelectorAll('#screen .row')[r - 1].textContent.slice(11).split('│')[0].trimEnd() === w,
                             { polling: 'mutation' }, want, row);
}
