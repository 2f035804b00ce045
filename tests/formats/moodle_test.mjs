// Moodle XML read by Chromium's XML parser: well formed, for every selection
// covered one category per version, below one parent named after the
// selections in the bank the file is imported into, and one shortanswer
// question per item with the printed key's answers, each worth full marks,
// names taken in any case (usecase 0) and formulas only with their capitals
// (usecase 1), a penalty for a second try, written as Moodle reads a number,
// and one hint, which gives the second try under interactive behaviour.
// Usage: node moodle_test.mjs path/to/iondril [chromium]
import { chromiumPath, launchChromium } from './page_driver.mjs';
import { check, isCategoryPath, itemId, keyAnswers, kSelections, kVersions, oneParent, sheet } from './sheets.mjs';

const [program, chromiumArg] = process.argv.slice(2);
if (!program) {
  console.error('usage: node moodle_test.mjs path/to/iondril [chromium]');
  process.exit(2);
}

const chromium = await launchChromium(chromiumPath(chromiumArg));
let questions = 0;
try {
  const page = await chromium.browser.newPage();
  for (const selection of kSelections) {
    const what = selection.join(' ');
    const key = keyAnswers(program, selection);
    const xml = sheet(program, selection, ['--format', 'moodle']).toString('utf8');
    const read = await page.evaluate((source) => {
      const doc = new DOMParser().parseFromString(source, 'application/xml');
      const error = doc.querySelector('parsererror');
      if (error) return { error: error.textContent };
      const child = (node, name) => [...node.children].find((c) => c.localName === name);
      const text = (node, name) => child(child(node, name), 'text')?.textContent;
      return {
        root: doc.documentElement.localName,
        questions: [...doc.documentElement.children].map((q) => ({
          type: q.getAttribute('type'),
          category: q.getAttribute('type') === 'category' ? text(q, 'category') : null,
          name: q.getAttribute('type') === 'shortanswer' ? text(q, 'name') : null,
          html: q.getAttribute('type') === 'shortanswer' ? text(q, 'questiontext') : null,
          format: child(q, 'questiontext')?.getAttribute('format'),
          usecase: child(q, 'usecase')?.textContent,
          penalty: child(q, 'penalty')?.textContent,
          answers: [...q.children].filter((c) => c.localName === 'answer').map((a) => ({
            fraction: a.getAttribute('fraction'), text: child(a, 'text').textContent })),
          hints: [...q.children].filter((c) => c.localName === 'hint').map((h) => ({
            format: h.getAttribute('format'), text: child(h, 'text')?.textContent })),
        })),
      };
    }, xml);
    check(!read.error, `${what}: not well formed: ${read.error}`);
    check(read.root === 'quiz', `${what}: the root is ${read.root}`);
    let at = 0;
    const categories = read.questions.filter((q) => q.type === 'category').map((q) => q.category);
    check(oneParent(categories), `${what}: the versions' categories have different parents: ${categories}`);
    key.forEach((answers, v) => {
      const category = read.questions[at++];
      check(category.type === 'category' && isCategoryPath(category.category, v),
        `${what}: category ${JSON.stringify(category)}`);
      answers.forEach((expected, i) => {
        const q = read.questions[at++];
        const id = itemId(v, i);
        check(q && q.type === 'shortanswer' && q.name.startsWith(`${id} `), `${what} ${id}: ${JSON.stringify(q)}`);
        check(q.format === 'html' && q.html.startsWith('<p>'), `${id}: its text ${q.html}`);
        const formula = /^[A-Z(]/.test(expected[0]);
        check(q.usecase === (formula ? '1' : '0'), `${id}: usecase ${q.usecase} for ${expected[0]}`);
        check(/^0\.\d+$/.test(q.penalty) && Number(q.penalty) > 0, `${id}: penalty ${q.penalty}`);
        check(q.hints.length === 1 && q.hints[0].format === 'html' && q.hints[0].text.startsWith('<p>Check '),
          `${id}: hints ${JSON.stringify(q.hints)}`);
        check(q.answers.every((a) => a.fraction === '100'), `${id}: fractions ${JSON.stringify(q.answers)}`);
        const got = q.answers.map((a) => a.text);
        check(JSON.stringify(got) === JSON.stringify(expected),
          `${what} ${id}: Moodle XML gives ${JSON.stringify(got)}, the key ${JSON.stringify(expected)}`);
        questions += 1;
      });
    });
    check(at === read.questions.length, `${what}: ${read.questions.length - at} questions more than the key`);
    check(key.length === kVersions, `${what}: ${key.length} keys`);
  }
} finally {
  await chromium.close();
}
console.log(`ok: ${questions} Moodle questions with the key's answers`);
