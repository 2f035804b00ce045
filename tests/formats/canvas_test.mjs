// The QTI package as Canvas's importer reads it, by its rules, with
// Chromium's XML parser: the manifest must say <schema>QTIv2.1 Package</schema>
// (else Canvas imports nothing and says nothing); a text entry's answers are
// read only from correctResponse > value and a student's answer is compared
// with them stripped and in small letters (Ruby's strip.downcase); a visible
// section with a title becomes a heading item of 0 points. For every selection
// covered, every answer of the printed key must be reachable that way (in any
// case), another question's answer must not, and no test may have such a
// section.
// Usage: node canvas_test.mjs path/to/iondril [chromium]
import JSZip from 'jszip';
import { chromiumPath, launchChromium } from './page_driver.mjs';
import { check, itemId, keyAnswers, kSelections, kVersions, sheet } from './sheets.mjs';

const [program, chromiumArg] = process.argv.slice(2);
if (!program) {
  console.error('usage: node canvas_test.mjs path/to/iondril [chromium]');
  process.exit(2);
}

// Canvas's comparison: Ruby's String#strip, then #downcase.
const canvasForm = (text) => text.trim().toLowerCase();

// What Canvas takes from the files: the manifest's schema line, for each test
// whether a section would become a heading item, and for each item its
// correct responses. `files` maps a path in the package to its text.
function readAsCanvas(page, files) {
  return page.evaluate((sources) => {
    const parse = (text) => new DOMParser().parseFromString(text, 'application/xml');
    const errors = [];
    const read = {};
    for (const [path, text] of Object.entries(sources)) {
      const doc = parse(text);
      const error = doc.querySelector('parsererror');
      if (error) {
        errors.push(`${path}: ${error.textContent}`);
      } else if (path === 'imsmanifest.xml') {
        read.schema = [...doc.getElementsByTagName('schema')].map((s) => s.textContent);
      } else if (path.startsWith('tests/')) {
        read[path] = [...doc.getElementsByTagName('assessmentSection')]
          .filter((s) => /true/i.test(s.getAttribute('visible') ?? '') && s.getAttribute('title'))
          .map((s) => s.getAttribute('title'));
      } else {
        read[path] = [...doc.getElementsByTagName('correctResponse')]
          .flatMap((c) => [...c.getElementsByTagName('value')].map((v) => v.textContent));
      }
    }
    return { errors, read };
  }, files);
}

const chromium = await launchChromium(chromiumPath(chromiumArg));
let answers = 0;
try {
  const page = await chromium.browser.newPage();
  for (const selection of kSelections) {
    const what = selection.join(' ');
    const key = keyAnswers(program, selection);
    check(key.length === kVersions, `${what}: ${key.length} keys`);
    const zip = await JSZip.loadAsync(sheet(program, selection, ['--format', 'qti']));
    const files = {};
    for (const name of Object.keys(zip.files)) {
      if (name.endsWith('.xml')) files[name] = await zip.file(name).async('string');
    }
    const { errors, read } = await readAsCanvas(page, files);
    check(errors.length === 0, `${what}: not well formed: ${errors.join('; ')}`);
    check(JSON.stringify(read.schema) === JSON.stringify(['QTIv2.1 Package']),
      `${what}: the manifest's schema lines are ${JSON.stringify(read.schema)}`);
    for (let v = 0; v < kVersions; v += 1) {
      const test = `tests/${String.fromCharCode(65 + v)}.xml`;
      check(read[test], `${what}: no ${test}`);
      check(read[test].length === 0, `${what} ${test}: heading items ${JSON.stringify(read[test])}`);
    }
    const firsts = key.flat().map((expected) => expected[0]);
    key.forEach((list, v) => {
      list.forEach((expected, i) => {
        const id = itemId(v, i);
        const values = read[`items/${id}.xml`];
        check(values, `${what}: no item ${id}`);
        const taken = new Set(values.map(canvasForm));
        for (const answer of expected) {
          for (const typed of [answer, answer.toUpperCase(), answer.toLowerCase()]) {
            check(taken.has(canvasForm(typed)),
              `${what} ${id}: Canvas refuses ${JSON.stringify(typed)}, its correct responses ${JSON.stringify(values)}`);
          }
          answers += 1;
        }
        const other = firsts[(firsts.indexOf(expected[0]) + 7) % firsts.length];
        if (!expected.map(canvasForm).includes(canvasForm(other))) {
          check(!taken.has(canvasForm(other)), `${what} ${id}: Canvas takes another question's ${other}`);
        }
      });
    });
  }
} finally {
  await chromium.close();
}
console.log(`ok: Canvas's reading keeps all ${answers} answers of the keys, in any case`);
