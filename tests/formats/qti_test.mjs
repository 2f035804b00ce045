// The QTI package as a platform reads it: JSZip opens the archive and finds
// the manifest, one item per question and one test per version; Citolab's
// converter (qti-convert) reads the package and upgrades it to QTI 3; Citolab's
// QTI player (qti-components), in headless Chromium, opens every item, and
// each answer of the printed key scores 1, a name in capitals too, while a
// formula with its capitals changed, another question's answer or a wrong
// word scores 0.
// Usage: node qti_test.mjs path/to/iondril [chromium]
import { convertPackageFile } from '@citolab/qti-convert/qti-convert-node';
import JSZip from 'jszip';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, launchChromium } from './page_driver.mjs';
import { check, itemId, keyAnswers, kSelections, kVersions, sheet } from './sheets.mjs';

const [program, chromiumArg] = process.argv.slice(2);
if (!program) {
  console.error('usage: node qti_test.mjs path/to/iondril [chromium]');
  process.exit(2);
}

const require = createRequire(import.meta.url);
const kPlayer = readFileSync(require.resolve('@citolab/qti-components/cdn/index.js'), 'utf8');
const kOrigin = 'http://qti.test';

// A page that has the player: served from a made-up origin, so that the
// player's module can be imported by its address.
async function playerPage(browser) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url === `${kOrigin}/`) {
      request.respond({ contentType: 'text/html', body: '<!DOCTYPE html><html><body><div id="host"></div></body></html>' });
    } else if (url === `${kOrigin}/qti-components.js`) {
      request.respond({ contentType: 'text/javascript', body: kPlayer });
    } else {
      request.abort();
    }
  });
  await page.goto(`${kOrigin}/`);
  await page.evaluate(async (origin) => {
    window.qti = await import(`${origin}/qti-components.js`);
  }, kOrigin);
  return { page, errors };
}

// The scores the player gives an item for each of `answers`.
function scores(page, xml, answers) {
  return page.evaluate(async (source, tried) => {
    const host = document.getElementById('host');
    host.innerHTML = window.qti.qtiTransformItem().parse(source).html();
    const item = host.querySelector('qti-assessment-item');
    const entry = item.querySelector('qti-text-entry-interaction');
    await item.updateComplete;
    await entry.updateComplete;
    const input = entry.shadowRoot.querySelector('input');
    const result = [];
    for (const answer of tried) {
      item.resetResponses();
      input.value = answer;
      input.dispatchEvent(new Event('input', { bubbles: true, composed: true }));
      input.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
      item.processResponse();
      result.push(Number(item.getOutcome('SCORE').value));
    }
    return result;
  }, xml, answers);
}

const work = mkdtempSync(join(tmpdir(), 'iondril-qti-'));
const chromium = await launchChromium(chromiumPath(chromiumArg));
let items = 0;
try {
  const { page, errors } = await playerPage(chromium.browser);
  for (const [s, selection] of kSelections.entries()) {
    const what = selection.join(' ');
    const key = keyAnswers(program, selection);
    check(key.length === kVersions, `${what}: ${key.length} keys`);
    const packagePath = join(work, `package-${s}.zip`);
    writeFileSync(packagePath, sheet(program, selection, ['--format', 'qti']));

    const original = await JSZip.loadAsync(readFileSync(packagePath));
    const manifest = await original.file('imsmanifest.xml')?.async('string');
    check(manifest && manifest.includes('imsqti_item_xmlv2p1'), `${what}: no QTI 2.1 manifest`);
    const names = Object.keys(original.files);
    check(names.filter((n) => n.startsWith('items/')).length === key.flat().length,
      `${what}: ${names.length} files in the package`);
    check(names.filter((n) => n.startsWith('tests/')).length === kVersions, `${what}: tests ${names}`);

    const convertedPath = join(work, `package-${s}-qti3.zip`);
    await convertPackageFile(packagePath, convertedPath);
    const converted = await JSZip.loadAsync(readFileSync(convertedPath));
    for (const [v, answers] of key.entries()) {
      for (const [i, expected] of answers.entries()) {
        const id = itemId(v, i);
        const xml = await converted.file(`items/${id}.xml`)?.async('string');
        check(xml && xml.includes('qti-text-entry-interaction'), `${what} ${id}: not in the converted package`);
        const formula = /^[A-Z(]/.test(expected[0]);
        const right = [...expected];
        if (!formula) right.push(expected[0].toUpperCase(), expected[0][0].toUpperCase() + expected[0].slice(1));
        const wrong = ['water melon', ''];
        const other = key[v][(i + 1) % answers.length][0];
        if (!expected.includes(other)) wrong.push(other);
        if (formula) {
          for (const changed of [expected[0].toLowerCase(), expected[0].toUpperCase()]) {
            if (!expected.includes(changed)) wrong.push(changed);
          }
        }
        const got = await scores(page, xml, [...right, ...wrong]);
        const want = [...right.map(() => 1), ...wrong.map(() => 0)];
        check(JSON.stringify(got) === JSON.stringify(want),
          `${what} ${id}: ${JSON.stringify([...right, ...wrong])} scored ${JSON.stringify(got)}`);
        items += 1;
      }
    }
  }
  check(errors.length === 0, `errors in the player's page: ${errors.join('; ')}`);
} finally {
  await chromium.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(`ok: ${items} QTI items score each key answer 1 and wrong answers 0`);
