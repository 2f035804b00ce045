// A row of the screen as the page shows it, worked out without the page (the
// build draws the title ahead with it): its runs of cells in the same colours,
// the background behind them, and the classes of the 16 colours.

// The 16 colours of `rgb` (3 bytes each) as CSS colours.
function paletteColours(rgb) {
  return Array.from({length: 16}, (_, i) => '#' + Array.from(rgb.slice(i * 3, i * 3 + 3),
                                                             (v) => v.toString(16).padStart(2, '0')).join(''));
}

// The style of the colours: classes f0-f15 for letters, b0-b15 for backgrounds.
function paletteStyle(colours) {
  let css = '';
  colours.forEach((colour, i) => {
    css += '#screen .f' + i + '{color:' + colour + '}';
    css += '#screen .b' + i + '{background-color:' + colour + '}';
    css += '#cursor.f' + i + '{background-color:' + colour + '}';
  });
  return css;
}

// A row's characters and their colours (letters 0-15, 16 blinking, background
// x 32) as runs of cells alike: {classes, cells (how many), text}.
function rowRuns(text, attributes) {
  const cells = Array.from(text);
  const runs = [];
  let start = 0;
  for (let c = 1; c <= attributes.length; c++) {
    if (c < attributes.length && attributes[c] === attributes[start]) continue;
    const a = attributes[start];
    runs.push({classes: 'f' + (a & 15) + ' b' + (a >> 5) + (a & 16 ? ' k' : ''), cells: c - start,
               background: a >> 5, text: cells.slice(start, c).join('')});
    start = c;
  }
  return runs;
}

// The row itself is painted with the runs' backgrounds too, edge to edge, so
// that where a run ends between two device pixels the pixel shared by two
// runs mixes their colours and never the black behind them.
function rowBackground(runs, colours) {
  const stops = [];
  let start = 0;
  for (const run of runs) {
    const colour = colours[run.background];
    stops.push(colour + ' ' + start + 'ch', colour + ' ' + (start + run.cells) + 'ch');
    start += run.cells;
  }
  return 'linear-gradient(to right,' + stops.join(',') + ')';
}
