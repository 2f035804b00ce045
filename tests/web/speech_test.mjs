// What the live region is given (src/screen/web/speech.js), on a region with
// just the calls the unit makes.
import assert from 'node:assert/strict';
import test from 'node:test';
import { loadUnits } from './page_units.mjs';

const { makeSpeech } = loadUnits(['speech.js'], ['makeSpeech']);

function liveRegion() {
  return {
    children: [],
    ownerDocument: { createElement: (tag) => ({ tag, textContent: '' }) },
    replaceChildren(...nodes) {
      this.children = nodes;
    },
  };
}
// What the region says: its elements and their words (the unsaid mark left out).
const said = (region) => region.children.map((node) => `<${node.tag}>${node.textContent.replace(/\u00a0$/, '')}`);

test("a step's lines are one utterance in their order, each ended as a sentence", () => {
  const region = liveRegion();
  const speech = makeSpeech(region);
  const cases = [
    ['1. Type the NAME of this compound\nFe2(SO4)3', '<p>1. Type the NAME of this compound. Fe2(SO4)3.'],
    ["sod\nThat's not correct! Try it again.\nRESPONSE ANALYSIS -Check the following:\nPOSITIVE ION NAME",
      "<p>sod. That's not correct! Try it again. RESPONSE ANALYSIS -Check the following: POSITIVE ION NAME."],
    ['POSITIVE ION is sodium,\nNa+', '<p>POSITIVE ION is sodium, Na+.'],
    ['No change', '<p>No change.'],
  ];
  for (const [words, utterance] of cases) {
    speech.say(words);
    assert.deepEqual(said(region), [utterance], words);
  }
});

test('the same words said again are not the same text, which a reader would keep quiet', () => {
  const region = liveRegion();
  const speech = makeSpeech(region);
  const texts = [];
  for (let i = 0; i < 3; i++) {
    speech.say('Beep');
    assert.deepEqual(said(region), ['<p>Beep.']);
    texts.push(region.children[0].textContent);
  }
  assert.notEqual(texts[1], texts[0]);
  assert.notEqual(texts[2], texts[1]);
  assert.equal(texts[0].trim(), 'Beep.', 'the difference is a blank');
});

test('the read-back key says the answer line while one is typed, else the last words again', () => {
  const region = liveRegion();
  const speech = makeSpeech(region);
  speech.readBack();
  assert.deepEqual(said(region), [], 'nothing said yet: nothing to say again');
  speech.say('KIND of POSITIVE IONS\n1) MONO OXIDATION STATES');
  speech.readBack();
  assert.deepEqual(said(region), ['<p>KIND of POSITIVE IONS. 1) MONO OXIDATION STATES.']);
  speech.say('1. Type the NAME of this compound\nNaH');
  speech.setAnswerLine('sodium hyd');
  speech.readBack();
  assert.deepEqual(said(region), ['<p>sodium hyd.']);
  speech.setAnswerLine('');
  speech.readBack();
  assert.deepEqual(said(region), ['<p>1. Type the NAME of this compound. NaH.']);
});
