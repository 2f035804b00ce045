// What the live region is given (src/screen/web/speech.js), on a region with
// just the calls the unit makes.
import assert from 'node:assert/strict';
import test from 'node:test';
import { loadUnits } from './page_units.mjs';

const { speak } = loadUnits(['speech.js'], ['speak']);

function liveRegion() {
  return {
    children: [],
    ownerDocument: { createElement: (tag) => ({ tag, textContent: '' }) },
    replaceChildren(...nodes) {
      this.children = nodes;
    },
  };
}
const said = (region) => region.children.map((node) => `<${node.tag}>${node.textContent}`);

test("each line of the program's words is a paragraph, in place of the last step's", () => {
  const region = liveRegion();
  speak(region, 'PRACTICE QUESTIONS\n1. Type the NAME of this compound:\nFeSO4');
  assert.deepEqual(said(region), ['<p>PRACTICE QUESTIONS', '<p>1. Type the NAME of this compound:', '<p>FeSO4']);
  speak(region, 'Correct!');
  assert.deepEqual(said(region), ['<p>Correct!']);
});
