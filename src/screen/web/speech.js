// What a screen reader says at each step: the program's words, a paragraph a
// line, given to the live region in place of the last step's.

// The paragraphs the live region is given for the program's words (lines joined by '\n').
function spokenParagraphs(text) {
  return text.split('\n');
}

// Puts the words into `region` (the live region), replacing what it said.
function speak(region, text) {
  region.replaceChildren(...spokenParagraphs(text).map((line) => {
    const paragraph = region.ownerDocument.createElement('p');
    paragraph.textContent = line;
    return paragraph;
  }));
}
