// What a screen reader says at each step: the program's words of the step, as
// one utterance given to the live region in place of the last step's, and the
// page's read-back key, which says the answer line (or the last words) again.

// The program's words of one step (lines joined by '\n') as one text in their
// order, each line ended as a sentence so that a reader pauses there.
function utterance(text) {
  return text.split('\n').filter((line) => line.trim() !== '')
    .map((line) => (/[.!?:;,]$/.test(line) ? line : line + '.')).join(' ');
}

// Puts the words into `region` (the live region), replacing what it said: one
// element holding them, a new one each time, so that the same words (a second
// "No change") are said again.
function speak(region, text) {
  const paragraph = region.ownerDocument.createElement('p');
  paragraph.textContent = utterance(text);
  region.replaceChildren(paragraph);
}

// The page's speech through `region`: say(text) for a step's words;
// setAnswerLine(text) keeps the answer line's words while an answer is typed
// ('' when none is); readBack() says them, or else the last step's words again.
function makeSpeech(region) {
  let lastWords = '';
  let answerLine = '';
  return {
    say(text) {
      lastWords = text;
      speak(region, text);
    },
    setAnswerLine(text) {
      answerLine = text;
    },
    readBack() {
      if (answerLine || lastWords) speak(region, answerLine || lastWords);
    },
  };
}
