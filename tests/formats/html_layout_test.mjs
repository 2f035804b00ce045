// The printed HTML sheet as Chromium lays it out for print on A4 and on
// Letter: every answer line holds a handwritten answer as long as the
// longest the drill takes (40 characters at 3 mm), beside its question or
// below it; each question's and each key answer's first line stands level
// with its number, a long name and a wrapped answer too.
// Usage: node html_layout_test.mjs path/to/iondril [chromium]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, launchChromium, pageUrl } from './page_driver.mjs';
import { check, sheet } from './sheets.mjs';

const [program, chromiumArg] = process.argv.slice(2);
if (!program) {
  console.error('usage: node html_layout_test.mjs path/to/iondril [chromium]');
  process.exit(2);
}

const kPxPerMm = 96 / 25.4;
const kHandwrittenAnswerMm = 40 * 3;
// The paper's width less the page's margins (16 mm each side).
const kPapers = { A4: 210 - 32, Letter: 215.9 - 32 };

const work = mkdtempSync(join(tmpdir(), 'iondril-html-'));
const chromium = await launchChromium(chromiumPath(chromiumArg));
try {
  // Long names, and a key whose entries wrap: two-state ions with the acid oxy-acid ions.
  const path = join(work, 'sheet.html');
  writeFileSync(path, sheet(program, ['--positive', '3', '--type', '3', '--negative', '4', '--mix', '1'],
    ['--format', 'html']));
  const page = await chromium.browser.newPage();
  await page.emulateMediaType('print');
  for (const [paper, widthMm] of Object.entries(kPapers)) {
    await page.setViewport({ width: Math.floor(widthMm * kPxPerMm), height: 1000 });
    await page.goto(pageUrl(path));
    const layout = await page.evaluate(() => {
      const lines = [...document.querySelectorAll('table.questions div.line')].map((line) => line.getBoundingClientRect().width);
      // The top of the first line of an element's text.
      const firstLineTop = (element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return range.getClientRects()[0].top;
      };
      const questions = [...document.querySelectorAll('table.questions > tbody:not(.intro) > tr')].map((row) => {
        const q = row.querySelector('div.q');
        const line = row.querySelector('div.line').getBoundingClientRect();
        return { n: firstLineTop(row.children[0]), q: firstLineTop(q), below: line.top >= q.getBoundingClientRect().bottom - 1,
          text: row.textContent };
      });
      const keys = [...document.querySelectorAll('table.key > tbody:not(.intro) > tr')].map((row) => {
        const [n, a] = row.children;
        const lineHeight = parseFloat(getComputedStyle(a).lineHeight) || 16;
        return { n: firstLineTop(n), a: firstLineTop(a), lines: a.getBoundingClientRect().height / lineHeight,
          text: row.textContent };
      });
      return { lines, questions, keys, width: document.documentElement.scrollWidth, viewport: window.innerWidth };
    });
    check(layout.lines.length === 160, `${paper}: ${layout.lines.length} answer lines`);
    const narrowest = Math.min(...layout.lines) / kPxPerMm;
    check(narrowest >= kHandwrittenAnswerMm - 0.5,
      `${paper}: an answer line is ${narrowest.toFixed(1)} mm, not ${kHandwrittenAnswerMm} mm`);
    check(layout.width <= layout.viewport, `${paper}: the page is ${layout.width} px wide in ${layout.viewport}`);
    check(layout.questions.some((q) => q.below) && layout.questions.some((q) => !q.below),
      `${paper}: no answer line beside its question, or none below, so nothing is shown`);
    for (const q of layout.questions) {
      check(Math.abs(q.n - q.q) < 2, `${paper}: "${q.text}" stands ${(q.q - q.n).toFixed(1)} px from its number`);
    }
    check(layout.keys.length === 160, `${paper}: ${layout.keys.length} key entries`);
    check(layout.keys.some((k) => k.lines >= 2), `${paper}: no key entry wraps, so nothing is shown`);
    for (const k of layout.keys) {
      check(Math.abs(k.n - k.a) < 1, `${paper}: "${k.text}" starts ${(k.a - k.n).toFixed(1)} px below its number`);
    }
  }
} finally {
  await chromium.close();
  rmSync(work, { recursive: true, force: true });
}
console.log('ok: answer lines and key entries laid out on A4 and Letter');
