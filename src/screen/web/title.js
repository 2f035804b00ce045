// The title screen drawn ahead: the build puts the program's first frame, as
// the page shows it, into the page (the template #title), so that the title is
// there before the program has loaded; the program then draws the same cells
// over it. It is shown only where it is the program's first frame.

// Whether the program's first frame for the address's query (location.search)
// is the title drawn ahead, as it is for a query of no parts but these, in
// any case: the switches /vga, /ega and /bat, real, and seed= with at most 9
// digits (a seed the program takes). Any other part may change the frame
// (mono, another word, a refused value) or is not known here; and keys would
// have the program show the key row under the title, which would shrink it.
function titleFits(query) {
  const parts = query.replace(/^\?/, '').split('&').filter((part) => part !== '');
  return parts.every((part) => /^(\/vga|\/ega|\/bat|real|seed=\d{1,9})$/i.test(part));
}

// The title's rows out of the page's template for the query, or null where
// they would not be the program's first frame or the program cannot start.
function titleAhead(query) {
  const title = document.getElementById('title');
  if (!title || !programCanStart() || !titleFits(query)) return null;
  const drawn = Array.from(title.content.children);
  return drawn.length === kRows ? drawn : null;
}
