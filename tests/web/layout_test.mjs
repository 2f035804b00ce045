// The page's layout on touch devices, in headless Chromium with puppeteer's
// device emulation: on two phones on their side (an iPhone 13 and a 640x360
// Galaxy S5), an iPad both ways and a touch Chromebook, every on-screen key at
// least 44x44 CSS pixels and the whole row in view without sideways
// scrolling; the iPad upright legible and not asked to turn, a phone upright
// asked to turn; the text legible where Lighthouse's mobile audit of font
// sizes looks; and with a phone's device keyboard up, the question and the
// answer in view at 12 px or more, the whole screen back once it goes down.
// Usage: node layout_test.mjs path/to/iondril.html [chromium] [screenshot folder]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { KnownDevices } from 'puppeteer-core';
import {
  check, chromiumPath, nextFrames, kSecondTryRow, kTitleText, launchChromium, newTab, pageUrl, toFirstQuestion, waitForAnswer,
  waitForText,
} from './page_driver.mjs';

const [htmlPath, chromiumArg, shotArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node layout_test.mjs path/to/iondril.html [chromium] [screenshot folder]');
  process.exit(2);
}
const shots = resolve(shotArg || 'screenshots');
mkdirSync(shots, { recursive: true });

const kKeySide = 44;  // CSS px, the least a key is either way
const kLegible = 12;  // CSS px, the least font the screen is read at
const kChromebook = {
  name: 'touch Chromebook',
  userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36',
  viewport: { width: 1366, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: true, isLandscape: true },
};
// Lighthouse's mobile run: a Moto G Power, upright.
const kLighthouseMobile = {
  name: 'Lighthouse mobile',
  userAgent: KnownDevices['Moto G4'].userAgent,
  viewport: { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true, isLandscape: false },
};

const run = await launchChromium(chromiumPath(chromiumArg));
const errors = [];
async function open(device, query = '?seed=5') {
  const opened = await newTab(run.browser);
  errors.push(opened.errors);
  await opened.page.emulate(device);
  await opened.page.goto(pageUrl(htmlPath, query));
  await waitForText(opened.page, kTitleText);
  return opened.page;
}
const shot = (page, name) => page.screenshot({ path: join(shots, `layout-${name}.png`) });

// The keys of the row as shown, the screen's font and box, the turn notice,
// and whether the page or the row scrolls sideways.
function measure(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const b = element.getBoundingClientRect();
      return { left: b.left, right: b.right, top: b.top, bottom: b.bottom, width: b.width, height: b.height };
    };
    const bar = document.getElementById('keybar');
    const keys = [...bar.querySelectorAll('button')].filter((b) => b.offsetParent !== null)
      .map((b) => ({ label: b.getAttribute('aria-label') || b.textContent, ...box(b) }));
    return {
      width: innerWidth, height: innerHeight, keys, bar: box(bar), barShown: !bar.hidden,
      rowScrolls: bar.scrollWidth > bar.clientWidth + 1, pageScrolls: document.documentElement.scrollWidth > innerWidth + 1,
      screen: box(document.getElementById('screen')), font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      turn: !document.getElementById('turn').hidden,
    };
  });
}

function expectKeysInView(m, what) {
  check(m.barShown && m.keys.length > 0, `${what}: the key row is shown`);
  for (const k of m.keys) {
    check(k.width >= kKeySide - 0.5 && k.height >= kKeySide - 0.5,
          `${what}: the key ${k.label} is at least ${kKeySide}x${kKeySide} (${k.width.toFixed(1)}x${k.height.toFixed(1)})`);
    check(k.left >= -0.5 && k.right <= m.width + 0.5 && k.top >= -0.5 && k.bottom <= m.height + 0.5,
          `${what}: the key ${k.label} is in view: ${JSON.stringify(k)}`);
  }
  check(!m.rowScrolls && !m.pageScrolls, `${what}: nothing scrolls sideways`);
}

// The share of the text (by characters) drawn at 12 px or more, as
// Lighthouse's font-size audit counts it: every text box in the layout that
// is not hidden.
async function legibleShare(page) {
  const session = await page.createCDPSession();
  const { documents, strings } = await session.send('DOMSnapshot.captureSnapshot', { computedStyles: ['font-size', 'visibility'] });
  let total = 0;
  let legible = 0;
  for (const doc of documents) {
    for (const layoutIndex of doc.textBoxes.layoutIndex) {
      const text = strings[doc.layout.text[layoutIndex]];
      if (!text) continue;
      const [size, visibility] = doc.layout.styles[layoutIndex].map((i) => strings[i]);
      if (visibility === 'hidden') continue;
      const length = Array.from(text.trim()).length;
      total += length;
      if (parseFloat(size) >= kLegible) legible += length;
    }
  }
  await session.detach();
  return total ? legible / total : 1;
}

// Whether the characters `text` of row `row` (from 1) are in view: inside
// the stage, which shows the screen, and the window; and the font they are drawn at.
function textInView(page, row, text) {
  return page.evaluate((r, wanted) => {
    const element = document.querySelectorAll('#screen .row')[r - 1];
    const walk = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node; (node = walk.nextNode());) {
      const at = node.textContent.indexOf(wanted);
      if (at < 0) continue;
      const range = document.createRange();
      range.setStart(node, at);
      range.setEnd(node, at + wanted.length);
      const b = range.getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      const inside = b.left >= Math.max(stage.left, 0) - 0.5 && b.right <= Math.min(stage.right, innerWidth) + 0.5 &&
                     b.top >= Math.max(stage.top, 0) - 0.5 && b.bottom <= Math.min(stage.bottom, innerHeight) + 0.5;
      return { inside, font: parseFloat(getComputedStyle(node.parentElement).fontSize) };
    }
    return { inside: false, font: 0 };
  }, row, text);
}

// A phone's device keyboard, as it goes up: the field has the focus and the
// view is 45 % as high.
async function keyboardUp(page, device) {
  await page.tap('#screen');
  check(await page.evaluate(() => document.activeElement.id) === 'typing', 'a tap on the screen focuses the typing field');
  await page.setViewport({ ...device.viewport, height: Math.round(device.viewport.height * 0.45) });
  await nextFrames(page);
}

try {
  // --- Every key in view and at least 44x44, on each device as it opens.
  for (const [device, legibleWhole] of [[KnownDevices['iPhone 13 landscape'], false], [KnownDevices['Galaxy S5 landscape'], false],
                                        [KnownDevices['iPad landscape'], true], [KnownDevices.iPad, true],
                                        [kChromebook, true]]) {
    const what = device.name;
    const page = await open(device);
    const m = await measure(page);
    expectKeysInView(m, what);
    check(!m.turn, `${what}: not asked to turn`);
    check(m.screen.left >= -0.5 && m.screen.right <= m.width + 0.5 && m.screen.bottom <= m.bar.top + 0.5,
          `${what}: the screen is whole in the window, above the keys: ${JSON.stringify(m.screen)}`);
    if (legibleWhole) check(m.font >= kLegible, `${what}: the screen is legible (${m.font.toFixed(1)} px)`);
    await shot(page, what.replace(/ /g, '-'));
    await page.close();
  }

  // --- Upright, a phone is asked to turn; where Lighthouse's mobile run
  // looks, the text is legible (its rule: 60 % of the characters at 12 px or more).
  for (const device of [KnownDevices['iPhone 13'], kLighthouseMobile]) {
    const page = await open(device);
    const m = await measure(page);
    check(m.turn, `${device.name}: an upright phone is asked to turn`);
    expectKeysInView(m, device.name);
    const share = await legibleShare(page);
    check(share >= 0.6, `${device.name}: ${Math.round(share * 100)} % of the text is legible`);
    await shot(page, device.name.replace(/ /g, '-'));
    await page.close();
  }

  // --- The device keyboard up on a phone: the question and the answer in
  // view at a legible size, in the first try and the second; the whole screen
  // back when it goes down.
  for (const device of [KnownDevices['iPhone 13 landscape'], KnownDevices['Galaxy S5 landscape']]) {
    const what = device.name;
    const page = await open(device);
    await toFirstQuestion(page, '2');
    await keyboardUp(page, device);
    await page.keyboard.sendCharacter('so');
    await waitForAnswer(page, 'so');
    const expectInView = async (row, text, step) => {
      const seen = await textInView(page, row, text);
      check(seen.inside && seen.font >= kLegible,
            `${what}, keyboard up, ${step}: "${text}" (row ${row}) in view at ${kLegible} px or more: ${JSON.stringify(seen)}`);
    };
    await expectInView(3, '1. Type the ', 'the question');
    await expectInView(3, ' of this compound', 'the question');
    await expectInView(7, 'so', 'the answer');
    expectKeysInView(await measure(page), `${what}, keyboard up`);
    await shot(page, `${what.replace(/ /g, '-')}-keyboard-up`);
    await page.keyboard.press('Enter');
    await waitForText(page, "That's not correct! Try it again.");
    await expectInView(9, "That's not correct! Try it again.", 'the judgement');
    await page.keyboard.press('Enter');
    await page.keyboard.sendCharacter('x');
    await waitForAnswer(page, 'sox', kSecondTryRow);
    await expectInView(kSecondTryRow, 'sox', 'the second try');
    await shot(page, `${what.replace(/ /g, '-')}-keyboard-up-second-try`);

    await page.setViewport(device.viewport);
    await nextFrames(page);
    const m = await measure(page);
    check(m.screen.top >= -0.5 && m.screen.bottom <= m.bar.top + 0.5 && m.screen.left >= -0.5 && m.screen.right <= m.width + 0.5,
          `${what}, keyboard down: the whole screen is back: ${JSON.stringify(m.screen)}`);
    expectKeysInView(m, `${what}, keyboard down`);
    await page.close();
  }

  const all = errors.flat();
  check(all.length === 0, `no script errors:\n${all.join('\n')}`);
  console.log(`ok: the layout on phones, tablets and a Chromebook; screenshots in ${shots}`);
} finally {
  await run.close();
}
