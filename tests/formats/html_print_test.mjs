// The HTML sheet and key as Chromium prints them to PDF on A4 and on Letter,
// read back by poppler's pdftotext: every printed page begins with the title
// and its version's label, so that a loose page can be matched to its key,
// and each version's pages, read in order, hold its questions and its key's
// entries from 1 to the last, none lost at a page's turn.
// Usage: node html_print_test.mjs path/to/iondril [chromium]
// Exits 77 (skipped) when pdftotext (poppler-utils) is not installed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, launchChromium, pageUrl, skipWithoutPdftotext } from './page_driver.mjs';
import { check, kCount, kSelections, kVersions, sheet } from './sheets.mjs';

const [program, chromiumArg] = process.argv.slice(2);
if (!program) {
  console.error('usage: node html_print_test.mjs path/to/iondril [chromium]');
  process.exit(2);
}
skipWithoutPdftotext();

const kPapers = ['A4', 'Letter'];
const kTitle = /^BINARIUM WORKSHEET +Version ([A-Z])$/;

// The text of each printed page, read from the PDF in the page's layout.
function pdfPages(pdfPath) {
  const text = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', pdfPath, '-']).toString('utf8');
  return text.split('\f').slice(0, -1);  // a form feed ends every page
}

const work = mkdtempSync(join(tmpdir(), 'iondril-print-'));
const chromium = await launchChromium(chromiumPath(chromiumArg));
try {
  const page = await chromium.browser.newPage();
  for (const selection of kSelections) {
    const path = join(work, 'sheet.html');
    writeFileSync(path, sheet(program, selection, ['--format', 'html']));
    await page.goto(pageUrl(path));
    for (const paper of kPapers) {
      const what = `${selection.join(' ')} on ${paper}`;
      const pdfPath = join(work, `${paper}.pdf`);
      writeFileSync(pdfPath, await page.pdf({ format: paper }));
      // The numbers of the questions, then of the key's entries, by version
      // (a version's pages are its sheet's until the one that says ANSWER
      // KEY): each from a line that starts "N." (a subscript's line holds
      // digits only).
      const numbers = new Map();
      const pages = pdfPages(pdfPath);
      let part = '';
      pages.forEach((text, p) => {
        const lines = text.split('\n').filter((line) => line.trim() !== '');
        const title = kTitle.exec(lines[0]?.trim() ?? '');
        check(title, `${what}: page ${p + 1} of ${pages.length} begins "${lines[0]}", not the title and version`);
        if (text.includes('ANSWER KEY')) part = `${title[1]} key`;
        else if (!part.startsWith(title[1])) part = `${title[1]} sheet`;
        if (!numbers.has(part)) numbers.set(part, []);
        for (const line of lines) {
          const n = /^\s*(\d+)\.(\s|$)/.exec(line);
          if (n) numbers.get(part).push(Number(n[1]));
        }
      });
      const expected = Array.from({ length: kCount }, (_, i) => i + 1).join(' ');
      const parts = [...numbers.keys()];
      const wanted = Array.from({ length: kVersions }, (_, v) => String.fromCharCode(65 + v))
        .flatMap((letter) => [`${letter} sheet`, `${letter} key`]);
      check(parts.join(', ') === wanted.join(', '), `${what}: the pages run ${parts.join(', ')}`);
      for (const [part, found] of numbers) {
        check(found.join(' ') === expected, `${what}: ${part} numbers ${found.join(' ')}`);
      }
    }
  }
} finally {
  await chromium.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(`ok: every printed page on ${kPapers.join(' and ')} begins with the title and its version`);
