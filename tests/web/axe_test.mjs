// axe-core's accessibility rules over the page at each screen of a set, in
// headless Chromium: the title, the instructions, a menu, a question, the F2
// and F4 windows, the analysis of a wrong answer, the correct answer, the
// score, the review list and the exit question; as the page opens, with the
// on-screen keys (?keys) and in monochrome (?mono), and on a phone, upright
// (asked to turn) and on its side with the device keyboard up. No violation
// of any impact may be found.
// Usage: node axe_test.mjs path/to/iondril.html [chromium]
import { createRequire } from 'node:module';
import { KnownDevices } from 'puppeteer-core';
import {
  check, chromiumPath, nextFrames, kTitleText, launchChromium, newTab, pageUrl, press, toFirstQuestion, waitForText,
} from './page_driver.mjs';

const [htmlPath, chromiumArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node axe_test.mjs path/to/iondril.html [chromium]');
  process.exit(2);
}
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const run = await launchChromium(chromiumPath(chromiumArg));
const found = [];  // "where: rule (impact): what, on which elements"
async function audit(page, where) {
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => axe.run(document));
  for (const v of result.violations) {
    found.push(`${where}: ${v.id} (${v.impact}): ${v.help}, on ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
  }
}

// The walk: each screen is audited once it shows.
async function walk(page, where) {
  await waitForText(page, kTitleText);
  await audit(page, `${where}, the title`);
  await toFirstQuestion(page, '1', (screen) => audit(page, `${where}, the ${screen}`));
  await audit(page, `${where}, a question`);
  await press(page, 'F2');
  await waitForText(page, 'F2 MONO-OXIDATION STATES OF ELEMENTS');
  await audit(page, `${where}, the F2 window`);
  await press(page, 'F2');
  await press(page, 'F4');
  await waitForText(page, 'F4 SPECIAL HELP');
  await audit(page, `${where}, the F4 window`);
  await press(page, 'Enter');
  await page.keyboard.type('x');
  await press(page, 'Enter');
  await waitForText(page, 'RESPONSE ANALYSIS');
  await audit(page, `${where}, the analysis`);
  await press(page, 'Enter');
  await page.keyboard.type('x');
  await press(page, 'Enter');
  await waitForText(page, 'should have been');
  await audit(page, `${where}, the correct answer`);
  await press(page, 'Enter');
  await waitForText(page, 'Want to REVIEW these QUESTIONS (Y/N)?');
  await audit(page, `${where}, the score`);
  await press(page, 'y');
  await waitForText(page, 'The QUESTIONS asked and their correct ANSWERS are:');
  await audit(page, `${where}, the review list`);
  await press(page, 'Enter');
  await waitForText(page, 'KIND of POSITIVE IONS');
  for (let i = 0; i < 3; i++) await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await waitForText(page, 'Do you want to EXIT program (Y or N)?');
  await audit(page, `${where}, the exit question`);
}

try {
  for (const query of ['', '?keys', '?mono']) {
    const { page, errors } = await newTab(run.browser);
    await page.goto(pageUrl(htmlPath, '?seed=5' + query.replace('?', '&')));
    await walk(page, query || 'the page');
    check(errors.length === 0, `${query}: no script errors:\n${errors.join('\n')}`);
    await page.close();
  }
  // A phone: upright, asked to turn; on its side, at a question with the
  // device keyboard up (the view 45 % as high).
  for (const device of [KnownDevices['iPhone 13'], KnownDevices['Galaxy S5 landscape']]) {
    const { page } = await newTab(run.browser);
    await page.emulate(device);
    await page.goto(pageUrl(htmlPath, '?seed=5'));
    await waitForText(page, kTitleText);
    await audit(page, `${device.name}, the title`);
    if (device.viewport.isLandscape) {
      await toFirstQuestion(page, '1');
      await page.tap('#screen');
      await page.setViewport({ ...device.viewport, height: Math.round(device.viewport.height * 0.45) });
      await nextFrames(page);
      await audit(page, `${device.name}, a question with the device keyboard up`);
    }
    await page.close();
  }
  check(found.length === 0, `axe-core finds violations:\n${found.join('\n')}`);
  console.log('ok: axe-core finds no violation on any screen');
} finally {
  await run.close();
}
