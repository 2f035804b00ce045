// The page's side of a learning platform (src/screen/web/platform.js) on a
// SCORM 1.2 run-time made here: what it writes, visit after visit of one
// attempt, and how it lives with a run-time that fails.
import assert from 'node:assert/strict';
import test from 'node:test';
import { loadUnits } from './page_units.mjs';

const kUnitNames = ['platform', 'scormTimespan', 'scormPercent', 'scormIdentifier', 'kNotRecorded'];
const { scormTimespan, scormPercent, scormIdentifier, kNotRecorded } = loadUnits(['platform.js'], kUnitNames);
// What the page writes to the console for whoever looks into a failed call.
const warnings = [];
console.warn = (text) => warnings.push(text);

// A run-time over `store` (the attempt's elements, kept from visit to visit).
// `broken` names functions that are missing, throw or answer "false".
function runtime(store, broken = {}) {
  const calls = [];
  const interactions = () => Object.keys(store).filter((e) => /^cmi\.interactions\.\d+\.id$/.test(e)).length;
  const functions = {
    LMSInitialize: () => 'true',
    LMSGetValue: (element) => (element === 'cmi.interactions._count' ? String(interactions()) : store[element] ?? ''),
    LMSSetValue: (element, value) => {
      store[element] = value;
      return 'true';
    },
    LMSCommit: () => 'true',
    LMSFinish: () => 'true',
  };
  const api = {};
  for (const [name, run] of Object.entries(functions)) {
    const fault = broken[name];
    if (fault === 'missing') continue;
    api[name] = (...args) => {
      calls.push(name);
      if (fault === 'throws') throw new Error(`${name} broke`);
      return fault === 'false' ? 'false' : run(...args);
    };
  }
  return { api, calls };
}

// One visit: a fresh page in a window whose API is `api`; the notices it gave.
function visit(api) {
  const { platform } = loadUnits(['platform.js'], ['platform']);
  const notices = [];
  const listeners = {};
  const win = { API: api, addEventListener: (type, listener) => { listeners[type] = listener; } };
  win.parent = win;
  platform.start(win, (text) => notices.push(text));
  return { platform, notices, leave: () => listeners.pagehide && listeners.pagehide() };
}

const question = (number, right, answers, expected = 'lithium bromide', shown = 'LiBr') =>
  ({ number, question: shown, answers, right, expected });

test('the formats of SCORM 1.2: a timespan, a percentage, an identifier', () => {
  const timespans = [[0, '0000:00:00.00'], [3723456, '0001:02:03.46'], [-5, '0000:00:00.00'],
                     [1e12, '9999:59:59.99']];
  for (const [ms, text] of timespans) assert.equal(scormTimespan(ms), text, `${ms} ms`);
  const percents = [[700, '70'], [667, '66.7'], [0, '0'], [1000, '100'], [5, '0.5']];
  for (const [tenths, text] of percents) assert.equal(scormPercent(tenths), text, `${tenths} tenths`);
  assert.equal(scormIdentifier('set1-q2-iron(III) sulph\u00e9te\t'), 'set1-q2-iron(III)_sulph_te_');
  assert.equal(scormIdentifier('x'.repeat(300)).length, 255);
});

test('the score is the best practice set of the attempt, over visits; the status only rises', () => {
  const store = { 'cmi.core.lesson_status': 'not attempted' };
  const held = () => [store['cmi.core.score.raw'], store['cmi.core.lesson_status']];
  const first = visit(runtime(store).api);
  assert.deepEqual(held(), [undefined, 'incomplete']);
  first.platform.recordSet(true, 0, false);
  assert.deepEqual(held(), [undefined, 'completed'], 'a quiz set, the first');
  first.platform.recordSet(false, 300, false);
  assert.deepEqual(held(), ['30', 'failed'], 'a failed practice set stands above a quiz set');
  first.platform.recordSet(false, 700, true);
  assert.deepEqual(held(), ['70', 'passed']);
  assert.equal(store['cmi.core.score.min'], '0');
  assert.equal(store['cmi.core.score.max'], '100');
  first.platform.recordSet(false, 0, false);
  first.platform.recordSet(true, 0, false);
  assert.deepEqual(held(), ['70', 'passed'], 'a worse set, then a quiz set');
  first.leave();

  const second = visit(runtime(store).api);
  assert.deepEqual(held(), ['70', 'passed'], 'a new visit of the attempt');
  second.platform.recordSet(false, 667, true);
  second.platform.recordSet(false, 700, true);
  assert.deepEqual(held(), ['70', 'passed'], 'worse, and equal, sets of a later visit');
  second.platform.recordSet(false, 725, true);
  assert.deepEqual(held(), ['72.5', 'passed']);
  assert.deepEqual([first.notices, second.notices], [[], []]);
});

test('each practice question is an interaction; the sets are counted over visits', () => {
  const store = {};
  const first = visit(runtime(store).api);
  first.platform.setBegun();
  first.platform.recordQuestion(question(1, true, ['lithium bromide', '']));
  first.platform.recordQuestion(question(2, false, ['x', 'xy'], 'copper(II) sulphate', 'CuSO4'));
  first.platform.setBegun();  // a set left before its first question is over
  first.leave();
  const second = visit(runtime(store).api);
  second.platform.setBegun();
  second.platform.recordQuestion(question(1, true, ['x', 'iron(III) oxide'], 'iron(III) oxide', 'iron(III) oxide'));
  const written = (n) => Object.fromEntries(Object.entries(store)
    .filter(([e]) => e.startsWith(`cmi.interactions.${n}.`)).map(([e, v]) => [e.slice(`cmi.interactions.${n}.`.length), v]));
  const expected = [
    ['set1-q1-LiBr', 'lithium bromide', 'lithium bromide', 'correct'],
    ['set1-q2-CuSO4', 'x, xy', 'copper(II) sulphate', 'wrong'],
    ['set2-q1-iron(III)_oxide', 'x, iron(III) oxide', 'iron(III) oxide', 'correct'],
  ];
  expected.forEach(([id, response, pattern, result], n) => {
    const record = written(n);
    assert.match(record.time, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/);
    delete record.time;
    assert.deepEqual(record, { id, type: 'fill-in', student_response: response,
                               'correct_responses.0.pattern': pattern, result }, `interaction ${n}`);
  });
  assert.equal(written(3).id, undefined);
  assert.deepEqual(JSON.parse(store['cmi.suspend_data']), { best: null, sets: 2 });

  const long = visit(runtime({}).api);
  long.platform.recordQuestion(question(10, false, ['a'.repeat(300), 'b'], 'c'.repeat(300)));
  assert.equal(long.platform.api.LMSGetValue('cmi.interactions.0.student_response').length, 255);
  assert.equal(long.platform.api.LMSGetValue('cmi.interactions.0.correct_responses.0.pattern').length, 255);
});

test('leaving the page sets the session time, then finishes', () => {
  const store = {};
  const { api, calls } = runtime(store);
  const page = visit(api);
  page.leave();
  assert.match(store['cmi.core.session_time'], /^\d{4}:[0-5]\d:[0-5]\d\.\d\d$/);
  assert.equal(calls.at(-1), 'LMSFinish');
  page.leave();
  assert.equal(calls.filter((name) => name === 'LMSFinish').length, 1, 'once');
});

test('a run-time that fails: nothing is thrown, the notice is given once', () => {
  const faults = [
    { LMSGetValue: 'missing' }, { LMSInitialize: 'throws' }, { LMSGetValue: 'throws' },
    { LMSSetValue: 'throws' }, { LMSCommit: 'missing' }, { LMSSetValue: 'false' },
    { LMSInitialize: 'false' }, { LMSInitialize: 'missing' }, { LMSFinish: 'throws' },
  ];
  for (const broken of faults) {
    warnings.length = 0;
    const page = visit(runtime({ 'cmi.core.lesson_status': 'not attempted' }, broken).api);
    page.platform.setBegun();
    page.platform.recordQuestion(question(1, false, ['x', 'y']));
    page.platform.recordSet(false, 700, true);
    page.platform.recordSet(true, 0, false);
    page.leave();
    assert.deepEqual(page.notices, [kNotRecorded], JSON.stringify(broken));
    const name = Object.keys(broken)[0];
    assert.ok(warnings.length > 0 && warnings.every((text) => text.includes(name)), warnings.join('\n'));
  }
});

test('a status the page could not read is not overwritten at the start', () => {
  const store = { 'cmi.core.lesson_status': 'passed' };
  visit(runtime(store, { LMSGetValue: 'throws' }).api);
  assert.equal(store['cmi.core.lesson_status'], 'passed');
});
