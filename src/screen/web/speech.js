// What a screen reader says at each step: the program's words of the step, as
// one utterance given to the live region in place of the last step's, and the
// page's read-back key, which says the answer line (or the last words) again.

// The program's words of one step (lines joined by '\n') as one text in their
// order, each line ended as a sentence so that a reader pauses there.
function utterance(text) {
  return text.split('\n').filter((line) => line.trim() !== '')
    .map((line) => (/[.!?:;,]$/.test(line) ? line : line + '.')).join(' ');
}

// A blank that is not said, after every other utterance: a reader takes a
// text the same as the one before for the same message again and keeps quiet
// (a second "Beep"), and this keeps two in a row apart.
const kUnsaidMark = '\u00a0';

// The page's speech through `region` (the live region): say(text) for a
// step's words; setAnswerLine(text) keeps the answer line's words while an
// answer is typed ('' when none is); readBack() says them, or else the last
// step's words again. Each utterance replaces the region's last.
function makeSpeech(region) {
  let lastWords = '';
  let answerLine = '';
  let marked = false;
  const speak = (text) => {
    const paragraph = region.ownerDocument.createElement('p');
    marked = !marked;
    paragraph.textContent = utterance(text) + (marked ? kUnsaidMark : '');
    region.replaceChildren(paragraph);
  };
  return {
    say(text) {
      lastWords = text;
      speak(text);
    },
    setAnswerLine(text) {
      answerLine = text;
    },
    readBack() {
      if (answerLine || lastWords) speak(answerLine || lastWords);
    },
  };
}
