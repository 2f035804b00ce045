#!/usr/bin/env bash
# The formats as a user meets them: each format the program names gives the
# same file for the same options and seed, byte for byte, and another for
# another seed; Moodle XML and every file of the QTI package are well-formed
# XML (xmllint) and the package's manifest says it is QTI 2.1 as Canvas looks
# for it; the QTI zip passes unzip's and Python's own checks, CRCs included;
# Blackboard's upload holds one version a file; a sheet's part asked of a quiz
# is refused.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
command -v xmllint >/dev/null || { echo "skipped: xmllint not installed (tools/setup --tests installs it)"; exit 77; }

sheet() {
  env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" --worksheet "$@" </dev/null
}

# The formats, as the program names them when it refuses one it does not know.
formats=$(sheet --format '?' 2>&1 >/dev/null |
  sed -n -e "s/^iondril: --format takes \(.*\), not '?'$/\1/p" | sed -e 's/,/ /g' -e 's/ or / /')
[ -n "$formats" ] || fail "the program names no formats"
for format in $formats; do
  # A format whose upload takes one version a file is asked for version B.
  versions=(--versions 4)
  if ! sheet --positive 3 --count 2 --versions 4 --format "$format" >/dev/null 2>"$WORK/err"; then
    grep -q -- "--only-version" "$WORK/err" || fail "--format $format --versions 4: $(cat "$WORK/err")"
    versions=(--versions 4 --only-version B)
  fi
  for run in 1 2; do
    sheet --positive 3 --type 3 --negative 6 --count 40 "${versions[@]}" --seed 9 --format "$format" \
      >"$WORK/$format.$run" || fail "--format $format exited $?"
  done
  [ -s "$WORK/$format.1" ] || fail "--format $format wrote nothing"
  cmp -s "$WORK/$format.1" "$WORK/$format.2" || fail "--format $format is not repeatable"
  sheet --positive 3 --type 3 --negative 6 --count 40 "${versions[@]}" --seed 10 --format "$format" \
    >"$WORK/$format.other"
  cmp -s "$WORK/$format.1" "$WORK/$format.other" && fail "--format $format: another seed, the same file"
done

out=$(xmllint --noout "$WORK/moodle.1" 2>&1) || fail "xmllint on the Moodle XML: $out"
[ "$(grep -c '<question type="shortanswer">' "$WORK/moodle.1")" -eq 160 ] ||
  fail "the Moodle XML does not hold 160 questions"

# Blackboard's upload: version B alone, 40 FIB lines, the questions of version
# A from the seed 1000 higher; several versions without --only-version are
# refused as every bad option is.
[ "$(grep -c '^FIB	' "$WORK/blackboard.1")" -eq 40 ] || fail "the upload does not hold 40 FIB lines"
[ "$(wc -l <"$WORK/blackboard.1")" -eq 40 ] || fail "the upload holds lines other than questions"
sheet --positive 3 --type 3 --negative 6 --count 40 --seed 1009 --format blackboard >"$WORK/b.seed"
cmp -s "$WORK/blackboard.1" "$WORK/b.seed" || fail "--only-version B is not version B's questions"
sheet --versions 2 --format blackboard >"$WORK/out" 2>"$WORK/err"
rc=$?
[ "$rc" -eq 2 ] || fail "two versions for Blackboard exited $rc, not 2"
[ -s "$WORK/out" ] && fail "two versions for Blackboard wrote to stdout"
if [ "$(wc -l <"$WORK/err")" -ne 1 ] || ! grep -q "^iondril: --format blackboard .*--only-version A or B" "$WORK/err"; then
  fail "two versions for Blackboard said: $(cat "$WORK/err")"
fi

# The QTI package: a zip archive that independent readers take, every file in it well-formed.
if command -v unzip >/dev/null; then
  out=$(unzip -tq "$WORK/qti.1" 2>&1) || fail "unzip -t: $out"
  mkdir "$WORK/qti"
  (cd "$WORK/qti" && unzip -q "$WORK/qti.1") || fail "unzip could not unpack the package"
  [ -f "$WORK/qti/imsmanifest.xml" ] || fail "no imsmanifest.xml at the package's top"
  # Canvas takes a package as QTI 2.1 by this line alone; without it, it imports nothing.
  schema=$(xmllint --xpath "string(/*[local-name()='manifest']/*[local-name()='metadata']/*[local-name()='schema'])" \
    "$WORK/qti/imsmanifest.xml" 2>&1)
  [ "$schema" = "QTIv2.1 Package" ] || fail "the manifest's schema is '$schema', not 'QTIv2.1 Package'"
  [ "$(find "$WORK/qti/items" -name '*.xml' | wc -l)" -eq 160 ] || fail "the package holds not 160 items"
  for file in "$WORK"/qti/imsmanifest.xml "$WORK"/qti/items/*.xml "$WORK"/qti/tests/*.xml; do
    out=$(xmllint --noout "$file" 2>&1) || fail "xmllint on ${file#"$WORK"/qti/}: $out"
  done
fi
if command -v python3 >/dev/null; then
  python3 - "$WORK/qti.1" <<'PY' || fail "Python's zipfile does not take the package"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    if bad is not None:
        sys.exit(f"bad CRC in {bad}")
    names = z.namelist()
    assert names[0] == "imsmanifest.xml", names[0]
    assert all(i.compress_type == zipfile.ZIP_STORED for i in z.infolist())
    assert len([n for n in names if n.startswith("items/")]) == 160
PY
fi

# A part of a printed sheet asked of a quiz: refused as every bad option is.
env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" --worksheet --format gift --part key </dev/null \
  >"$WORK/out" 2>"$WORK/err"
rc=$?
[ "$rc" -eq 2 ] || fail "--part key --format gift exited $rc, not 2"
[ -s "$WORK/out" ] && fail "--part key --format gift wrote to stdout"
if [ "$(wc -l <"$WORK/err")" -ne 1 ] || ! grep -q "^iondril: --part " "$WORK/err"; then
  fail "--part key --format gift said: $(cat "$WORK/err")"
fi

finish
