// Touch: the row of on-screen keys (how many to a line) and the field that an
// on-screen keyboard types into; what either gives reaches the program as the
// same PC keys as a physical keyboard's. (The row's room on the page is
// drawing.js's.)

// The keys (named as a key event names them) that turn the typing field's
// text `was` into `now`: a Backspace for each character after the part they
// share, then the characters of `now` from there (a line end is Enter).
function fieldKeys(was, now) {
  const before = Array.from(was);
  const after = Array.from(now);
  let same = 0;
  while (same < before.length && same < after.length && before[same] === after[same]) same++;
  return [...Array(before.length - same).fill('Backspace'),
          ...after.slice(same).map((ch) => (ch === '\n' ? 'Enter' : ch))];
}

// The key row's arrangement in a view `width` pixels wide: the fewest rows
// in which each key shown has its 44 pixels across, the keys spread as evenly
// over them as they go.
const kKeySide = 44;
function arrangeKeys(width) {
  if (keybar.hidden) return;
  const shown = Array.from(keybar.children).filter((key) => getComputedStyle(key).display !== 'none').length;
  const style = getComputedStyle(keybar);
  const gap = parseFloat(style.columnGap) || 0;
  const inner = width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const most = Math.max(1, Math.floor((inner + gap) / (kKeySide + gap)));
  keybar.style.setProperty('--keys-across', Math.ceil(shown / Math.ceil(shown / most)));
}

// Sets the key row and the typing field going: `press(name, modifiers)`
// sends a key, `hasSelection()` tells whether text on the screen is
// selected. Gives the key row, shown where the main pointer is coarse, or
// everywhere once it is forced (?keys in the address).
function startTouch(press, hasSelection) {
  const typing = document.getElementById('typing');
  const keyBar = {
    forced: false,
    update() {
      const shown = keyBar.forced || coarse.matches;
      if (keybar.hidden === !shown) return;
      keybar.hidden = !shown;
      layOut();
    },
  };
  coarse.addEventListener('change', () => keyBar.update());
  keyBar.update();
  for (const button of keybar.querySelectorAll('button')) {
    // A key of the bar keeps the focus where it is, so that an on-screen
    // keyboard stays up.
    button.tabIndex = -1;
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (button.id === 'keyboard') {
        if (document.activeElement === typing) typing.blur();
        else typing.focus();
        return;
      }
      press(button.dataset.key, Number(button.dataset.mods || 0));
    });
  }
  // A tap on the screen brings up the on-screen keyboard; a click gives the
  // focus back to the field, where a screen reader passes the keys on.
  screen.addEventListener('click', () => {
    if (!hasSelection()) typing.focus();
  });

  // The field holds two blanks, so that Backspace has something to delete
  // even when nothing was typed; after each change it is set back. What
  // changed (letters, blanks, a pasted word, a word the keyboard put in place
  // of another) is sent as the keys that make the same change.
  const kFieldRest = '  ';
  let fieldWas = kFieldRest;
  function restField() {
    typing.value = kFieldRest;
    fieldWas = kFieldRest;
    typing.setSelectionRange(kFieldRest.length, kFieldRest.length);
  }
  restField();
  typing.addEventListener('focus', restField);
  typing.addEventListener('input', (event) => {
    for (const name of fieldKeys(fieldWas, typing.value)) press(name, 0);
    fieldWas = typing.value;
    if (!event.isComposing) restField();
  });
  typing.addEventListener('compositionend', restField);
  return keyBar;
}
