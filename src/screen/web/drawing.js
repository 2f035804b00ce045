// The drill's 80x25 screen in the page: its rows, sized to the room the
// window leaves (and to a printed page), the cursor and the blink, and the
// rows and the cursor drawn as the program sends them.
const kRows = 25;
const kCols = 80;
const screen = document.getElementById('screen');
const cursor = document.getElementById('cursor');
// The row of on-screen keys (touch.js) takes room under the screen.
const keybar = document.getElementById('keybar');
const turn = document.getElementById('turn');
// The rows are drawing: a screen reader hears the live region instead. They
// start as the title the build drew ahead, where the program's first frame is
// that title (title.js), else blank.
const rows = titleAhead(location.search) || Array.from({length: kRows}, () => {
  const row = document.createElement('div');
  row.className = 'row';
  row.setAttribute('aria-hidden', 'true');
  row.textContent = ' '.repeat(kCols);
  return row;
});
cursor.setAttribute('aria-hidden', 'true');

// --- Size: the largest screen that fits the window, in the font's
// proportions. A row is a little less high than the font's vertical line,
// which stands out above and below it: the lines of neighbouring rows
// overlap rather than leave a seam.

// The row height for at most `limit` pixels: a whole number of device
// pixels, and if one within 15 % of the limit is also a whole number of the
// browser's layout steps (1/64 pixel), that one, so that every row starts
// on a device pixel (this matters where a pixel is 1.25 device pixels, say).
function gridHeight(limit, device) {
  const most = Math.max(1, Math.floor(limit * device));
  for (let n = most; n / device >= 0.85 * limit; n--) {
    const steps = n / device * 64;
    if (Math.abs(steps - Math.round(steps)) < 1e-6) return n / device;
  }
  return most / device;
}

// The room for the screen: the visual viewport (what an on-screen keyboard
// leaves of the window) less the key bar.
function room() {
  // (A pinch-zoomed view is the student looking closer: the screen stays as it is.)
  const view = window.visualViewport && visualViewport.scale <= 1.01 ? visualViewport : null;
  const width = view ? view.width : innerWidth;
  const height = view ? view.height : innerHeight;
  document.body.style.setProperty('--view-top', (view ? view.offsetTop : 0) + 'px');
  document.body.style.setProperty('--view-width', width + 'px');
  document.body.style.setProperty('--view-height', height + 'px');
  return {width, height: height - (keybar.hidden ? 0 : keybar.offsetHeight)};
}
// A printed page: A4 or Letter across, inside its margins, in CSS pixels.
const kPrintRoom = {width: 980, height: 640};

// Sets the sizes for `space` at `device` device pixels to the pixel, as the
// properties named with `prefix` (the screen's own, or those of print).
function fitTo(space, device, prefix) {
  const family = getComputedStyle(screen).fontFamily;
  const probe = document.createElement('canvas').getContext('2d');
  const size = 1000;  // large, for exact measures
  probe.font = size + 'px ' + family;
  const cellEm = probe.measureText('\u2500').width / size;
  const bar = probe.measureText('\u2502');
  const inkAscent = bar.actualBoundingBoxAscent / size;
  let inkEm = inkAscent + bar.actualBoundingBoxDescent / size;
  if (!(inkEm > 0.5 && inkEm < 3)) inkEm = 1.2;
  // How far the line stands out beyond its row: a pixel, or two device
  // pixels where a pixel is not a whole number of them (rows then fall
  // between device pixels).
  const overlap = Number.isInteger(device) ? 1 : 2 / device;
  const fitting = Math.min(space.height / kRows, space.width / (kCols * cellEm) * inkEm - overlap);
  const rowPx = gridHeight(fitting, device);
  const fontPx = (rowPx + overlap) / inkEm;
  screen.style.setProperty(prefix + 'font-size', fontPx + 'px');
  screen.style.setProperty(prefix + 'row-height', rowPx + 'px');
  // Where the browser puts the baseline in a cell (a row of one cell, out
  // of sight, with a mark on the baseline), and the line height that moves
  // it to where the line stands out as much above the row as below it.
  const probeRow = document.createElement('div');
  probeRow.className = 'row';
  probeRow.style.cssText = 'position:absolute;visibility:hidden;top:0;left:0;font-size:' + fontPx +
                           'px;height:' + rowPx + 'px;line-height:' + rowPx + 'px';
  probeRow.innerHTML = '<span style="height:' + rowPx + 'px;line-height:' + rowPx +
                       'px">\u2502<i style="display:inline-block;width:0;height:0"></i></span>';
  screen.appendChild(probeRow);
  const span = probeRow.firstChild;
  const baseline = span.lastChild.getBoundingClientRect().top - span.getBoundingClientRect().top;
  probeRow.remove();
  const wanted = Math.round((inkAscent * fontPx - overlap / 2) * device) / device;
  screen.style.setProperty(prefix + 'line-height', rowPx + 2 * (wanted - baseline) + 'px');
}
function fit() {
  fitTo(room(), devicePixelRatio || 1, '--');
  fitTo(kPrintRoom, 1, '--print-');
}
// A phone held upright cannot show 80 readable columns: it is asked to turn.
const coarse = matchMedia('(pointer: coarse)');
function askToTurn() {
  turn.hidden = !(coarse.matches && innerHeight > innerWidth && innerWidth < 600);
}
function layOut() {
  askToTurn();
  fit();
  placeCursor();
}
addEventListener('resize', layOut);
if (window.visualViewport) {
  visualViewport.addEventListener('resize', layOut);
  visualViewport.addEventListener('scroll', layOut);
}

// --- Drawing
const cursorState = {row: 0, col: 0, start: 0, stop: 15};
function placeCursor() {
  const rowPx = parseFloat(screen.style.getPropertyValue('--row-height')) || 19;
  cursor.style.left = cursorState.col + 'ch';
  cursor.style.top = (cursorState.row + cursorState.start / 16) * rowPx + 'px';
  cursor.style.height = (cursorState.stop - cursorState.start + 1) / 16 * rowPx + 'px';
}
// The page starts sized for the window, before its rows are in (a layout of
// the empty screen is quick); the sizes for print follow once it is shown.
fitTo(room(), devicePixelRatio || 1, '--');
for (const row of rows) screen.insertBefore(row, cursor);
askToTurn();
afterFirstFrame(() => fitTo(kPrintRoom, 1, '--print-'));

// Calls `then` once the page's first frame is drawn (at once in a page not shown).
function afterFirstFrame(then) {
  if (document.visibilityState === 'hidden') then();
  else requestAnimationFrame(() => setTimeout(then, 0));
}

// --- Blinking, as the PC shows it: the cursor turns on and off every
// 0.47 s, blinking text every 0.94 s. It goes on for a while after each key
// and then rests with everything shown, so that a page left alone (a student
// thinking) does no work at all.
const blinker = {
  kStep: 470,        // ms
  kActive: 10000,    // ms after the last key
  phase: 0,          // 0-3: the cursor is off in odd phases, blinking text in 2 and 3
  timer: 0,
  lastKey: performance.now(),
  cursorShown: false,
  // Only the cursor and the blinking cells change: nothing else is restyled.
  show() {
    cursor.style.visibility = blinker.phase % 2 === 1 ? 'hidden' : '';
    const textOff = blinker.phase >= 2;
    for (const cell of screen.querySelectorAll('.k')) cell.classList.toggle('off', textOff);
  },
  tick() {
    blinker.timer = 0;
    const needed = blinker.cursorShown || screen.querySelector('.k') !== null;
    if (!needed || performance.now() - blinker.lastKey > blinker.kActive) {
      blinker.phase = 0;  // at rest: all shown
      blinker.show();
      return;
    }
    blinker.phase = (blinker.phase + 1) % 4;
    blinker.show();
    blinker.timer = setTimeout(blinker.tick, blinker.kStep);
  },
  // Something to blink may have been drawn: blink it while keys are recent.
  wake() {
    if (!blinker.timer && performance.now() - blinker.lastKey <= blinker.kActive) {
      blinker.timer = setTimeout(blinker.tick, blinker.kStep);
    }
  },
  keyPressed() {
    blinker.lastKey = performance.now();
    blinker.wake();
  },
  // A cursor that moves shows at once and starts its blink afresh.
  cursorMoved(visible) {
    blinker.cursorShown = visible;
    blinker.phase &= 2;
    blinker.show();
    clearTimeout(blinker.timer);
    blinker.timer = 0;
    blinker.wake();
  },
};

// --- The program's drawing (Module.page passes it on)
// The colours by number, for painting a row's backgrounds.
let colours = [];

// The 16 colours, 3 bytes each.
function setPalette(rgb) {
  colours = paletteColours(rgb);
  const style = document.createElement('style');
  style.textContent = paletteStyle(colours);
  document.head.appendChild(style);
}

// A row's 80 characters and their colours (rows.js).
function drawRow(r, text, attributes) {
  const runs = rowRuns(text, attributes);
  const fragment = document.createDocumentFragment();
  for (const run of runs) {
    const span = document.createElement('span');
    span.className = run.classes;
    span.style.width = run.cells + 'ch';
    span.textContent = run.text;
    fragment.appendChild(span);
  }
  rows[r].replaceChildren(fragment);
  rows[r].style.backgroundImage = rowBackground(runs, colours);
  blinker.wake();
}

function showCursor(visible, row, col, start, stop, colour) {
  Object.assign(cursorState, {row, col, start, stop: Math.max(start, stop)});
  cursor.className = 'f' + colour;
  placeCursor();
  cursor.style.display = visible ? 'block' : 'none';
  blinker.cursorMoved(visible);
}
