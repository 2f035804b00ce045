// What the readers' tests share: the built program run for a worksheet, the
// answers its printed key lists (the text key, read line by line), the
// selections the tests cover and a small check helper.
import { execFileSync } from 'node:child_process';

// Selections (the menus' numbers) that between them ask every kind of name
// and formula: two-state ions by both methods, prefix and acid names, the
// "sulphur" spellings and the acetate forms; each in four versions of 40.
export const kSelections = [
  ['--positive', '3', '--type', '3', '--negative', '6', '--mix', '1'],
  ['--positive', '2', '--type', '1', '--negative', '1', '--mix', '2'],
  ['--positive', '2', '--type', '5', '--negative', '1', '--mix', '1'],
  ['--positive', '3', '--type', '4', '--negative', '3', '--mix', '2'],
  ['--positive', '1', '--type', '3', '--negative', '5', '--mix', '3'],
];
export const kVersions = 4;
export const kCount = 40;

export function check(condition, what) {
  if (!condition) throw new Error(`check failed: ${what}`);
}

// The program's standard output for a worksheet of `selection` with `extra`
// options, as bytes.
export function sheet(program, selection, extra) {
  const args = ['--worksheet', ...selection, '--count', String(kCount), '--versions', String(kVersions),
    '--seed', '20260315', ...extra];
  return execFileSync(program, args, {
    env: { ...process.env, LC_ALL: 'C', ASAN_OPTIONS: 'detect_leaks=0' },
    maxBuffer: 64 * 1024 * 1024,
  });
}

// The answers of every question on the printed keys, version by version: a
// key line reads "N. first; also: second, third", its lines after the first
// indented, and may be followed by the lines of a note that begins with "*".
export function keyAnswers(program, selection) {
  const text = sheet(program, selection, ['--part', 'key']).toString('latin1');
  const versions = [];
  let entries = null;
  let inNote = false;  // the lines of a note on the drill's conventions, under a question
  for (const line of text.split('\n')) {
    if (line === 'ANSWER KEY') {
      entries = [];
      versions.push(entries);
    } else if (entries && /^\d+\. /.test(line)) {
      entries.push(line.replace(/^\d+\. /, ''));
      inNote = false;
    } else if (entries && /^ +\* /.test(line)) {
      inNote = true;
    } else if (entries && !inNote && /^ +\S/.test(line)) {
      entries[entries.length - 1] += ` ${line.trim()}`;
    } else if (line.startsWith('\f')) {
      entries = null;
    }
  }
  // An answer marked * is taken by a convention of the drill: the mark is not part of it.
  const answer = (text) => text.replace(/\*$/, '');
  return versions.map((list) => list.map((entry) => {
    const [first, rest] = entry.split('; also: ');
    return (rest === undefined ? [first] : [first, ...rest.split(', ')]).map(answer);
  }));
}

// "A01": a question's name on the platforms, by version and number.
export function itemId(version, index) {
  return String.fromCharCode(65 + version) + String(index + 1).padStart(2, '0');
}

// Whether a category path, split as Moodle splits it (at each "/" that is not
// doubled), names the top category of the bank the questions are imported
// into, no context of its own ("$course$"), one named after the selections,
// and the version (0 for A) below it.
export function isCategoryPath(path, version) {
  const parts = path.split(/(?<!\/)\/(?!\/)/);
  return parts.length === 3 && parts[0] === 'top' &&
    parts[1].startsWith('BINARIUM Positive ions (') && !parts[1].endsWith('/') &&
    parts[2] === `Version ${String.fromCharCode(65 + version)}`;
}

// Whether the versions' category paths name one parent, so that Moodle makes
// one tree of them.
export function oneParent(paths) {
  return new Set(paths.map((path) => path.split(/(?<!\/)\/(?!\/)/).slice(0, -1).join('/'))).size === 1;
}
