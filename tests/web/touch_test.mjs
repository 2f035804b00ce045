// The browser edition on touch screens, in headless Chromium emulating a
// phone (an iPhone 13, on its side and upright) and a tablet (an iPad): the on-screen keys under the
// screen, a tap on the screen bringing up the keyboard (the hidden field
// taking the focus), answers typed through the field's input events, F2 and
// Ctrl+Enter from the key bar, a right and a wrong answer, a quiz, and a
// phone held upright asked to turn. Screenshots are kept for a person to look at.
// Usage: node touch_test.mjs path/to/iondril.html [chromium] [screenshot folder]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { KnownDevices } from 'puppeteer-core';
import {
  answerShown, check, chromiumPath, kSecondTryRow, kTitleText, launchChromium, newTab, pageUrl, screenRows, waitForAnswer,
  waitForText,
} from './page_driver.mjs';

const [htmlPath, chromiumArg, shotArg] = process.argv.slice(2);
if (!htmlPath) {
  console.error('usage: node touch_test.mjs path/to/iondril.html [chromium] [screenshot folder]');
  process.exit(2);
}
const shots = resolve(shotArg || 'screenshots');
mkdirSync(shots, { recursive: true });

const kPhone = KnownDevices['iPhone 13 landscape'];
const kPhoneUpright = KnownDevices['iPhone 13'];
const kTablet = KnownDevices['iPad landscape'];
const kTabletUpright = KnownDevices.iPad;

// A tap on a key of the bar: its key name, and its modifier bits (1 Shift, 2 Ctrl).
async function tapKey(page, key, mods = 0) {
  const selector = `#keybar button[data-key="${key}"]` + (mods ? `[data-mods="${mods}"]` : ':not([data-mods])');
  await page.tap(selector);
}

// From the title to the MIX menu by the bar's Enter: the instructions, MONO, SIMPLE IONS.
async function tapToMix(page) {
  await tapKey(page, 'Enter');
  await waitForText(page, 'INSTRUCTIONS:');
  await tapKey(page, 'Enter');
  await tapKey(page, 'Enter');
  await waitForText(page, 'KIND of POSITIVE IONS');
  await tapKey(page, 'Enter');
  await waitForText(page, 'KIND of NEGATIVE IONS');
  await tapKey(page, 'Enter');
  await waitForText(page, 'MIX of PRACTICE QUESTIONS');
}

// What the on-screen keyboard sends: text put into the focused field at once
// (a letter, or a word it completes), and its Backspace as an input event.
async function typeOnScreen(page, text) {
  check(await page.evaluate(() => document.activeElement.id) === 'typing', 'the typing field has the focus');
  await page.keyboard.sendCharacter(text);
}
async function backspaceOnScreen(page) {
  await page.evaluate(() => {
    const field = document.getElementById('typing');
    field.value = field.value.slice(0, -1);
    field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true }));
  });
}

// Where the screen, the key bar and the turn notice are.
function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const element = document.getElementById(id);
      const b = element.getBoundingClientRect();
      return { top: b.top, bottom: b.bottom, left: b.left, right: b.right, width: b.width, height: b.height,
               shown: !element.hidden && getComputedStyle(element).display !== 'none' };
    };
    return { screen: box('screen'), keybar: box('keybar'), turn: box('turn'), width: innerWidth, height: innerHeight };
  });
}

async function expectFitted(page, what) {
  const l = await layout(page);
  check(l.keybar.shown, `${what}: the key bar is shown`);
  check(l.screen.bottom <= l.keybar.top + 0.5 && l.screen.left >= -0.5 && l.screen.right <= l.width + 0.5,
        `${what}: the screen is above the key bar and within the window: ${JSON.stringify(l)}`);
  const ratio = l.screen.width / l.screen.height;
  check(ratio > 1.5 && ratio < 2.3, `${what}: the screen keeps its proportions (${ratio.toFixed(2)})`);
  return l;
}

const run = await launchChromium(chromiumPath(chromiumArg));
const errors = [];
async function open(device, query = '') {
  const opened = await newTab(run.browser);
  errors.push(opened.errors);
  await opened.page.emulate(device);
  await opened.page.goto(pageUrl(htmlPath, query));
  await waitForText(opened.page, kTitleText);
  return opened.page;
}

try {
  // --- A phone on its side: a practice set of two questions, by touch alone.
  const phone = await open(kPhone);
  await expectFitted(phone, 'phone');
  check(!(await layout(phone)).turn.shown, 'a phone on its side is not asked to turn');
  await phone.screenshot({ path: join(shots, 'touch-phone-title.png') });
  await tapToMix(phone);
  await tapKey(phone, 'ArrowDown');
  await tapKey(phone, 'Enter');
  await waitForText(phone, 'HOW MANY QUESTIONS?');
  // A tap on the screen brings up the keyboard: the field takes the focus.
  await phone.tap('#screen');
  await typeOnScreen(phone, '2');
  await waitForText(phone, 'HOW MANY QUESTIONS?   2 ');
  await tapKey(phone, 'Enter');
  await waitForText(phone, '1. Type the NAME of this compound');

  // The first question right: Ctrl+F10 from the bar shows the answer, the
  // bar's Backspace rubs it out, and it is typed again as one word of the keyboard.
  await tapKey(phone, 'F10', 2);
  await phone.waitForFunction(() => document.querySelectorAll('#screen .row')[6].textContent.slice(11).split('│')[0].trim() !== '',
                              { polling: 'mutation' });
  const expected = await answerShown(phone);
  for (let i = 0; i < Array.from(expected).length; i++) await tapKey(phone, 'Backspace');
  await waitForAnswer(phone, '');
  await typeOnScreen(phone, expected);
  await waitForAnswer(phone, expected);
  await phone.screenshot({ path: join(shots, 'touch-phone-answer.png') });
  await tapKey(phone, 'Enter');
  await waitForText(phone, "YOU'RE RIGHT!!!");

  // The second: F2 from the bar; a wrong answer ended with the bar's Ctrl+Enter,
  // then edited with the keyboard's Backspace and given again.
  await waitForText(phone, '2. Type the NAME of this compound');
  await tapKey(phone, 'F2');
  await waitForText(phone, 'F2 MONO-OXIDATION STATES OF ELEMENTS');
  await phone.screenshot({ path: join(shots, 'touch-phone-f2.png') });
  await typeOnScreen(phone, 'x');
  await waitForAnswer(phone, 'x');
  await tapKey(phone, 'Enter', 2);
  await waitForText(phone, "That's not correct! Try it again.");
  await tapKey(phone, 'Enter');
  await typeOnScreen(phone, 'y');  // the second try goes on from the first answer
  await waitForAnswer(phone, 'xy', kSecondTryRow);
  await backspaceOnScreen(phone);
  await waitForAnswer(phone, 'x', kSecondTryRow);
  await typeOnScreen(phone, 'z');
  await tapKey(phone, 'Enter');
  await waitForText(phone, "That's STILL incorrect!");
  await tapKey(phone, 'Enter');
  await waitForText(phone, "you tried.  That's  50 %.");  // one right, one wrong twice
  await typeOnScreen(phone, 'y');
  await waitForText(phone, 'The QUESTIONS asked and their correct ANSWERS are:');
  await phone.screenshot({ path: join(shots, 'touch-phone-review.png') });
  await tapKey(phone, 'Enter');
  await waitForText(phone, 'KIND of POSITIVE IONS');

  // The keyboard key of the bar takes the keyboard away and brings it back.
  await phone.tap('#keyboard');
  check(await phone.evaluate(() => document.activeElement.id) !== 'typing', 'the keyboard key puts the keyboard away');
  await phone.tap('#keyboard');
  check(await phone.evaluate(() => document.activeElement.id) === 'typing', 'and brings it up');

  // --- Held upright, the phone is asked to turn; turned, the notice goes.
  const upright = await open(kPhoneUpright);
  const l = await layout(upright);
  check(l.turn.shown && l.keybar.shown, `an upright phone is asked to turn: ${JSON.stringify(l)}`);
  await upright.screenshot({ path: join(shots, 'touch-phone-upright.png') });
  await upright.setViewport(kPhone.viewport);
  await upright.waitForFunction(() => document.getElementById('turn').hidden);
  await expectFitted(upright, 'the phone turned');

  // --- A tablet: a quiz of one question, by touch alone; upright it is not asked to turn.
  for (const [viewport, name] of [[kTablet, 'tablet'], [kTabletUpright, 'tablet-upright']]) {
    const tablet = await open(viewport);
    await expectFitted(tablet, name);
    check(!(await layout(tablet)).turn.shown, `a ${name} is not asked to turn`);
    await tablet.screenshot({ path: join(shots, `touch-${name}-title.png`) });
  }
  const tablet = await open(kTablet);
  await tapToMix(tablet);
  await tablet.tap('#screen');
  await typeOnScreen(tablet, 'q');
  await waitForText(tablet, 'Q) QUIZ SELECTED');
  await tapKey(tablet, 'Enter');
  await waitForText(tablet, 'HOW MANY QUESTIONS?');
  await typeOnScreen(tablet, '1');
  await tapKey(tablet, 'Enter');
  await waitForText(tablet, 'Take a few moments to WRITE the answer');
  await tablet.screenshot({ path: join(shots, 'touch-tablet-quiz.png') });
  await tapKey(tablet, ' ');  // the quiz's next question
  await waitForText(tablet, 'The QUESTIONS asked and their correct ANSWERS are:');
  await tapKey(tablet, 'Enter');
  await waitForText(tablet, 'Do you want to EXIT program (Y or N)?');
  await typeOnScreen(tablet, 'n');
  await waitForText(tablet, 'KIND of POSITIVE IONS');

  const all = errors.flat();
  check(all.length === 0, `no script errors:\n${all.join('\n')}`);
  console.log(`ok: a phone and a tablet, by touch; screenshots in ${shots}`);
} finally {
  await run.close();
}
