// The page's half of the port (Module.page, which screen/web_terminal.cpp
// calls) and what emscripten's code takes from the page (pageModule): it
// passes the program's drawing and words to the units above, queues the keys
// for the program's waits, plays the beep, saves the screen, asks before a
// running set is left and passes each practice question and each set's result
// on to a learning platform; it puts the focus on the typing field, where
// screen readers pass the keys on.
// The drill itself is the program; nothing of it is decided here.
const message = document.getElementById('message');
const notice = document.getElementById('notice');
const typing = document.getElementById('typing');
const speech = makeSpeech(document.getElementById('spoken'));

const page = {
  setPalette,
  drawRow,
  showCursor,

  // --- Keys: numbers from the program's key table, waiting to be read.
  keys: [],
  waiter: null,
  takeKey() {
    return page.keys.length ? page.keys.shift() : -1;
  },
  // A promise of the next key's number, or of -1 after timeoutMs (never for -1).
  awaitKey(timeoutMs) {
    if (page.keys.length) return Promise.resolve(page.keys.shift());
    return new Promise((resolve) => {
      let timer = 0;
      page.waiter = (number) => {
        clearTimeout(timer);
        page.waiter = null;
        resolve(number);
      };
      if (timeoutMs >= 0) timer = setTimeout(() => page.waiter(-1), timeoutMs);
    });
  },
  locks: 0,
  lockState() {
    return page.locks;
  },

  // --- The beep: the PC speaker's tone for a refused key, 100 Hz for half a
  // clock tick (about 27 ms).
  audio: null,
  sounding: 0,
  bell() {
    const audio = page.audio;
    if (!audio) return;
    audio.resume().then(() => {
      const t = audio.currentTime;
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 100;
      gain.gain.setValueAtTime(0.12, t);
      gain.gain.setValueAtTime(0.12, t + 0.024);
      gain.gain.linearRampToValueAtTime(0, t + 0.028);
      tone.connect(gain).connect(audio.destination);
      page.sounding++;
      tone.onended = () => {
        // A silent context still runs: it rests until the next beep.
        if (--page.sounding === 0) audio.suspend();
      };
      tone.start(t);
      tone.stop(t + 0.03);
    }, () => {});
  },

  // --- A saved screen: offered as a download, and a notice that says so.
  download(name, text) {
    const url = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    page.tell('The screen was saved as ' + name + ' (downloaded).', true);
  },
  // A notice above the screen, for six seconds; one `untilKey` goes sooner,
  // with the student's next key (the drill has moved on from what it told).
  noticeTimer: 0,
  noticeUntilKey: false,
  tell(text, untilKey = false) {
    notice.textContent = text;
    notice.classList.add('shown');
    page.noticeUntilKey = untilKey;
    clearTimeout(page.noticeTimer);
    page.noticeTimer = setTimeout(page.endNotice, 6000);
  },
  endNotice() {
    notice.classList.remove('shown');
    page.noticeUntilKey = false;
  },

  announce(text) {
    speech.say(text);
  },
  setAnswerLine(text) {
    speech.setAnswerLine(text);
  },

  // --- While a set runs, leaving the page asks first.
  running: false,
  setRunning(running) {
    page.running = running;
    if (running) platform.setBegun();
  },

  // --- For the learning platform the page runs in: a practice question at
  // its end ({number, question, answers: [first, second or ''], right,
  // expected}), and a set's result (its percentage in tenths).
  reportQuestion(question) {
    platform.recordQuestion(question);
  },
  reportResult(quiz, percentTenths, passed) {
    platform.recordSet(quiz, percentTenths, passed);
  },

  showKeyBar() {
    keyBar.forced = true;
    keyBar.update();
  },
  showMessage(text) {
    fail(text);
  },
};

function hasSelection() {
  const selection = getSelection();
  return selection && !selection.isCollapsed;
}

// What the keys need to know of the page.
const keyState = {
  ready: false,  // the program has started
  get running() {
    return page.running;
  },
  hasSelection,
  inField: () => document.activeElement === typing,
};

// A key for the program's waits, from whichever source.
function deliver(number) {
  blinker.keyPressed();
  if (page.noticeUntilKey) page.endNotice();
  if (!page.audio && (window.AudioContext || window.webkitAudioContext)) {
    // Sound may only start after the student's first key.
    page.audio = new (window.AudioContext || window.webkitAudioContext)();
    page.audio.suspend();
  }
  if (page.waiter) page.waiter(number);
  else page.keys.push(number);
}

const keyboard = makeKeyboard(pcKeyNumber);
listenToKeys(keyboard, keyState, deliver, speech.readBack, (bits) => {
  page.locks = bits;
});

// While a set runs, leaving the page (reload, Back, closing it, a link) asks
// the browser's own question first.
addEventListener('beforeunload', (event) => {
  if (!page.running) return;
  event.preventDefault();
  event.returnValue = '';
});

const keyBar = startTouch((name, modifiers) => {
  const number = keyboard.press(name, modifiers, keyState);
  if (number >= 0) deliver(number);
}, hasSelection);
// From the start the focus is on the typing field, an editable field, for
// which screen readers pass the keys on to the page (no mode to switch).
// Where the pointer is coarse the field waits for a tap, which brings up the
// on-screen keyboard with it.
if (!coarse.matches) typing.focus();

// The drill cannot go on: the reason under the screen; the page no longer
// asks before it is left, and the keys are the browser's again.
function fail(text) {
  message.textContent = text;
  message.style.display = 'block';
  page.running = false;
  keyState.ready = false;
}
addEventListener('error', (event) => fail('iondril has stopped: ' + event.message));
// An error inside the program after a wait (it runs on from a promise) ends
// as a rejected promise that nothing else handles.
addEventListener('unhandledrejection', (event) => {
  const reason = event.reason;
  fail('iondril has stopped: ' + (reason && reason.message ? reason.message : String(reason)));
});
if (!programCanStart()) {
  fail('iondril cannot start in this browser: it is too old to unpack the drill ' +
       '(it has no DecompressionStream). A current Chrome, Edge, Firefox or Safari runs it.');
}

platform.start(window, page.tell);

const pageModule = {
  page,
  instantiateWasm(imports, receive) {
    return instantiateProgram(imports, receive, (reason) => fail('iondril has stopped: ' + reason));
  },
  onRuntimeInitialized() {
    keyState.ready = true;
    for (const number of keyboard.started()) deliver(number);
  },
  onAbort(what) {
    fail('iondril has stopped: ' + what);
  },
  print(text) {
    console.log(text);
  },
  printErr(text) {
    console.error(text);
  },
};
