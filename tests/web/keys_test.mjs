// The page's keyboard on its own (src/screen/web/keys.js, touch.js), with a
// key table that records what it is asked: which key events reach the table,
// with which modifiers, and what the page does with the table's answer.
import assert from 'node:assert/strict';
import test from 'node:test';
import { loadUnits } from './page_units.mjs';

const { makeKeyboard, lockBits, fieldKeys, kBrowsersKey, kKeptKey, kReadBackKey } = loadUnits(
  ['keys.js', 'touch.js'], ['makeKeyboard', 'lockBits', 'fieldKeys', 'kBrowsersKey', 'kKeptKey', 'kReadBackKey']);

// A key event as the browser gives it; `held` names the states getModifierState reports.
function keyEvent(key, { shift = false, ctrl = false, alt = false, meta = false, composing = false, held = [] } = {}) {
  return {
    key, shiftKey: shift, ctrlKey: ctrl, altKey: alt, metaKey: meta, isComposing: composing, repeat: false,
    getModifierState: (name) => held.includes(name),
  };
}

// A keyboard whose key table answers `answer` and notes each question.
function recordingKeyboard(answer) {
  const asked = [];
  const keyboard = makeKeyboard((name, modifiers) => {
    asked.push([name, modifiers]);
    return answer;
  });
  return { keyboard, asked };
}

const started = { ready: true, running: false, hasSelection: () => false, inField: () => true };
const untouched = { kept: false, key: -1 };

test('a keydown reaches the key table with its modifiers, and the answer decides what the page does', () => {
  const cases = [
    // what, event, state, the table's answer, the question asked (null: none), the page's action
    ['a letter', keyEvent('a'), {}, 97, ['a', 0], { kept: true, key: 97 }],
    ['Shift+F10', keyEvent('F10', { shift: true }), {}, 349, ['F10', 1], { kept: true, key: 349 }],
    ['Ctrl+Alt with a letter', keyEvent('x', { ctrl: true, alt: true }), {}, 301, ['x', 6], { kept: true, key: 301 }],
    ['AltGr, reported as Ctrl+Alt too, types a character', keyEvent('@', { ctrl: true, alt: true, held: ['AltGraph'] }),
      {}, 64, ['@', 0], { kept: true, key: 64 }],
    ['a key while a set runs', keyEvent('BrowserBack'), { running: true }, kKeptKey, ['BrowserBack', 8],
      { kept: true, key: -1 }],
    ["a key left to the browser", keyEvent('F12'), {}, kBrowsersKey, ['F12', 0], untouched],
    ['Ctrl+C with no text selected', keyEvent('c', { ctrl: true }), {}, 3, ['c', 2], { kept: true, key: 3 }],
    ['Ctrl+C with text selected copies it', keyEvent('c', { ctrl: true }), { hasSelection: () => true }, 3, null,
      untouched],
    ['Ctrl+Insert with text selected', keyEvent('Insert', { ctrl: true }), { hasSelection: () => true }, 338, null,
      untouched],
    ['a Cmd or Windows-key shortcut', keyEvent('q', { meta: true }), {}, 113, null, untouched],
    ['a key of an input method composing', keyEvent('a', { composing: true }), {}, 97, null, untouched],
    ['the read-back key is the page\'s own', keyEvent('F8'), {}, kReadBackKey, ['F8', 0],
      { kept: true, key: -1, readBack: true }],
    ['Tab in the typing field is the drill\'s', keyEvent('Tab'), {}, 9, ['Tab', 0], { kept: true, key: 9 }],
    ['Tab elsewhere brings the focus to the field', keyEvent('Tab'), { inField: () => false }, 9, null, untouched],
    ['Shift+Tab elsewhere too', keyEvent('Tab', { shift: true }), { inField: () => false }, 271, null, untouched],
  ];
  for (const [what, event, state, answer, question, action] of cases) {
    const { keyboard, asked } = recordingKeyboard(answer);
    assert.deepEqual(keyboard.down(event, { ...started, ...state }), action, what);
    assert.deepEqual(asked, question ? [question] : [], `${what}: the question to the key table`);
  }
});

test('Print Screen counts once, at its press or, where the system takes the press, at its release', () => {
  const { keyboard, asked } = recordingKeyboard(272);
  const printScreen = keyEvent('PrintScreen');
  assert.deepEqual(keyboard.down(printScreen, started), { kept: true, key: 272 });
  assert.deepEqual(keyboard.up(printScreen, started), untouched, 'the release of a press seen');
  assert.deepEqual(keyboard.up(printScreen, started), { kept: false, key: 272 }, 'a release alone');
  assert.deepEqual(keyboard.up(printScreen, { ...started, ready: false }), untouched, 'before the start');
  assert.deepEqual(keyboard.up(keyEvent('a'), started), untouched, 'another key released');
  assert.deepEqual(asked, [['PrintScreen', 0], ['PrintScreen', 0]]);
});

test('the keys pressed before the program has started reach it once it has, each once', () => {
  const answers = { Enter: 13, F1: 315, Shift: kBrowsersKey };
  const asked = [];
  const keyboard = makeKeyboard((name, modifiers) => {
    asked.push([name, modifiers]);
    return answers[name];
  });
  const unstarted = { ...started, ready: false };
  assert.deepEqual(keyboard.down(keyEvent('Shift', { shift: true }), unstarted), untouched);
  assert.deepEqual(keyboard.down(keyEvent('Enter', { shift: true }), unstarted), untouched);
  keyboard.down({ ...keyEvent('Enter'), repeat: true }, unstarted);
  assert.equal(keyboard.press('F1', 0, unstarted), -1, 'a key of the key row');
  assert.deepEqual(asked, [], 'the key table is not asked before the start');
  assert.deepEqual(keyboard.started(), [13, 315], "the drill's keys, not the browser's nor a repeat");
  assert.deepEqual(asked, [['Shift', 1], ['Enter', 1], ['F1', 0]]);
  assert.deepEqual(keyboard.started(), [], 'and only once');
});

test('a key the page names itself (the key row, the typing field) carries the set-running bit', () => {
  const { keyboard, asked } = recordingKeyboard(kKeptKey);
  assert.equal(keyboard.press('F10', 2, { ...started, running: true }), -1, 'a kept key sends nothing');
  assert.deepEqual(asked, [['F10', 10]]);
});

test('the lock keys are read from any event that tells them', () => {
  assert.equal(lockBits(keyEvent('a', { held: ['CapsLock', 'NumLock'] })), 3);
  assert.equal(lockBits(keyEvent('a', { held: ['NumLock'] })), 2);
  assert.equal(lockBits({}), null, 'an event without modifier states');
});

test("the typing field's change is sent as the keys that make it", () => {
  const cases = [
    // what, the field before, after, the keys
    ['a letter typed', '  ', '  a', ['a']],
    ['Backspace on the field at rest', '  ', ' ', ['Backspace']],
    ['a word the keyboard put in place of another', '  teh', '  the', ['Backspace', 'Backspace', 'h', 'e']],
    ['a pasted line, with its end', '  ', '  NaCl\n', ['N', 'a', 'C', 'l', 'Enter']],
    ['a letter beyond the 16-bit range', '  ', '  \u{1D400}', ['\u{1D400}']],
    ['nothing changed', '  ', '  ', []],
  ];
  for (const [what, was, now, keys] of cases) assert.deepEqual(fieldKeys(was, now), keys, what);
});
