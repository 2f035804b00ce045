// The keyboard's events as the drill's keys: which events the program's key
// table is asked about, with what modifiers, and what the page then does.

// The modifier bits the key table reads (screen/web_terminal.cpp), and the
// bit that tells it a set is running (the browser's navigation keys are then kept).
const kShiftBit = 1;
const kCtrlBit = 2;
const kAltBit = 4;
const kSetRunningBit = 8;
// The key table's answers that are no PC key's number (which is 0 or more).
const kBrowsersKey = -1;  // the browser acts on it
const kKeptKey = -2;      // kept from the browser, and no key of the drill
const kReadBackKey = -3;  // the page's own: it reads the answer line back
// The lock keys' bits in the page's lock state.
const kCapsLockBit = 1;
const kNumLockBit = 2;

// The modifier bits of a key event while a set is `running` or not; AltGraph
// (which some systems give as Ctrl+Alt as well) is neither Ctrl nor Alt.
function modifierBits(event, running) {
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  return (event.shiftKey ? kShiftBit : 0) | (event.ctrlKey && !altGraph ? kCtrlBit : 0) |
         (event.altKey && !altGraph ? kAltBit : 0) | (running ? kSetRunningBit : 0);
}

// The lock keys' bits that an event tells, or null for one that tells none.
function lockBits(event) {
  if (!event.getModifierState) return null;
  return (event.getModifierState('CapsLock') ? kCapsLockBit : 0) |
         (event.getModifierState('NumLock') ? kNumLockBit : 0);
}

// The page's keyboard: `lookup(name, modifiers)` is the key table (a PC key's
// number, kBrowsersKey, kKeptKey or kReadBackKey). Its `down` and `up` take a
// key event and `state` ({ready, running, hasSelection(), inField()}: the
// program has started, a set runs, text on the screen is selected, the focus
// is on the typing field) and answer {kept: the browser is not to act on the
// event, key: the PC key's number for the program's queue, or -1, and for the
// read-back key readBack: true}.
// The keys pressed before the program has started (the title drawn ahead is
// there already) wait for it: `started` gives their PC keys' numbers.
function makeKeyboard(lookup) {
  const untouched = {kept: false, key: -1};
  let printScreenDown = false;
  let early = [];  // [name, modifiers] of each key pressed before the start
  return {
    down(event, state) {
      if (event.isComposing || event.metaKey) return untouched;
      if (!state.ready) {
        if (!event.repeat) early.push([event.key, modifierBits(event, false)]);
        return untouched;
      }
      // With text selected, the copy keys copy it.
      if (event.ctrlKey && (event.key === 'c' || event.key === 'C' || event.key === 'Insert') &&
          state.hasSelection()) {
        return untouched;
      }
      // Tab is the drill's in the typing field (it refuses it); anywhere else
      // it is the browser's, and brings the focus to the field.
      if (event.key === 'Tab' && !state.inField()) return untouched;
      const number = lookup(event.key, modifierBits(event, state.running));
      if (number === kReadBackKey) return {kept: true, key: -1, readBack: true};
      if (number < 0 && number !== kKeptKey) return untouched;
      if (event.key === 'PrintScreen') printScreenDown = true;
      return {kept: true, key: number >= 0 ? number : -1};
    },
    // Some systems take Print Screen for themselves and let the page see only
    // its release: that counts as the press.
    up(event, state) {
      if (event.key !== 'PrintScreen' || !state.ready) return untouched;
      const pressed = printScreenDown;
      printScreenDown = false;
      if (pressed) return untouched;
      const number = lookup('PrintScreen', 0);
      return {kept: false, key: number >= 0 ? number : -1};
    },
    // A key that the page names itself (the key row, the typing field): its
    // PC key's number, or -1.
    press(name, modifiers, state) {
      if (!state.ready) {
        early.push([name, modifiers]);
        return -1;
      }
      const number = lookup(name, modifiers | (state.running ? kSetRunningBit : 0));
      return number >= 0 ? number : -1;
    },
    started() {
      const numbers = early.map(([name, modifiers]) => lookup(name, modifiers)).filter((number) => number >= 0);
      early = [];
      return numbers;
    },
  };
}

// The key table of the program: a direct call, for the program may be in
// the middle of a wait.
function pcKeyNumber(name, modifiers) {
  const stack = Module.stackSave();
  try {
    const size = Module.lengthBytesUTF8(name) + 1;
    const text = Module.stackAlloc(size);
    Module.stringToUTF8(name, text, size);
    return Module._iondril_web_key(text, modifiers);
  } finally {
    Module.stackRestore(stack);
  }
}

// Listens to the window's keys (before anything in the page does) through
// `keyboard`: each PC key goes to `deliver(number)`, the read-back key to
// `readBack()`, and every key and click gives `noteLocks(bits)` the lock
// keys' state it tells.
function listenToKeys(keyboard, state, deliver, readBack, noteLocks) {
  const locks = (event) => {
    const bits = lockBits(event);
    if (bits !== null) noteLocks(bits);
  };
  addEventListener('keydown', (event) => {
    locks(event);
    const action = keyboard.down(event, state);
    if (action.kept) event.preventDefault();
    if (action.key >= 0) deliver(action.key);
    if (action.readBack) readBack();
  }, true);
  addEventListener('keyup', (event) => {
    locks(event);
    const action = keyboard.up(event, state);
    if (action.key >= 0) deliver(action.key);
  }, true);
  addEventListener('mousedown', locks, true);
}
