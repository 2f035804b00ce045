// The browser edition in a real browser: headless Chromium opens the built page
// from file://, and real key presses take the drill from the title through the
// instructions and the menus to a practice set, a right answer, the F2 window,
// an answer ended with Ctrl+Enter and its diagnostic table, the review list and
// its printed screen, the exit and a new start. The screen is read as the
// page's text rows and checked for colours, the cursor and joined frames;
// screenshots are kept for a person to look at.
// Usage: node browser_test.mjs path/to/iondril.html [chromium] [screenshot folder]
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import {
  chromiumPath, kTitleText, launchChromium, newTab, pageUrl, press, screenRows, toFirstQuestion, waitForText,
  waitForTextGone,
} from './page_driver.mjs';

const [htmlPath, chromiumArg, shotArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node browser_test.mjs path/to/iondril.html [chromium] [screenshot folder]');
  process.exit(2);
}
const shots = resolve(shotArg || 'screenshots');
mkdirSync(shots, { recursive: true });

function check(condition, what) {
  if (!condition) throw new Error(`check failed: ${what}`);
}

const rgb = (r, g, b) => `rgb(${r}, ${g}, ${b})`;
const kBlack = rgb(0, 0, 0);
const kBlue = rgb(0, 0, 170);
const kCyan = rgb(0, 170, 170);
const kRed = rgb(170, 0, 0);
const kLightGrey = rgb(170, 170, 170);
const kDarkGrey = rgb(85, 85, 85);
const kYellow = rgb(255, 255, 85);
const kWhite = rgb(255, 255, 255);

// The colours and blinking of the cell at row, col (both from 1).
function cellLook(page, row, col) {
  return page.evaluate((r, c) => {
    let start = 0;
    for (const span of document.querySelectorAll('#screen .row')[r - 1].children) {
      const length = Array.from(span.textContent).length;
      if (c - 1 < start + length) {
        const style = getComputedStyle(span);
        const ch = Array.from(span.textContent)[c - 1 - start];
        return { ch, fg: style.color, bg: style.backgroundColor, blink: span.classList.contains('k') };
      }
      start += length;
    }
    return null;
  }, row, col);
}

async function expectLook(page, row, col, fg, bg, what) {
  const look = await cellLook(page, row, col);
  check(look && look.fg === fg && look.bg === bg,
        `${what} at ${row},${col}: ${JSON.stringify(look)}, want ${fg} on ${bg}`);
}

// Where the rows and cells are, in CSS pixels of the viewport.
function geometry(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll('#screen .row')].map((row) => {
      const box = row.getBoundingClientRect();
      return { top: box.top, bottom: box.bottom, left: box.left, width: box.width };
    });
    const cursor = document.getElementById('cursor');
    const box = cursor.getBoundingClientRect();
    return {
      rows,
      cell: rows[0].width / 80,
      cursor: { shown: getComputedStyle(cursor).display !== 'none', top: box.top, left: box.left,
                height: box.height },
    };
  });
}

async function shoot(page, name) {
  const path = join(shots, name);
  await page.screenshot({ path });
  return path;
}

// The darkest luminance across a band of pixels, for each step along a line of
// the screenshot: a box-drawing line that joins has no bright step in it.
async function darkestAlong(page, shotPath, line) {
  const png = readFileSync(shotPath).toString('base64');
  return page.evaluate(async (data, l) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const lum = (x, y) => {
      const i = (y * image.width + x) * 4;
      return 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
    };
    const darkest = [];
    for (let along = Math.ceil(l.from); along < Math.floor(l.to); along++) {
      let least = 255;
      for (let across = Math.floor(l.at - l.band); across <= Math.ceil(l.at + l.band); across++) {
        least = Math.min(least, l.vertical ? lum(across, along) : lum(along, across));
      }
      darkest.push(least);
    }
    return darkest;
  }, png, line);
}

// Where (x, in device pixels) a white frame line on a colour stands in cell
// `col` at the middle of each row from fromRow to toRow: the centre of the
// cell's brightness above its darkest.
async function frameColumn(page, shotPath, g, col, fromRow, toRow, scale) {
  const xs = [];
  for (let r = fromRow; r <= toRow; r++) {
    const from = Math.floor((g.rows[0].left + (col - 1) * g.cell) * scale);
    const across = await darkestAlong(page, shotPath, {
      vertical: false, at: Math.round((g.rows[r - 1].top + g.rows[r - 1].bottom) / 2 * scale), band: 0,
      from, to: Math.ceil((g.rows[0].left + col * g.cell) * scale) + 1,
    });
    const darkest = Math.min(...across);
    const weight = across.reduce((sum, lum) => sum + lum - darkest, 0);
    xs.push(across.reduce((sum, lum, i) => sum + (from + i) * (lum - darkest), 0) / weight);
  }
  return xs;
}

// Checks that the black line of a box drawn on light grey has no gap: along a
// row from the middle of one cell to the middle of another, or down a column.
async function expectJoined(page, shotPath, g, what, { row, fromCol, toCol, col, fromRow, toRow }, scale = 1) {
  const cell = g.cell;
  const css = row
    ? { vertical: false, at: (g.rows[row - 1].top + g.rows[row - 1].bottom) / 2, band: 0.3 * (g.rows[0].bottom - g.rows[0].top),
        from: g.rows[0].left + (fromCol - 0.5) * cell, to: g.rows[0].left + (toCol - 0.5) * cell }
    : { vertical: true, at: g.rows[0].left + (col - 0.5) * cell, band: 0.3 * cell,
        from: (g.rows[fromRow - 1].top + g.rows[fromRow - 1].bottom) / 2,
        to: (g.rows[toRow - 1].top + g.rows[toRow - 1].bottom) / 2 };
  // The screenshot is in device pixels.
  const line = { ...css, at: css.at * scale, band: css.band * scale, from: css.from * scale, to: css.to * scale };
  const darkest = await darkestAlong(page, shotPath, line);
  const gaps = darkest.filter((v) => v > 60).length;
  check(darkest.length > 10 && gaps === 0, `${what}: ${gaps} of ${darkest.length} pixels lighter than the line`);
}

const browserRun = await launchChromium(chromiumPath(chromiumArg));
const downloads = mkdtempSync(join(tmpdir(), 'iondril-downloads-'));
try {
  const browserSession = await browserRun.browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  const { page, errors } = await newTab(browserRun.browser);
  // Records, after the page's own handler, which keys it kept from the browser.
  await page.evaluateOnNewDocument(() => {
    window.keysSeen = [];
    addEventListener('keydown', (e) => window.keysSeen.push({ key: e.key, ctrl: e.ctrlKey, prevented: e.defaultPrevented }));
  });
  await page.goto(pageUrl(htmlPath));

  // --- The title: 25 rows of 80 cells, PC colours, joined frames, inline subscripts.
  await waitForText(page, kTitleText);
  await waitForText(page, 'ARE Loaded');
  let rows = await screenRows(page);
  check(rows.length === 25, `25 rows, not ${rows.length}`);
  check(rows.every((row) => Array.from(row).length === 80), 'every row is 80 cells');
  check(!rows.join('').includes('COMMAND LINE SYNTAX ERROR'), 'no syntax window: the address means /vga');
  check(rows.some((row) => row.includes('Al₂(SO₄)₃')), 'the sample formula with inline subscripts');
  await expectLook(page, 10, 1, kBlack, kLightGrey, 'the backdrop');
  await expectLook(page, 9, 60, kRed, kLightGrey, 'the PERIODIC TABLE label');
  await expectLook(page, 8, 18, kWhite, kCyan, 'the title window');
  await expectLook(page, 17, 22, kDarkGrey, kBlack, 'the title window\'s shadow');
  await expectLook(page, 16, 36, kYellow, kCyan, 'the <ENTER> of the footer');
  let g = await geometry(page);
  check(g.rows.every((row, i) => i === 0 || Math.abs(row.top - g.rows[i - 1].bottom) < 0.01),
        'the rows follow each other without gaps');
  check(!g.cursor.shown, 'no cursor on the title');
  let shot = await shoot(page, '1-title.png');
  await expectJoined(page, shot, g, 'the backdrop\'s left frame', { col: 1, fromRow: 10, toRow: 24 });
  await expectJoined(page, shot, g, 'the backdrop\'s top line of He', { row: 10, fromCol: 76, toCol: 80 });
  await expectJoined(page, shot, g, 'the backdrop\'s row of lines under Fr Ra', { row: 24, fromCol: 1, toCol: 9 });

  // --- A refused key beeps through Web Audio, which then rests again.
  await page.evaluate(() => {
    window.beeps = 0;
    const bell = Module.page.bell;
    Module.page.bell = () => { window.beeps++; bell(); };
  });
  await press(page, 'a');
  await page.waitForFunction(() => window.beeps === 1 && Module.page.audio && Module.page.sounding === 0 &&
                             Module.page.audio.state === 'suspended', { timeout: 5000 });

  // --- The screen scales to the window and keeps its proportions; on a
  // display of 1.25 device pixels to the pixel, the frames still join.
  const screenBox = () => page.$eval('#screen', (s) => { const b = s.getBoundingClientRect(); return { w: b.width, h: b.height }; });
  const wide = await screenBox();
  await page.setViewport({ width: 800, height: 900, deviceScaleFactor: 1.25 });
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width <= 800);
  const narrow = await screenBox();
  // (The rows overlap by a pixel or two at every size, so a small screen is a little taller.)
  check(narrow.w > 650 && narrow.h < 900 && Math.abs(narrow.w / narrow.h - wide.w / wide.h) < 0.1 * (wide.w / wide.h),
        `the screen scaled in its proportions: ${JSON.stringify({ wide, narrow })}`);
  shot = await shoot(page, '1-title-narrow.png');
  await expectJoined(page, shot, await geometry(page), 'the left frame, scaled', { col: 1, fromRow: 10, toRow: 24 }, 1.25);
  await expectJoined(page, shot, await geometry(page), 'the lines under Fr Ra, scaled', { row: 24, fromCol: 1, toCol: 9 }, 1.25);

  // --- At 800x600 and at 1.25 and 1.75 device pixels to the pixel: no dark
  // seam where a run of cells or a row starts between device pixels (along
  // the top of row 1, past the title's run, and down the plain backdrop), and
  // the title window's frames stand on the same device pixel in every row.
  for (const scale of [1, 1.25, 1.75]) {
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: scale });
    await page.waitForFunction((s) => devicePixelRatio === s && document.getElementById('screen').getBoundingClientRect().width <= 800, {}, scale);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    g = await geometry(page);
    shot = await shoot(page, `1-title-800x600@${scale}.png`);
    const rowHeight = g.rows[0].bottom - g.rows[0].top;
    const along = await darkestAlong(page, shot, { vertical: false, at: (g.rows[0].top + 0.12 * rowHeight) * scale, band: 0,
                                                   from: (g.rows[0].left + 40 * g.cell) * scale, to: (g.rows[0].left + 75 * g.cell) * scale });
    const down = await darkestAlong(page, shot, { vertical: true, at: (g.rows[0].left + 69.5 * g.cell) * scale, band: 0,
                                                  from: g.rows[1].top * scale, to: g.rows[7].bottom * scale });
    check(Math.min(...along) > 140 && Math.min(...down) > 140,
          `no dark seam in the grey at ${scale}: darkest ${Math.min(...along)} along row 1, ${Math.min(...down)} down column 70`);
    for (const col of [16, 56]) {
      const xs = await frameColumn(page, shot, g, col, 6, 15, scale);
      check(Math.max(...xs) - Math.min(...xs) < 0.25,
            `the title window's frame at column ${col} stands straight at ${scale}: ${xs.map((x) => x.toFixed(2))}`);
    }
  }
  await page.setViewport({ width: 1200, height: 700 });

  // --- The instructions, then the menus: MONO, SIMPLE IONS, FORMULAS to NAMES, 2 questions.
  const shotNames = { instructions: '2-instructions.png', menu: '3-menu.png' };
  await toFirstQuestion(page, '2', (screen) => shoot(page, shotNames[screen]));

  // --- The first question, answered right: Ctrl+F10 shows the expected answer,
  // which is rubbed out and typed again letter by letter.
  const answerRow = 7;
  const answerCol = 12;
  // The answer as the RESPONSE window shows it: up to the window's right side.
  const answerText = async () => (await screenRows(page))[answerRow - 1].slice(answerCol - 1).split('│')[0].trimEnd();
  g = await geometry(page);
  check(g.cursor.shown, 'the block cursor in the RESPONSE window');
  check(Math.abs(g.cursor.top - g.rows[answerRow - 1].top) < 0.5 &&
        Math.abs(g.cursor.left - (g.rows[0].left + (answerCol - 1) * g.cell)) < 0.5,
        `the cursor at ${answerRow},${answerCol}: ${JSON.stringify(g.cursor)}`);
  check(Math.abs(g.cursor.height - (g.rows[0].bottom - g.rows[0].top)) < 0.5, 'a full block cursor');
  await shoot(page, '4-question.png');
  await press(page, 'F10', 'Control');
  await page.waitForFunction((r, c) => document.querySelectorAll('#screen .row')[r - 1].textContent.slice(c - 1).split('│')[0].trim() !== '',
                             { polling: 'mutation' }, answerRow, answerCol);
  const expected = await answerText();
  check(/^[a-z][a-z ]*[a-z]$/.test(expected), `a single-state name expected: "${expected}"`);
  for (let i = 0; i < Array.from(expected).length; i++) await press(page, 'Backspace');
  await page.waitForFunction((r, c) => document.querySelectorAll('#screen .row')[r - 1].textContent.slice(c - 1).split('│')[0].trim() === '',
                             { polling: 'mutation' }, answerRow, answerCol);
  await page.keyboard.type(expected);
  await page.waitForFunction((r, c, want) => document.querySelectorAll('#screen .row')[r - 1].textContent.slice(c - 1).split('│')[0].trimEnd() === want,
                             { polling: 'mutation' }, answerRow, answerCol, expected);
  g = await geometry(page);
  check(Math.abs(g.cursor.left - (g.rows[0].left + (answerCol - 1 + expected.length) * g.cell)) < 0.5,
        'the cursor after the typed answer');
  await press(page, 'Enter');
  await waitForText(page, "YOU'RE RIGHT!!!");
  await shoot(page, '5-right.png');

  // --- The second question: F2 opens the table of positive ions and F2 again closes it.
  await waitForText(page, '2. Type the NAME of this compound');
  await press(page, 'F2');
  await waitForText(page, 'F2 MONO-OXIDATION STATES OF ELEMENTS');
  await shoot(page, '6-f2.png');
  await press(page, 'F2');
  await waitForTextGone(page, 'F2 MONO-OXIDATION STATES OF ELEMENTS');
  await waitForText(page, '2. Type the NAME of this compound');

  // --- A wrong answer ended with Ctrl+Enter: the analysis shows how it read the answer.
  // Its first letter comes with Caps Lock and Num Lock on, which the lock letters show.
  const lockLetters = async () => (await screenRows(page))[24].slice(77, 79);  // row 25, columns 78 and 79
  check(await lockLetters() === 'cn', 'the lock letters with both locks off');
  await page.evaluate(() => document.body.dispatchEvent(new KeyboardEvent('keydown', {
    key: 'x', bubbles: true, cancelable: true, modifierCapsLock: true, modifierNumLock: true })));
  await page.waitForFunction(() => document.querySelectorAll('#screen .row')[24].textContent.slice(77, 79) === 'CN',
                             { polling: 'mutation', timeout: 5000 });
  await press(page, 'Enter', 'Control');
  await waitForText(page, "That's not correct! Try it again.");
  await waitForText(page, 'Metal ion     Ox. state     Non-metal ion');
  await shoot(page, '7-diagnostic.png');
  await press(page, 'Enter');
  await waitForTextGone(page, 'RESPONSE ANALYSIS');
  await page.keyboard.type('x');
  await press(page, 'Enter');
  await waitForText(page, "That's STILL incorrect!");
  await waitForText(page, 'F4 SPECIAL HELP');
  await press(page, 'Enter');

  // --- The score, the review list and its printed screen (Ctrl+P after "p"): a download.
  await waitForText(page, 'Want to REVIEW these QUESTIONS (Y/N)? ');
  await press(page, 'y');
  await waitForText(page, 'The QUESTIONS asked and their correct ANSWERS are:');
  await press(page, 'p');
  await press(page, 'p', 'Control');
  let saved = [];
  for (let i = 0; i < 100 && saved.length === 0; i++) {
    saved = readdirSync(downloads).filter((name) => /^iondril-screen-\d{8}-\d{6}\.txt$/.test(name));
    if (saved.length === 0) await new Promise((done) => setTimeout(done, 50));
  }
  check(saved.length === 1, `one screen file downloaded: ${readdirSync(downloads)}`);
  rows = await screenRows(page);
  check(readFileSync(join(downloads, saved[0]), 'utf8') === rows.map((row) => `${row}\n`).join(''),
        'the downloaded screen is the screen');
  await shoot(page, '8-review.png');
  await press(page, 'Enter');
  await waitForText(page, 'KIND of POSITIVE IONS');

  // --- The exit: Esc puts the bar on EXIT PROGRAM; the farewell blinks; Enter starts again.
  await press(page, 'Escape');
  await press(page, 'Enter');
  await waitForText(page, 'Do you want to EXIT program (Y or N)?');
  await press(page, 'y');
  await waitForText(page, 'HAVE A NICE DAY!!');
  const farewell = await cellLook(page, 18, 46);
  check(farewell.blink && farewell.fg === kYellow && farewell.bg === kCyan, `a blinking farewell: ${JSON.stringify(farewell)}`);
  await shoot(page, '9-farewell.png');
  await waitForText(page, 'The drill has ended.', 15000);
  await waitForText(page, 'Press <ENTER> to start it again.');
  await shoot(page, '10-ended.png');
  await press(page, 'Enter');
  await waitForText(page, kTitleText);

  // --- The keys the drill takes are kept from the browser; F12 and F11 are not.
  for (const key of ['F1', 'F5', 'Backspace', 'Tab']) {
    await press(page, key);
  }
  await press(page, 'F12');
  const seen = await page.evaluate(() => window.keysSeen);
  const prevented = (key, ctrl = false) => seen.filter((k) => k.key === key && k.ctrl === ctrl).every((k) => k.prevented);
  for (const key of ['F1', 'F2', 'F5', 'F10', 'Backspace', 'Enter', 'Tab', 'Escape', 'x']) {
    check(seen.some((k) => k.key === key) && prevented(key), `${key} is kept from the browser`);
  }
  check(prevented('p', true) && prevented('Enter', true), 'Ctrl+P and Ctrl+Enter are kept from the browser');
  check(seen.some((k) => k.key === 'F12') && !seen.some((k) => k.key === 'F12' && k.prevented), 'F12 stays the browser\'s');

  // --- A monochrome display from the address, with the switch beside it.
  const mono = await newTab(browserRun.browser);
  await mono.page.goto(pageUrl(htmlPath, '?/bat&mono'));
  await waitForText(mono.page, kTitleText);
  await waitForText(mono.page, 'NOT Loaded');  // the switch is read on a colour display only
  const colours = await mono.page.$$eval('#screen .row > span', (spans) => [
    ...new Set(spans.flatMap((s) => [getComputedStyle(s).color, getComputedStyle(s).backgroundColor])),
  ]);
  check(colours.every((c) => [kBlack, kLightGrey, kWhite].includes(c)), `only black, grey and white: ${colours}`);
  await shoot(mono.page, '11-mono.png');
  errors.push(...mono.errors);

  check(errors.length === 0, `no script errors:\n${errors.join('\n')}`);
  console.log(`ok: the drill ran in ${await browserRun.browser.version()}; screenshots in ${shots}`);
} finally {
  await browserRun.close();
  rmSync(downloads, { recursive: true, force: true });
}
