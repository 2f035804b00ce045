#!/usr/bin/env bash
# What the Debian package holds: the program and its man page, and in its
# documentation folder the copyright in Debian's machine-readable format with
# LICENSE's terms, a changelog that dpkg reads with the package's version, and
# the teachers' page in HTML, with every table and heading of doc/teachers.md
# and links that lead somewhere. The man page names only documentation the
# package holds.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
make_package
DOC=usr/share/doc/iondril
ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT"
version=$(dpkg-deb -f "$DEB" Version)

files=$(cd "$ROOT" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected="usr/bin/iondril
$DOC/changelog.gz
$DOC/copyright
$DOC/teachers.html
usr/share/man/man1/iondril.1.gz"
[ "$files" = "$expected" ] || fail "the package holds other files than expected:"$'\n'"$files"

# The copyright file: fields, their continuation lines (a blank first) and the
# empty lines between paragraphs only, each paragraph opening with a field.
copyright=$ROOT/$DOC/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file does not open with the machine-readable format's Format line"
bad=$(awk '!/^([A-Za-z-]+:( .*)?| .+|)$/ || (previous == "" && /^ /) { print NR ": " $0 }
           { previous = $0 }' "$copyright")
[ -z "$bad" ] || fail "the copyright file's lines that are no field:"$'\n'"$bad"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no 'Files: *'"
holder=$(sed -n 's/^Copyright (c) //p' "$SOURCE/LICENSE")
[ -n "$holder" ] || fail "LICENSE has no line 'Copyright (c) ...'"
grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file lacks 'Copyright: $holder'"
terms=$(awk '/^License: Expat$/ { on = 1; next }
             on && /^ / { line = substr($0, 2); print (line == "." ? "" : line); next }
             { on = 0 }' "$copyright")
licence=$(sed '1,/^Copyright (c) /d' "$SOURCE/LICENSE" | sed '/./,$!d')
[ -n "$terms" ] || fail "the copyright file has no paragraph 'License: Expat' with its terms"
[ "$terms" = "$licence" ] ||
  fail "the copyright file's Expat terms are not LICENSE's:"$'\n'"$terms"

changelog=$WORK/changelog
gzip -dc "$ROOT/$DOC/changelog.gz" >"$changelog" || fail "the changelog is not gzip's"
logged=$(dpkg-parsechangelog -l "$changelog" -S Version 2>&1) ||
  fail "dpkg-parsechangelog cannot read the changelog: $logged"
[ "$logged" = "$version" ] || fail "the changelog's latest version is '$logged', the package's $version"

# The teachers' page: the Markdown's tables and headings, and its links.
page=$ROOT/$DOC/teachers.html
markdown=$SOURCE/doc/teachers.md
tables=$(grep -cE '^\|( *:?-+:? *\|)+ *$' "$markdown")
[ "$tables" -gt 0 ] || fail "no table found in doc/teachers.md"
[ "$(grep -c '<table>' "$page")" -eq "$tables" ] ||
  fail "teachers.html does not hold the $tables tables of doc/teachers.md"
headings=$(grep -cE '^#{1,6} ' "$markdown")
[ "$(grep -cE '<h[1-6] id="[^"]+">' "$page")" -eq "$headings" ] ||
  fail "teachers.html does not hold the $headings headings of doc/teachers.md, each with its anchor"
ids=$(grep -oE '<h[1-6] id="[^"]*"' "$page" | sed 's/.* id="//; s/"$//')
while read -r anchor; do
  grep -qxF -- "$anchor" <<<"$ids" || fail "teachers.html links to #$anchor, which no heading is"
done < <(grep -o 'href="#[^"]*"' "$page" | sed 's/^href="#//; s/"$//' | sort -u)
while read -r target; do
  [[ $target =~ ^[a-z]+: ]] || [ -f "$ROOT/$DOC/${target%%#*}" ] ||
    fail "teachers.html links to $target, which the package does not hold beside it"
done < <(grep -o 'href="[^"#][^"]*"' "$page" | sed 's/^href="//; s/"$//' | sort -u)

named=$(gzip -dc "$ROOT/usr/share/man/man1/iondril.1.gz" | grep -o '/usr/share/doc/iondril/[A-Za-z0-9._-]*' |
  sort -u)
[ -n "$named" ] || fail "the man page names no file of /usr/share/doc/iondril"
for path in $named; do
  [ -f "$ROOT$path" ] || fail "the man page names $path, which the package does not hold"
done

finish
