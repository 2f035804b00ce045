// GIFT as Moodle's reader sees it, through gift-pegjs: for every selection
// covered, one category per version, all below one parent in the bank the
// file is imported into, and one short-answer question per item,
// named by its version and number, whose right answers are exactly the
// printed key's, in its order.
// Usage: node gift_test.mjs path/to/iondril
import { parse } from 'gift-pegjs';
import { check, isCategoryPath, itemId, keyAnswers, kSelections, kVersions, oneParent, sheet } from './sheets.mjs';

const [program] = process.argv.slice(2);
if (!program) {
  console.error('usage: node gift_test.mjs path/to/iondril');
  process.exit(2);
}

let questions = 0;
for (const selection of kSelections) {
  const what = selection.join(' ');
  const key = keyAnswers(program, selection);
  check(key.length === kVersions, `${what}: ${key.length} keys`);
  const parsed = parse(sheet(program, selection, ['--format', 'gift']).toString('utf8'));
  const categories = parsed.filter((q) => q.type === 'Category');
  const short = parsed.filter((q) => q.type === 'Short');
  check(parsed.length === categories.length + short.length,
    `${what}: questions of other types: ${parsed.filter((q) => q.type !== 'Category' && q.type !== 'Short').map((q) => q.type)}`);
  check(categories.length === kVersions, `${what}: ${categories.length} categories`);
  categories.forEach((c, v) => {
    check(isCategoryPath(c.title, v), `${what}: category ${c.title}`);
  });
  check(oneParent(categories.map((c) => c.title)), `${what}: the versions' categories have different parents`);
  let at = 0;
  key.forEach((answers, v) => {
    answers.forEach((expected, i) => {
      const q = short[at++];
      const id = itemId(v, i);
      check(q && q.title.startsWith(`${id} `), `${what}: question ${id} is named ${q && q.title}`);
      check(q.stem.format === 'html' && q.stem.text.startsWith('<p>'), `${id}: its text ${JSON.stringify(q.stem)}`);
      const got = q.choices.map((c) => c.text.text);
      check(q.choices.every((c) => c.isCorrect && c.weight === null && c.feedback === null),
        `${id}: every answer full marks: ${JSON.stringify(q.choices)}`);
      check(JSON.stringify(got) === JSON.stringify(expected),
        `${what} ${id}: GIFT gives ${JSON.stringify(got)}, the key ${JSON.stringify(expected)}`);
      questions += 1;
    });
  });
  check(at === short.length, `${what}: ${short.length} questions for ${at} key entries`);
}
console.log(`ok: ${questions} GIFT questions with the key's answers`);
