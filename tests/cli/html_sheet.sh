#!/usr/bin/env bash
# HTML worksheets read by a real HTML parser: xmllint reports nothing, and
# Python's html.parser finds every element closed in order.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
command -v xmllint >/dev/null || { echo "skipped: xmllint not installed (tools/setup --tests installs it)"; exit 77; }

for negative in 1 2 3 4 5 6; do
  for positive in 1 3; do
    sheet="$WORK/sheet-$positive-$negative.html"
    ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" --worksheet --format html --positive "$positive" \
      --type 3 --negative "$negative" --count 40 --seed "$negative$positive" >"$sheet" ||
      fail "the sheet for $positive/$negative exited $?"
    out=$(xmllint --html --noout "$sheet" 2>&1) || fail "xmllint failed on $positive/$negative"
    [ -z "$out" ] || fail "xmllint on $positive/$negative: $out"
  done
done

if command -v python3 >/dev/null; then
  python3 - "$WORK"/sheet-*.html <<'PY' || failures=$((failures + 1))
import sys
from html.parser import HTMLParser

VOID = {"meta", "br", "hr", "img", "link", "input"}

class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.text = [], [], []
    def handle_starttag(self, tag, attrs):
        if tag not in VOID:
            self.stack.append(tag)
    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.errors.append(f"</{tag}> closes {self.stack[-1:] or 'nothing'}")
        else:
            self.stack.pop()
    def handle_data(self, data):
        self.text.append(data)

for name in sys.argv[1:]:
    c = Checker()
    c.feed(open(name, encoding="utf-8").read())
    c.close()
    if c.stack:
        c.errors.append(f"left open: {c.stack}")
    text = "".join(c.text)
    if "ANSWER KEY" not in text:
        c.errors.append("no ANSWER KEY")
    for e in c.errors:
        print(f"FAIL: {name}: {e}", file=sys.stderr)
    if c.errors:
        sys.exit(1)
PY
fi

finish
