// The browser's own print of the page, from windows of every kind: a phone
// upright and on its side, a small window and a large one, each printed to
// PDF by headless Chromium on A4 and Letter, across and upright, at a
// question. Poppler's pdftotext reads each PDF back: one page, every word of
// the screen there in order, none of it past the paper's edges.
// Exits 77 (skipped) when pdftotext (poppler-utils) is not installed.
// Usage: node print_test.mjs path/to/iondril.html [chromium]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  check, chromiumPath, launchChromium, newTab, pageUrl, screenRows, skipWithoutPdftotext, toFirstQuestion,
} from './page_driver.mjs';

const [htmlPath, chromiumArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node print_test.mjs path/to/iondril.html [chromium]');
  process.exit(2);
}
skipWithoutPdftotext();

const kWindows = [
  { name: 'a phone upright', width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'a phone on its side', width: 640, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'an 800 px window', width: 800, height: 600, deviceScaleFactor: 1 },
  { name: 'a large window', width: 1600, height: 900, deviceScaleFactor: 1 },
];
const kPapers = [
  { format: 'A4', landscape: true }, { format: 'A4', landscape: false },
  { format: 'Letter', landscape: true }, { format: 'Letter', landscape: false },
];

const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');

// The pages of a PDF as pdftotext reads them: each page's size and its words with their boxes.
function pdfPages(path) {
  const html = execFileSync('pdftotext', ['-bbox', '-enc', 'UTF-8', path, '-']).toString('utf8');
  return [...html.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)].map((page) => ({
    width: Number(page[1]),
    height: Number(page[2]),
    words: [...page[3].matchAll(/<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)<\/word>/g)]
      .map((w) => ({ xMin: Number(w[1]), yMin: Number(w[2]), xMax: Number(w[3]), yMax: Number(w[4]), text: unescape(w[5]) })),
  }));
}

const folder = mkdtempSync(join(tmpdir(), 'iondril-print-'));
const run = await launchChromium(chromiumPath(chromiumArg));
try {
  for (const window of kWindows) {
    const { page, errors } = await newTab(run.browser);
    await page.setViewport(window);
    await page.goto(pageUrl(htmlPath, '?seed=5'));
    await toFirstQuestion(page, '1');
    const words = (await screenRows(page)).join(' ').split(/\s+/).filter(Boolean);
    for (const paper of kPapers) {
      const what = `${window.name} (${window.width}x${window.height}) on ${paper.format} ${paper.landscape ? 'across' : 'upright'}`;
      const path = join(folder, 'print.pdf');
      writeFileSync(path, await page.pdf({ ...paper, printBackground: true }));
      const pages = pdfPages(path);
      check(pages.length === 1, `${what}: the screen prints on one page, not ${pages.length}`);
      const [sheet] = pages;
      const printed = sheet.words.map((w) => w.text);
      check(JSON.stringify(printed) === JSON.stringify(words),
            `${what}: the paper holds every word of the screen, in order:\n${printed.join(' ')}\nwhere the screen shows\n${words.join(' ')}`);
      const outside = sheet.words.filter((w) => w.xMin < 0 || w.yMin < 0 || w.xMax > sheet.width || w.yMax > sheet.height);
      check(outside.length === 0, `${what}: no word past the paper's edges: ${JSON.stringify(outside.slice(0, 5))}`);
      // The screen across the paper: most of its width, the left and right margins alike.
      const left = Math.min(...sheet.words.map((w) => w.xMin));
      const right = sheet.width - Math.max(...sheet.words.map((w) => w.xMax));
      check(Math.abs(left - right) < 0.1 * sheet.width && left + right < 0.4 * sheet.width,
            `${what}: the screen stands across the middle of the paper (margins ${left.toFixed(0)} and ${right.toFixed(0)} of ${sheet.width.toFixed(0)})`);
    }
    check(errors.length === 0, `${window.name}: no script errors:\n${errors.join('\n')}`);
    await page.close();
  }
  console.log(`ok: the print holds the whole screen from ${kWindows.length} windows on ${kPapers.length} papers`);
} finally {
  await run.close();
  rmSync(folder, { recursive: true, force: true });
}
