// The drill's 80x25 screen in the page: its rows, sized to the room the
// window leaves (and to a printed page), a band of them while a device
// keyboard is up, the cursor and the blink, and the rows and the cursor drawn
// as the program sends them.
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

// The smallest font the screen is read at, in CSS pixels: where the whole
// screen would be smaller, a phone held upright is asked to turn, and while a
// device keyboard is up the rows that matter are shown at this size or larger.
const kLegibleFont = 12;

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

// The visual viewport (what an on-screen keyboard leaves of the window),
// which the page fills.
function view() {
  // (A pinch-zoomed view is the student looking closer: the screen stays as it is.)
  const visual = window.visualViewport && visualViewport.scale <= 1.01 ? visualViewport : null;
  const width = visual ? visual.width : innerWidth;
  const height = visual ? visual.height : innerHeight;
  document.body.style.setProperty('--view-top', (visual ? visual.offsetTop : 0) + 'px');
  document.body.style.setProperty('--view-width', width + 'px');
  document.body.style.setProperty('--view-height', height + 'px');
  return {width, height};
}
// The room for the screen: the view less the key bar.
function room(seen = view()) {
  return {width: seen.width, height: seen.height - (keybar.hidden ? 0 : keybar.offsetHeight)};
}
// A printed page inside its margins, in CSS pixels: A4 or Letter across, and upright.
const kPrintRoom = {width: 980, height: 640};
const kPrintUprightRoom = {width: 710, height: 960};

// The font's proportions, in ems: a cell's width, and the ascent and the
// height of the vertical line.
function fontMeasures() {
  const family = getComputedStyle(screen).fontFamily;
  const probe = document.createElement('canvas').getContext('2d');
  const size = 1000;  // large, for exact measures
  probe.font = size + 'px ' + family;
  const cellEm = probe.measureText('\u2500').width / size;
  const bar = probe.measureText('\u2502');
  const inkAscent = bar.actualBoundingBoxAscent / size;
  let inkEm = inkAscent + bar.actualBoundingBoxDescent / size;
  if (!(inkEm > 0.5 && inkEm < 3)) inkEm = 1.2;
  return {cellEm, inkAscent, inkEm};
}
// How far the line stands out beyond its row: a pixel, or two device
// pixels where a pixel is not a whole number of them (rows then fall
// between device pixels).
function lineOverlap(device) {
  return Number.isInteger(device) ? 1 : 2 / device;
}
// The highest row at which `rows` rows of 80 cells fit `space`.
function fittingRow(space, rows, font, overlap) {
  return Math.min(space.height / rows, space.width / (kCols * font.cellEm) * font.inkEm - overlap);
}
// The font size of rows `rowPx` high.
function rowFont(rowPx, font, overlap) {
  return (rowPx + overlap) / font.inkEm;
}

// Sets the sizes for rows at most `limit` pixels high, to the device pixel
// at `device` device pixels and never below `least`, as the properties named
// with `prefix` (the screen's own, or those of print). Gives the row height.
function setSizes(limit, device, prefix, least = 0) {
  const font = fontMeasures();
  const overlap = lineOverlap(device);
  let rowPx = gridHeight(limit, device);
  if (rowPx < least) rowPx = Math.ceil(least * device - 1e-6) / device;
  const fontPx = rowFont(rowPx, font, overlap);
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
  const wanted = Math.round((font.inkAscent * fontPx - overlap / 2) * device) / device;
  screen.style.setProperty(prefix + 'line-height', rowPx + 2 * (wanted - baseline) + 'px');
  return rowPx;
}
// The whole screen as large as fits `space`.
function fitTo(space, device, prefix) {
  return setSizes(fittingRow(space, kRows, fontMeasures(), lineOverlap(device)), device, prefix);
}
function fitPrint() {
  fitTo(kPrintRoom, 1, '--print-');
  fitTo(kPrintUprightRoom, 1, '--print-upright-');
}

// --- A device keyboard up: it takes much of the view's height (the view
// is then well under the highest seen at its width) while a field that it
// types into has the focus.
const tallestView = {width: 0, height: 0};
function keyboardUp(seen) {
  if (Math.abs(seen.width - tallestView.width) > 1) Object.assign(tallestView, seen);
  tallestView.height = Math.max(tallestView.height, seen.height);
  const active = document.activeElement;
  const typing = active && (active.tagName === 'INPUT' || active.tagName === 'TEXTAREA' || active.isContentEditable);
  return !keybar.hidden && Boolean(typing) && seen.height < 0.75 * tallestView.height;
}

// While it is up on a screen too small for the whole 80x25 at a legible
// size, the stage shows a band of whole rows: those that matter, from the
// top line of the box the cursor stands in (the question window) to the two
// rows below the cursor (the answer's subscripts and the judgement), the 80
// columns across the view where the font stays legible. Where the band does
// not fit, its top rows give way. The band keeps its place while the cursor
// is hidden.
const band = {on: false, anchor: null};  // anchor: the cursor's {row, col}, from 0
function bandRows() {
  const anchor = band.anchor;
  if (!anchor) return {top: 0, bottom: kRows - 1};
  let top = 0;
  for (let r = anchor.row - 1; r >= 0; r--) {
    const cell = Array.from(rows[r].textContent)[anchor.col];
    if (cell === '\u2500' || cell === '\u2550') {
      top = r;
      break;
    }
  }
  return {top, bottom: Math.min(kRows - 1, anchor.row + 2)};
}
function fitBand(space, device) {
  const font = fontMeasures();
  const overlap = lineOverlap(device);
  const least = kLegibleFont * font.inkEm - overlap;
  const wanted = bandRows();
  const count = wanted.bottom - wanted.top + 1;
  const rowPx = setSizes(Math.max(least, fittingRow(space, count, font, overlap)), device, '--', least);
  const shown = Math.max(1, Math.floor(space.height / rowPx + 1e-6));
  const top = Math.max(0, Math.min(shown >= count ? wanted.top : wanted.bottom - shown + 1, kRows - shown));
  screen.style.marginTop = -top * rowPx + 'px';
  document.body.classList.toggle('wide', kCols * font.cellEm * rowFont(rowPx, font, overlap) > space.width + 0.5);
}

// A phone held upright cannot show 80 readable columns: it is asked to turn.
const coarse = matchMedia('(pointer: coarse)');
function askToTurn(space, device) {
  const font = fontMeasures();
  const overlap = lineOverlap(device);
  const wholeFont = rowFont(fittingRow(space, kRows, font, overlap), font, overlap);
  const ask = coarse.matches && innerHeight > innerWidth && wholeFont < kLegibleFont;
  turn.hidden = !ask;
  document.body.classList.toggle('turn', ask);
  return wholeFont;
}
function layOut() {
  const device = devicePixelRatio || 1;
  const seen = view();
  document.body.classList.toggle('typing', keyboardUp(seen));
  arrangeKeys(seen.width);
  const space = room(seen);
  const wholeFont = askToTurn(space, device);
  band.on = document.body.classList.contains('typing') && wholeFont < kLegibleFont;
  document.body.classList.toggle('band', band.on);
  if (band.on) {
    fitBand(space, device);
  } else {
    screen.style.marginTop = '';
    document.body.classList.remove('wide');
    fitTo(space, device, '--');
  }
  placeCursor();
}
addEventListener('resize', layOut);
addEventListener('focusin', layOut);
addEventListener('focusout', layOut);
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
askToTurn(room(), devicePixelRatio || 1);
afterFirstFrame(fitPrint);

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
  if (visible) {
    const moved = !band.anchor || band.anchor.row !== row;
    band.anchor = {row, col};
    if (band.on && moved) layOut();
  }
  cursor.className = 'f' + colour;
  placeCursor();
  cursor.style.display = visible ? 'block' : 'none';
  blinker.cursorMoved(visible);
}
